// The powers' shows on the battlefield: each kind waits a second hidden,
// moves on its own timings and eases, sounds and ends; its pictures are
// drawn once per kind (and per leader for the rider); a meteor stamps its
// crater into the ground unless the battle is over; the besieger's
// gauntlets ring against the wall.
#include "com/game/misc/Special.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>

#include "com/game/seaPhases/BattleFixture.h"
#include "com/game/world/SoundRecorder.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "com/twsTools/utils/SoundKeys.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/sound/SoundSynth.h"

namespace {

using battletest::BattleFixture;

// Runs the shows on a bare layer, with a battle behind them that lends its sand texture and its
// flags but is not on stage itself. cast starts a show and sets the clock to zero; at then moves
// to a time counted from that cast, so the tests can write their timings as plain milliseconds.
class SpecialTest : public BattleFixture {
protected:
    std::shared_ptr<LandBattle> battle = std::make_shared<LandBattle>();
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    std::unique_ptr<SoundsGuard> sounds;
    // Milliseconds since the latest cast. With several shows running, the times given to at count
    // from the last one made through cast.
    double clock = 0;

    void SetUp() override {
        BattleFixture::SetUp();
        // One frame a millisecond, so the timings read to the millisecond.
        harness.app().setFrameRate(1000);
        hub->landBattle = battle; // the decals and the shake; not on stage
        // Craters are stamped into this texture, and stamps() watches it for changes.
        battle->sandTexture = std::make_shared<platform::RenderTexture>(1024, 768);
        harness.stage().addChild(layer);
        sounds = std::make_unique<SoundsGuard>();
        GlobalVars::gameParticleLayer = std::make_shared<GameParticleLayer>();
        harness.stage().addChild(GlobalVars::gameParticleLayer);
        GlobalVars::gamePaused = false;
    }
    void TearDown() override {
        // Shows that are still running go first, while the particle layer, the sound recorder and
        // the battle they may use still exist.
        layer->removeFromParent(true);
        if (GlobalVars::gameParticleLayer) GlobalVars::gameParticleLayer->removeFromParent(true);
        GlobalVars::gameParticleLayer = nullptr;
        sounds.reset();
        BattleFixture::TearDown();
    }
    // What number means depends on the kind: it picks the leader for a rider or a reaper, but the
    // place in the row for dragons, meteors and gauntlets, where a higher one starts later.
    // running is the critters' own count.
    std::shared_ptr<Special> cast(bool hero, const std::string& kind, int number, int running = 0) {
        auto special = std::make_shared<Special>(hero, kind, number, running);
        layer->addChild(special);
        clock = 0;
        return special;
    }
    // Moves the clock on to `ms` after the cast.
    void at(double ms) {
        // Times must rise from one call to the next, since only the difference is passed on.
        harness.advance(ms - clock);
        clock = ms;
    }
    // Returns the version of the texture's data, not a count of craters, so it is good only for
    // comparing before with after.
    std::uint64_t stamps() const { return battle->sandTexture->texture()->data()->version; }
};

TEST_F(SpecialTest, EachKindWaitsHiddenThenEndsOnTime) {
    struct Case {
        const char* kind;
        bool hero;
        int number;
        double goneMs; // from the cast
    };
    // The times include the hidden second, and lateness grows with the number. Dragons start 600
    // ms later for each: number 3 takes 1000 + 1800 + 5000 = 7800. Meteors differ by 200 ms and
    // gauntlets by 50 ms for each number, so gauntlet 4 takes 1000 + 200 + 1500 + 100 = 2800.
    const Case cases[] = {
        {"godBeam", true, 1, 8000},        {"cloud", true, 1, 4000},   {"cloud", false, 1, 4000},
        {"leader", true, 1, 8200},         {"leader", false, 4, 8200}, {"reaper", true, 1, 6000},
        {"reaper", false, 10, 6000},       {"dragon", true, 1, 6600},  {"dragon", false, 3, 7800},
        {"meteor", true, 1, 5500},         {"meteor", false, 2, 5700}, {"ironGauntlets", true, 1, 2650},
        {"ironGauntlets", false, 4, 2800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.hero ? " of the player " : " of the computer ") +
                     std::to_string(c.number));
        auto special = cast(c.hero, c.kind, c.number);
        EXPECT_FALSE(special->visible());
        at(990);
        EXPECT_FALSE(special->visible()) << "a second hidden";
        at(1010);
        EXPECT_TRUE(special->visible());
        // Looking 40 ms before and after the end pins it from both sides.
        at(c.goneMs - 40);
        EXPECT_FALSE(special->killed());
        EXPECT_EQ(special->parent(), layer.get());
        at(c.goneMs + 40);
        EXPECT_TRUE(special->killed());
        // An ended show has left its layer and let go of its pictures, though the test still holds
        // the object.
        EXPECT_EQ(special->parent(), nullptr);
        EXPECT_EQ(special->numChildren(), 0);
        GlobalVars::isShaking = false;
        harness.advance(400); // the shake of a smash runs out
    }
}

TEST_F(SpecialTest, MotionsFollowTheirEasesAndSides) {
    // Position, turn, scale or opacity at a time after the cast.
    struct Sample {
        double ms;
        const char* what;
        double expected;
        // Wider where the value moves fast. The cloud covers about 1.6 pixels a millisecond at
        // 1500 ms, so a tolerance of 3 allows for a frame or two.
        double tolerance;
    };
    struct Case {
        const char* kind;
        bool hero;
        int number;
        std::vector<Sample> samples;
    };
    // Sine eases are halfway in time at sin(pi/4), about 0.71. The beam fades in from 1000 to
    // 3000, so at 2000 its opacity is 0.71; it fades out from 4000 to 6000, so at 5000 it is 0.29.
    const double pi = std::numbers::pi;
    // The computer's side mirrors the player's across the 1024 wide screen: a cloud ends at 824 or
    // at 1024 - 824 = 200, and a rider stops at 400 or 624. Samples within a case are listed in
    // rising time, as at() needs.
    const Case cases[] = {
        // Faded in over 2 s (sine out), held 1 s, out over 2 s.
        {"godBeam",
         true,
         1,
         {{1001, "x", 512, 0.1},
          {1001, "y", -40, 0.1},
          {2000, "alpha", std::sin(pi / 4), 0.01},
          {3900, "alpha", 1, 0.001},
          {5000, "alpha", 1 - std::sin(pi / 4), 0.01}}},
        // From 600 beyond the left edge to 200 inside the right in 1 s, turning to 90 degrees.
        {"cloud",
         true,
         1,
         {{1500, "x", -600 + 1424 * std::sin(pi / 4), 3},
          {2050, "x", 824, 0.1},
          {2050, "rotation", pi / 2, 1e-6}}},
        {"cloud", false, 1, {{2050, "x", 200, 0.1}, {2050, "rotation", -pi / 2, 1e-6}}},
        // Rides 200 beyond the edge to 400 inside in 1.6 s, turns, waits 2 s, rides back.
        {"leader",
         true,
         1,
         {{1001, "x", -200, 2},
          {2650, "x", 400, 0.1},
          {2650, "scaleX", 1, 1e-6},
          {2800, "scaleX", -1, 1e-6},
          {4500, "x", 400, 0.1},
          {6250, "x", -200, 0.1}}},
        {"leader", false, 4, {{1001, "scaleX", -1, 1e-6}, {2650, "x", 624, 0.1}, {2800, "scaleX", 1, 1e-6}}},
        // Crosses in 5 s in slow motion (the middle at an even pace), swelling to four times.
        {"reaper",
         true,
         1,
         {{1001, "y", 380, 0.1},
          {1001, "alpha", 0.5, 0.01},
          {3000, "scaleX", 4, 0.01},
          {3000, "alpha", 1, 0.01},
          {3500, "x", 512, 3},
          {5000, "scaleX", 1, 0.01},
          {5000, "alpha", 0.5, 0.01}}},
        {"reaper", false, 1, {{3000, "scaleX", -4, 0.01}, {3500, "x", 512, 3}}},
        // Dragon 2: 700 beyond the edge, 520 down, starting 1.2 s late, for 5 s.
        {"dragon", true, 2, {{2150, "x", -700, 0.1}, {2150, "y", 520, 0.1}, {7150, "x", 1724, 0.5}}},
        {"dragon", false, 1, {{1550, "x", 1524, 0.1}, {6550, "x", -500, 0.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.hero ? " of the player" : " of the computer"));
        auto special = cast(c.hero, c.kind, c.number);
        for (const Sample& s : c.samples) {
            at(s.ms);
            const std::string what = s.what;
            // Any name without a branch of its own is read as scaleX, so a new quantity needs a
            // branch here.
            const double value = what == "x"          ? special->x()
                                 : what == "y"        ? special->y()
                                 : what == "alpha"    ? special->alpha()
                                 : what == "rotation" ? special->rotation()
                                                      : special->scaleX();
            EXPECT_NEAR(value, s.expected, s.tolerance) << what << " at " << s.ms << " ms";
        }
        // Ends the show early, as the samples need not reach its natural end.
        special->killMe();
        harness.advance(10);
    }
}

TEST_F(SpecialTest, PicturesAreDrawnOncePerKindAndEachLeaderRidesHisOwn) {
    auto first = cast(true, "dragon", 1);
    auto second = cast(true, "dragon", 2);
    ASSERT_TRUE(first->specialImage && second->specialImage);
    EXPECT_EQ(first->specialImage->texture(), second->specialImage->texture())
        << "one picture for every dragon";
    // The pool's key is the kind and the frame. Both dragons use frame 1 and so share a picture,
    // while a rider's key also ends in the leader's number, which keeps each leader's picture
    // apart.
    EXPECT_TRUE(TexturePack::getTexturePack(Special::POOL, "specialdragon_1"));
    EXPECT_DOUBLE_EQ(first->specialImage->alpha(), 1) << "its faintness comes when it flies";

    auto mine = cast(true, "leader", 1);
    auto theirs = cast(false, "leader", 4);
    EXPECT_NE(mine->specialImage->texture(), theirs->specialImage->texture());
    EXPECT_TRUE(TexturePack::getTexturePack(Special::POOL, "specialleader_11_1"));
    EXPECT_TRUE(TexturePack::getTexturePack(Special::POOL, "specialleader_11_4"));
    EXPECT_EQ(Special::getCaptainMC(4), "Captain4MC");
    EXPECT_EQ(Special::getCaptainMC(12), "Captain10MC") << "anyone else rides as leader 10";

    // Reaper and critters take the leader's frame; the cloud its storm.
    EXPECT_EQ(cast(false, "reaper", 7)->sFrame, 7);
    EXPECT_TRUE(TexturePack::getTexturePack(Special::POOL, "specialreaper_7"));
    EXPECT_EQ(cast(true, "summonCritters", 3)->sFrame, 3);
    EXPECT_TRUE(TexturePack::getTexturePack(Special::POOL, "specialsummonCritters_3"));
    // The storm is frame 2 whatever the cast's number, which is 1 here.
    EXPECT_EQ(cast(true, "cloud", 1)->sFrame, 2);
    // A meteor files its crater and rock bits before it ever falls.
    cast(true, "meteor", 1);
    EXPECT_TRUE(TexturePack::getTexturePack(Special::POOL, Special::CRATER_SEQUENCE));
    for (int f = 20; f <= 23; ++f)
        EXPECT_TRUE(TexturePack::getTexturePack(Special::POOL, "boulderBit" + std::to_string(f))) << f;
    // Mirroring: the computer's picture, but the player's meteor.
    EXPECT_DOUBLE_EQ(mine->scaleX(), 1);
    EXPECT_DOUBLE_EQ(theirs->scaleX(), -1);
    // Meteors are mirrored the other way round from the riders above: -1 for the player, 1 for the
    // computer.
    EXPECT_DOUBLE_EQ(cast(true, "meteor", 2)->scaleX(), -1);
    EXPECT_DOUBLE_EQ(cast(false, "meteor", 2)->scaleX(), 1);
    // The player's sounds lean to the left and the computer's to the right, matching the side each
    // comes from.
    EXPECT_DOUBLE_EQ(mine->soundPan, -0.5);
    EXPECT_DOUBLE_EQ(theirs->soundPan, 0.5);

    // The images leave the stage before the battle frees the textures they show.
    layer->removeChildren(0, -1, true);
    battle->removeAssets();
    EXPECT_FALSE(TexturePack::getTexturePack(Special::POOL, "specialdragon_1"))
        << "the battle frees the pool";
}

TEST_F(SpecialTest, AMeteorStampsItsCraterUnlessTheBattleIsOver) {
    struct Case {
        const char* what;
        bool hero;
        bool fancy;
        bool over;
        int children; // at the explosion: the hidden meteor, the crater, the bits
        bool stamped;
    };
    // Fancy effects add four rock bits to the meteor and its crater, making six children; plain
    // leaves two. A battle that is over changes nothing in the show itself, only whether the
    // crater is stamped at the end.
    const Case cases[] = {
        {"the player's, fancy", true, true, false, 6, true},
        {"the computer's, plain", false, false, false, 2, true},
        {"after the battle", true, true, true, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalVars::fancyEffectsOn = c.fancy;
        battle->battleIsOver = c.over;
        auto meteor = cast(c.hero, "meteor", 1);
        at(1100);
        const auto v = harness.app().viewport();
        if (c.hero) {
            // The target is random, so a range is checked: near the right edge for the player,
            // near the left for the computer. It is measured from the visible screen's edges,
            // which need not be 0 and 1024.
            EXPECT_GE(meteor->xDest, v.screenRight() - 299);
            EXPECT_LE(meteor->xDest, v.screenRight() - 101);
        } else {
            EXPECT_GE(meteor->xDest, v.screenLeft() + 100);
            EXPECT_LE(meteor->xDest, v.screenLeft() + 300);
        }
        EXPECT_GE(meteor->yDest, 400);
        EXPECT_LE(meteor->yDest, 700);
        at(1490);
        EXPECT_DOUBLE_EQ(meteor->x(), 0) << "it waits half a second more";
        EXPECT_DOUBLE_EQ(meteor->y(), -100);
        at(3480);
        // Until it lands the show holds just the falling meteor; the crater and bits are added at
        // 3500.
        EXPECT_EQ(meteor->numChildren(), 1);
        at(3520); // 1 s hidden, 0.5 s wait, 2 s fall
        EXPECT_NEAR(meteor->x(), meteor->xDest, 0.01);
        EXPECT_NEAR(meteor->y(), meteor->yDest, 0.01);
        EXPECT_EQ(meteor->numChildren(), c.children);
        EXPECT_FALSE(meteor->specialImage->visible()) << "only the crater stays";
        EXPECT_TRUE(meteor->craterImage && meteor->craterImage->visible());
        EXPECT_TRUE(GlobalVars::isShaking);
        EXPECT_TRUE(sounds->sounds->wasPlayed("debris"));
        // Taken after the impact, so a later change can come only from the show's end. Until then
        // the crater is a picture of its own, and the ground is untouched.
        const auto before = stamps();
        at(5480);
        EXPECT_FALSE(meteor->killed());
        EXPECT_EQ(stamps(), before);
        at(5520);
        EXPECT_TRUE(meteor->killed());
        // Holds both ways: the texture must change when a stamp is due and must stay the same when
        // the battle is over.
        EXPECT_EQ(stamps() != before, c.stamped);
        harness.advance(100);
    }
}

TEST_F(SpecialTest, TheBesiegersGauntletsStopAtTheWall) {
    struct Case {
        const char* what;
        bool siege;
        bool playerBesieged;
        bool hero;
        int stopsAt;
    };
    // Gauntlets start 100 beyond their own edge and normally fly to 100 beyond the other, from
    // -100 to 1124 or back. In a siege the side outside the wall stops near the middle, at 740 for
    // the player and 270 for the computer; the side within flies right across.
    const Case cases[] = {
        {"a field battle, the player's", false, false, true, 1124},
        {"a field battle, the computer's", false, false, false, -100},
        {"the player besieges", true, false, true, 512 + 228},
        {"the besieged computer's fly across", true, false, false, -100},
        {"the computer besieges", true, true, false, 512 - 242},
        {"the besieged player's fly across", true, true, true, 1124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle->isSiegeBattle = c.siege;
        battle->playerBesieged = c.playerBesieged;
        // Emptied for each case, so the single sound expected below belongs to this gauntlet.
        sounds->sounds->played.clear();
        auto gauntlet = cast(c.hero, "ironGauntlets", 2);
        at(1010);
        // Still at the starting point, because number 2 waits 100 ms more after the hidden second.
        EXPECT_DOUBLE_EQ(gauntlet->x(), c.hero ? -100 : 1124);
        EXPECT_GE(gauntlet->y(), 400);
        EXPECT_LE(gauntlet->y(), 700);
        at(2590); // 1 s hidden, 0.1 s late, 1.5 s flight
        EXPECT_EQ(gauntlet->xDest, c.stopsAt);
        EXPECT_TRUE(gauntlet->specialImage->visible());
        EXPECT_TRUE(sounds->sounds->played.empty());
        at(2610);
        EXPECT_NEAR(gauntlet->x(), c.stopsAt, 0.01);
        EXPECT_FALSE(gauntlet->specialImage->visible()) << "smashed";
        // The smash sounds once even where there is no wall and the gauntlet ends beyond the edge.
        // Which of the two sounds it is may vary.
        ASSERT_EQ(sounds->sounds->played.size(), 1u);
        EXPECT_TRUE(sounds->sounds->played[0] == "defendSword_1" || sounds->sounds->played[0] == "armoury");
        at(2720);
        // The empty show lingers 100 ms after the smash at 2600, so it is gone by 2700.
        EXPECT_TRUE(gauntlet->killed());
        GlobalVars::isShaking = false;
        harness.advance(200);
    }
}

TEST_F(SpecialTest, SoundsOfTheCastsAndTheCrittersRunningNumbers) {
    // A reference to the recorder's own list, so clearing it here starts the count anew.
    auto& played = sounds->sounds->played;
    auto beam = cast(true, "godBeam", 1);
    at(1010);
    // The whole list is compared, so the beam may make no other sound as it appears.
    EXPECT_EQ(played, (std::vector<std::string>{"spellHeal"}));
    at(8100);
    EXPECT_EQ(played.back(), "spellSound12") << "a puff as it leaves";

    played.clear();
    for (int i = 1; i <= 6; ++i)
        cast(true, "dragon", i);
    at(1010);
    // The sounds come as the hidden second ends, before the dragons' own lateness: the fifth is
    // heard by 1010 although it has yet to set off.
    EXPECT_EQ(std::count(played.begin(), played.end(), "airstrike"), 2) << "the first and the fifth";

    played.clear();
    // A critter with every draw at its lowest, and one with every draw at its highest.
    auto scripted = std::make_shared<ScriptedRandomSource>();
    // Each critter uses six draws. The first one made gets the six zeros and the second the six
    // high values, so the order in which they are created matters.
    for (double draw : {0.0, 0.9999})
        for (int k = 0; k < 6; ++k)
            scripted->push(draw);
    {
        // The scripted source is in force only inside this block, which lasts until both critters
        // are gone.
        RandomStreams::Override guard(nullptr, scripted);
        auto quick = cast(true, "summonCritters", 4, 1);
        // Gets running number 2, which makes it the silent one or the one with the other sound. No
        // time passes between the two, so one clock serves both.
        auto slow = std::make_shared<Special>(true, "summonCritters", 4, 2);
        layer->addChild(slow);
        at(1001);
        EXPECT_NEAR(quick->x(), -350, 3) << "150 plus 200 beyond the left edge, off at once";
        EXPECT_NEAR(quick->y(), 450, 0.1);
        EXPECT_EQ(std::count(played.begin(), played.end(), "spellSound10"), 1) << "only the first squeaks";
        EXPECT_EQ(std::count(played.begin(), played.end(), "spellSound11"), 1);
        at(4990);
        // The quick one ends at 1000 + 0 + 4000 = 5000 and the slow one at 1000 + 900 + 5900 =
        // 7800; each is checked shortly before and after.
        EXPECT_FALSE(quick->killed());
        at(5020);
        EXPECT_TRUE(quick->killed()) << "no delay and a 4 s crossing";
        at(7770);
        EXPECT_FALSE(slow->killed());
        at(7830);
        EXPECT_TRUE(slow->killed()) << "0.9 s late and a 5.9 s crossing";
    }
    // All twelve draws must be used. One draw more or fewer in a critter would shift the values of
    // the next.
    EXPECT_EQ(scripted->remaining(), 0u);
    (void)beam;
}

TEST_F(SpecialTest, TheRiderSparklesOnlyWithFancyEffects) {
    for (bool fancy : {true, false}) {
        SCOPED_TRACE(fancy ? "fancy" : "plain");
        GlobalVars::fancyEffectsOn = fancy;
        sounds->sounds->played.clear();
        auto rider = cast(true, "leader", 2);
        // Just after the ride in ends at 2600, when both sounds have been heard and the particles
        // are still showing.
        at(2650);
        EXPECT_TRUE(sounds->sounds->wasPlayed("CavalryCharge"));
        EXPECT_TRUE(sounds->sounds->wasPlayed("inspire_troops"));
        // Comparing with the flag tests both passes: particles must show when effects are fancy,
        // and none may when they are plain.
        EXPECT_EQ(GlobalVars::gameParticleLayer->showing(GameParticleLayer::sequenceFor(22)) > 0, fancy)
            << "the sheen";
        EXPECT_EQ(GlobalVars::gameParticleLayer->showing(GameParticleLayer::sequenceFor(7)) > 0, fancy)
            << "the sparkle";
        rider->killMe();
        // Lets the fancy pass's particles die out, so the plain pass does not count them.
        harness.advance(1500);
    }
}

TEST_F(SpecialTest, EveryPowerSoundIsRegisteredAndHeardWithoutItsFile) {
    // The shows' own, and those the powers and stances play beside them.
    const char* keys[] = {"spellHeal",     "spellSound4",  "CavalryCharge",   "inspire_troops",
                          "spellFear",     "airstrike",    "debris",          "defendSword_1",
                          "armoury",       "spellSound10", "spellSound11",    "spellSound12",
                          "wardrums",      "earthquake",   "lightningStrike", "thunder",
                          "ironGauntlets", "spellSound8",  "colossusParry1",  "colossusParry2"};
    const auto& registered = SoundKeys::registrationOrder();
    std::vector<std::vector<std::int16_t>> made;
    for (const char* key : keys) {
        EXPECT_NE(std::find(registered.begin(), registered.end(), key), registered.end()) << key;
        // Made from the key alone, so no sound file is needed.
        const auto sound = platform::synthesiseEffect(key);
        EXPECT_FALSE(sound.samples.empty()) << key;
        // Each sound is compared with those made before it, so two keys that yield the same
        // samples are caught wherever they stand in the list.
        for (const auto& other : made)
            EXPECT_NE(other, sound.samples) << key << " sounds like another";
        made.push_back(sound.samples);
    }
}

} // namespace
