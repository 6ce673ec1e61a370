/*
 * Plays one show, such as a spell or a leader's rally, across the battle view and then removes
 * itself. The constructor prepares a hidden picture and sets a timer; doSpecialAppear() then
 * starts the routine for the kind, which sets a starting place and chains tweens. Meteors and
 * gauntlets end in a smash and a short timer, the other shows in doComplete(), and both ways lead
 * to killMe(), which stops and clears what is left. isHero settles sides and directions. The
 * callbacks hold a bare this, so the timers and tweens are given lifeToken().
 */
#include "com/game/misc/Special.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <numbers>

namespace {
using platform::Tween;

// Turns degrees into the radians that rotation is given in: 90 becomes about 1.571.
constexpr double DEGREES = std::numbers::pi / 180;

// The god beam: in, held, out.
constexpr double BEAM_Y = -40, BEAM_FADE_SECONDS = 2, BEAM_HOLD_SECONDS = 1;
// The storm cloud sweeps across, bobbing.
constexpr double CLOUD_START_BEYOND = 600, CLOUD_STOP_INSIDE = 200, CLOUD_SWEEP_SECONDS = 1;
constexpr double CLOUD_TURN_DEGREES = 90, CLOUD_BOB = 20, CLOUD_BOB_SECONDS = 0.25;
// The leader rides in, rallies and rides back.
constexpr double LEADER_Y = 540, LEADER_START_BEYOND = 200, LEADER_STOP_INSIDE = 400;
constexpr double LEADER_RIDE_SECONDS = 1.6, LEADER_BOB = 3, LEADER_BOB_SECONDS = 0.2;
// Nine strokes are one run and eight repeats, hence the "- 1" where they are used. At 0.2 s each
// they last 1.8 s, enough to cover the ride of 1.6 s.
constexpr int LEADER_BOB_STROKES = 9;
constexpr double LEADER_TURN_DELAY = 0.1, LEADER_TURN_SECONDS = 0.05, LEADER_WAIT_SECONDS = 2;
constexpr double LEADER_RASTER_SCALE = 0.3;
constexpr int LEADER_FRAME = 11;
// The reaper crosses in slow motion, swelling and shrinking.
constexpr double REAPER_Y = 380, REAPER_ALPHA = 0.5, REAPER_BEYOND = 400, REAPER_SECONDS = 5;
constexpr double REAPER_LINEAR_RATIO = 0.5, REAPER_POWER = 0.7;
constexpr double REAPER_GROWTH = 4, REAPER_SWELL_SECONDS = 2;
// Dragons fly high and far, one after another.
constexpr double DRAGON_ALPHA = 0.3, DRAGON_BEYOND = 300, DRAGON_BEYOND_EACH = 200;
constexpr double DRAGON_Y = 200, DRAGON_Y_EACH = 160, DRAGON_SECONDS = 5, DRAGON_STAGGER = 0.6;
constexpr double DRAGON_VOLUME = 0.5;
// Meteors fall from the top-left corner on the opponent's side.
constexpr double METEOR_START_Y = -100, METEOR_NEAR = 100, METEOR_FAR = 300;
constexpr int METEOR_Y_MIN = 400, METEOR_Y_MAX = 700;
constexpr double METEOR_FALL_SECONDS = 2, METEOR_DELAY = 0.3, METEOR_STAGGER = 0.2;
constexpr double METEOR_LINGER_MS = 2000, METEOR_SHAKE_MS = 300, METEOR_SHAKE_STEP_MS = 40;
constexpr double METEOR_SHAKE_REACH = 6, DEBRIS_VOLUME = 0.5;
constexpr double EXPLOSION_SCALE = 2;
constexpr int EXPLOSION_FPS = 30;
constexpr double STAMP_ALPHA_MIN = 0.5, STAMP_ALPHA_SPREAD = 0.5;
// Rock bits thrown by a meteor.
constexpr double BIT_SECONDS_MIN = 0.3, BIT_SECONDS_SPREAD = 1.2;
constexpr int BIT_REACH = 200, BIT_SPIN = 180;
// Gauntlets hurled across the field (or at the wall).
constexpr int GAUNTLET_Y_MIN = 400, GAUNTLET_Y_MAX = 700;
constexpr double GAUNTLET_BEYOND = 100, GAUNTLET_SECONDS = 1.5, GAUNTLET_STAGGER = 0.05;
constexpr double GAUNTLET_LINGER_MS = 100, GAUNTLET_SHAKE_MS = 100, GAUNTLET_SHAKE_STEP_MS = 20;
constexpr double GAUNTLET_SHAKE_REACH = 3, ARMOURY_VOLUME = 0.5;
// Critters scurry across in a loose swarm.
constexpr int CRITTER_BEYOND = 200, CRITTER_BEYOND_MIN = 150, CRITTER_BEYOND_MAX = 400;
constexpr int CRITTER_Y = 300, CRITTER_Y_MIN = 150, CRITTER_Y_MAX = 360, CRITTER_BOB = 100;
constexpr double CRITTER_DELAY_SPREAD = 0.9, CRITTER_SECONDS_MIN = 4, CRITTER_SECONDS_SPREAD = 1.9;
constexpr double CRITTER_BOB_MIN = 0.5, CRITTER_BOB_SPREAD = 0.9, CRITTER_VOLUME = 0.3;
constexpr double CRITTER_RASTER_SCALE = 1.5;
// Leaving: a puff of sound, then a fade if asked.
constexpr double COMPLETE_FADE_DELAY = 1, COMPLETE_FADE_SECONDS = 1;

platform::Viewport view() {
    return platform::App::current()->viewport();
}

double stageCentre() {
    return GlobalVars::stageWC;
}

// The first of a cast, and every fifth, makes the noise for the rest.
bool leadsTheNoise(int n) {
    // Numbers 1, 5, 10 and 15 make the noise; 2 to 4 stay silent, and so do 0 and anything below
    // it.
    return n == 1 || (n > 0 && n % 5 == 0);
}
} // namespace

// Builds the picture at once but leaves it hidden until the timer fires. An unknown kind gets no
// picture, yet its timer still runs: doSpecialAppear() then finds no routine and ends it through
// killMe(), so it goes the same way as a real show.
Special::Special(bool hero, std::string kind, int number, int running)
    : specialType(std::move(kind)), isHero(hero), iNum(number), runningNum(running),
      soundPan(hero ? PLAYER_PAN : COMPUTER_PAN) {
    setName("special");
    setTouchable(false);
    setVisible(false);
    if (!isKind(specialType)) {
        platform::logWarn("Special: no show for the kind \"" + specialType + "\"");
    } else {
        sFrame = frameFor(specialType, iNum);
        auto clip = platform::AssetLibrary::create(clipFor(specialType, iNum));
        clip->setScale(rasterScaleFor(specialType));
        clip->gotoAndStop(sFrame);
        specialImage =
            GameAssets::convertToImage(*clip, POOL, sequenceFor(specialType, iNum), sFrame, sFrame);
        // The pivot is put at the middle of the picture, so that mirroring, turning and swelling
        // happen about its centre. The bounds need not begin at 0: a picture from x -20 that is
        // 100 wide gets its pivot at 30.
        const platform::Rect b = specialImage->localBounds();
        specialImage->setPivotX(b.x + b.width / 2);
        specialImage->setPivotY(b.y + b.height / 2);
        addChild(specialImage);
        // Meteors are mirrored for the player, the other kinds for the computer.
        mirrored_ = specialType == SPECIAL_METEOR ? isHero : !isHero;
        setScaleX(facing());
        setScaleY(charScale);
        if (specialType == SPECIAL_METEOR) {
            // Tells killMe() to stamp what is left of the show onto the battle's sand.
            drawMe = true;
            // The crater and the bits are drawn now, so that no picture is
            // rasterised while the show runs.
            auto crater = platform::AssetLibrary::create("CraterMC");
            // The names and frames here must match those used in explode() and createBoulderBit(),
            // or the pictures prepared now would not be the ones asked for there.
            GameAssets::cachedOrDrawn(*crater, POOL, CRATER_SEQUENCE, 1, 1);
            auto bits = platform::AssetLibrary::create("BoulderBitMC");
            for (int f = BOULDER_BIT_FIRST; f <= BOULDER_BIT_LAST; ++f) {
                bits->gotoAndStop(f);
                GameAssets::cachedOrDrawn(*bits, POOL, BOULDER_BIT_SEQUENCE + std::to_string(f), f, f);
            }
        }
    }
    appearTimer_ = platform::Timer::once(APPEAR_MS, lifeToken(), [this] { doSpecialAppear(); });
}

// A new kind has to be added here, in clipFor() and in doSpecialAppear(). Left out here, it is
// logged as unknown and gets no picture; left out of clipFor(), it would ask the library for a
// clip with an empty name.
bool Special::isKind(const std::string& w) {
    return w == SPECIAL_DRAGON || w == SPECIAL_METEOR || w == SPECIAL_CLOUD || w == SPECIAL_GODBEAM ||
           w == SPECIAL_GAUNTLET || w == SPECIAL_REAPER || w == SPECIAL_LEADER ||
           w == SPECIAL_SUMMON_CRITTERS;
}

std::string Special::clipFor(const std::string& kind, int number) {
    if (kind == SPECIAL_DRAGON) return "DragonMC";
    if (kind == SPECIAL_METEOR) return "MeteorMC";
    if (kind == SPECIAL_CLOUD) return "CloudMC";
    if (kind == SPECIAL_GODBEAM) return "GodBeamMC";
    if (kind == SPECIAL_GAUNTLET) return "GauntletMC";
    if (kind == SPECIAL_REAPER) return "FearReaperMC";
    if (kind == SPECIAL_LEADER) return getCaptainMC(number);
    if (kind == SPECIAL_SUMMON_CRITTERS) return "CrittersMC";
    return {};
}

// What the number means depends on the kind. For the reaper and the critters it is the frame to
// show; for the leader it chooses the clip instead, and the frame stays the same.
int Special::frameFor(const std::string& kind, int number) {
    if (kind == SPECIAL_CLOUD) return 2;
    if (kind == SPECIAL_REAPER || kind == SPECIAL_SUMMON_CRITTERS) return number;
    if (kind == SPECIAL_LEADER) return LEADER_FRAME;
    return 1;
}

double Special::rasterScaleFor(const std::string& kind) {
    if (kind == SPECIAL_LEADER) return LEADER_RASTER_SCALE;
    if (kind == SPECIAL_SUMMON_CRITTERS) return CRITTER_RASTER_SCALE;
    return 1;
}

// Leader 3 gets a name ending in "_11_3". All leaders use frame 11, so without the last number the
// pictures of two different leaders would share one name in the pool. Dragons or meteors of one
// cast do share a name, as they look the same.
std::string Special::sequenceFor(const std::string& kind, int number) {
    std::string sequence = "special" + kind + "_" + std::to_string(frameFor(kind, number));
    if (kind == SPECIAL_LEADER) sequence += "_" + std::to_string(number);
    return sequence;
}

// Leaders 5 and 6, and any number outside 1 to 9, get Captain10MC.
std::string Special::getCaptainMC(int leader) {
    switch (leader) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
        return "Captain" + std::to_string(leader) + "MC";
    default:
        return "Captain10MC";
    }
}

// Null when there is no world menu or it holds no battle, so callers test it. It is looked up at
// each use, and no pointer to the battle is kept from one step of a show to the next.
LandBattle* Special::battle() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->landBattle.get() : nullptr;
}

void Special::play(const std::string& key, double volume, bool panned) const {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key, volume, 0, panned ? soundPan : 0);
}

void Special::doSpecialAppear() {
    if (killed_) return;
    setVisible(true);
    if (specialType == SPECIAL_DRAGON)
        doDragon();
    else if (specialType == SPECIAL_METEOR)
        doMeteor();
    else if (specialType == SPECIAL_CLOUD)
        doCloud();
    else if (specialType == SPECIAL_GODBEAM)
        doGodBeam();
    else if (specialType == SPECIAL_GAUNTLET)
        doGauntlet();
    else if (specialType == SPECIAL_REAPER)
        doReaper();
    else if (specialType == SPECIAL_LEADER)
        doLeader();
    else if (specialType == SPECIAL_SUMMON_CRITTERS)
        doCritters();
    else
        killMe();
}

void Special::doGodBeam() {
    play("spellHeal", 1);
    setPosition(stageCentre(), BEAM_Y);
    setAlpha(0);
    // The beam takes 2 s to come, holds for 1 s and takes 2 s to go. It is already clear when
    // doComplete(true) runs, so the pause and fade there only put off the end by 2 s more.
    Tween::to(*this, BEAM_FADE_SECONDS, {{"alpha", 1}}, "easeOutSine")->owner(lifeToken()).onComplete([this] {
        Tween::to(*this, BEAM_FADE_SECONDS, {{"alpha", 0}}, "easeOutSine")
            ->delay(BEAM_HOLD_SECONDS)
            .owner(lifeToken())
            .onComplete([this] { doComplete(true); });
    });
}

void Special::doCloud() {
    play("spellSound4", 1);
    const auto v = view();
    const double from = isHero ? v.screenLeft() - CLOUD_START_BEYOND : v.screenRight() + CLOUD_START_BEYOND;
    const double to = isHero ? v.screenRight() - CLOUD_STOP_INSIDE : v.screenLeft() + CLOUD_STOP_INSIDE;
    setPosition(from, 0);
    // This bob repeats without end and has no say in when the show is over; the sweep below
    // decides that, and killMe() stops the bob.
    Tween::to(*this, CLOUD_BOB_SECONDS, {{"y", CLOUD_BOB}}, "easeInOutSine")
        ->repeat(-1)
        .yoyo()
        .owner(lifeToken());
    // The cloud turns one way for the player and the other for the computer, matching its
    // direction of travel. With screen edges at 0 and 1000, the player's cloud goes from -600 to
    // 800 and the computer's from 1600 to 200.
    const double turn = (isHero ? CLOUD_TURN_DEGREES : -CLOUD_TURN_DEGREES) * DEGREES;
    Tween::to(*this, CLOUD_SWEEP_SECONDS, {{"x", to}, {"rotation", turn}}, "easeOutSine")
        ->owner(lifeToken())
        .onComplete([this] { doComplete(true); });
}

void Special::doLeader() {
    play("CavalryCharge", 1);
    const auto v = view();
    const double from = isHero ? v.screenLeft() - LEADER_START_BEYOND : v.screenRight() + LEADER_START_BEYOND;
    const double to = isHero ? v.screenLeft() + LEADER_STOP_INSIDE : v.screenRight() - LEADER_STOP_INSIDE;
    setPosition(from, LEADER_Y);
    Tween::to(*this, LEADER_BOB_SECONDS, {{"y", LEADER_Y - LEADER_BOB}}, "easeInOutSine")
        ->repeat(LEADER_BOB_STROKES - 1)
        .yoyo()
        .owner(lifeToken());
    Tween::to(*this, LEADER_RIDE_SECONDS, {{"x", to}}, "easeOutSine")
        ->owner(lifeToken())
        .onComplete([this, from] {
            // From here xDest holds the place the leader came from, not the one he has reached;
            // doLeader2() sends him back to it.
            xDest = int(from);
            doLeader2();
        });
}

void Special::doLeader2() {
    play("inspire_troops", 1);
    if (GlobalVars::fancyEffectsOn && GlobalVars::gameParticleLayer && parent()) {
        // The position is in the parent's space while the particles are placed in global
        // coordinates, so it is converted first; that is why a parent is required.
        const platform::Point at = parent()->localToGlobal({x(), y()});
        GlobalVars::gameParticleLayer->addSpecialFX(SpecialFX::FANCY_SHEEN, int(at.x), int(at.y), 0, 1, 20);
        GlobalVars::gameParticleLayer->addSpecialFX(SpecialFX::ICE_SPARKLE, int(at.x), int(at.y), 0, 2, 10);
    }
    // Reversing the sign of the present scale turns the leader round whichever way he faced, so he
    // looks where he rides. The delays in this method all count from the same moment: the turn
    // starts after 0.1 s and the ride back after 2 s.
    Tween::to(*this, LEADER_TURN_SECONDS, {{"scaleX", -scaleX()}})
        ->delay(LEADER_TURN_DELAY)
        .owner(lifeToken());
    Tween::to(*this, LEADER_BOB_SECONDS, {{"y", LEADER_Y - LEADER_BOB}}, "easeInOutSine")
        ->delay(LEADER_WAIT_SECONDS)
        .repeat(LEADER_BOB_STROKES - 1)
        .yoyo()
        .owner(lifeToken());
    Tween::to(*this, LEADER_RIDE_SECONDS, {{"x", double(xDest)}}, "easeInSine")
        ->delay(LEADER_WAIT_SECONDS)
        .owner(lifeToken())
        .onComplete([this] { doComplete(true); });
}

void Special::doReaper() {
    play("spellFear", 1);
    const auto v = view();
    const double from = isHero ? v.screenLeft() - REAPER_BEYOND : v.screenRight() + REAPER_BEYOND;
    const double to = isHero ? v.screenRight() + REAPER_BEYOND : v.screenLeft() - REAPER_BEYOND;
    setPosition(from, REAPER_Y);
    setAlpha(REAPER_ALPHA);
    // The crossing alone ends the show. The swelling and shrinking take 2 s each, 4 s together,
    // and so are over before the 5 s crossing is.
    Tween::to(*this, REAPER_SECONDS, {{"x", to}})
        ->ease(platform::eases::slowMo(REAPER_LINEAR_RATIO, REAPER_POWER))
        .owner(lifeToken())
        .onComplete([this] { doComplete(false); });
    // The side's sign goes into both scale targets; a plain 4 would make a mirrored reaper flip
    // over while it grows.
    const double side = mirrored_ ? -1 : 1;
    Tween::to(*this, REAPER_SWELL_SECONDS,
              {{"scaleX", side * REAPER_GROWTH}, {"scaleY", REAPER_GROWTH}, {"alpha", 1}}, "easeInOutSine")
        ->owner(lifeToken())
        .onComplete([this, side] {
            Tween::to(*this, REAPER_SWELL_SECONDS, {{"scaleX", side}, {"scaleY", 1}, {"alpha", REAPER_ALPHA}},
                      "easeInOutSine")
                ->owner(lifeToken());
        });
}

void Special::doDragon() {
    if (leadsTheNoise(iNum)) play("airstrike", DRAGON_VOLUME);
    if (specialImage) specialImage->setAlpha(DRAGON_ALPHA);
    const auto v = view();
    // A higher number starts farther out, lower down and later. Dragon 2 starts 300 + 200 * 2 =
    // 700 beyond the edge, at y 200 + 160 * 2 = 520, after waiting 1.2 s; its path is longer for
    // the same 5 s, so it also flies faster.
    const double beyond = DRAGON_BEYOND + DRAGON_BEYOND_EACH * iNum;
    const double from = isHero ? v.screenLeft() - beyond : v.screenRight() + beyond;
    const double to = isHero ? v.screenRight() + beyond : v.screenLeft() - beyond;
    setPosition(from, DRAGON_Y + DRAGON_Y_EACH * iNum);
    Tween::to(*this, DRAGON_SECONDS, {{"x", to}})
        ->delay(DRAGON_STAGGER * iNum)
        .owner(lifeToken())
        .onComplete([this] { doComplete(false); });
}

void Special::doMeteor() {
    RandomSource& looks = RandomStreams::cosmetic();
    const auto v = view();
    // The player's meteors fall on the computer's (right) side; the bounds
    // are given far side first, so the draw stays strictly between them.
    xDest = isHero
                ? snippets::randomBetween(v.screenRight() - METEOR_NEAR, v.screenRight() - METEOR_FAR, looks)
                : snippets::randomBetween(v.screenLeft() + METEOR_NEAR, v.screenLeft() + METEOR_FAR, looks);
    yDest = snippets::randomBetween(METEOR_Y_MIN, METEOR_Y_MAX, looks);
    setPosition(0, METEOR_START_Y);
    // Meteor 3 waits 0.3 + 0.2 * 3 = 0.9 s and strikes 2.9 s after it appeared, so a cast lands
    // one after another at 0.2 s intervals.
    Tween::to(*this, METEOR_FALL_SECONDS, {{"x", double(xDest)}, {"y", double(yDest)}}, "Strong.easeIn")
        ->delay(METEOR_DELAY + METEOR_STAGGER * iNum)
        .owner(lifeToken())
        .onComplete([this] { explode(); });
}

void Special::explode() {
    LandBattle* field = battle();
    if (field && GlobalVars::worldMenu)
        snippets::shakeScreen(GlobalVars::worldMenu->landBattle, METEOR_SHAKE_MS, METEOR_SHAKE_STEP_MS,
                              2 * METEOR_SHAKE_REACH);
    play("debris", DEBRIS_VOLUME);
    auto crater = platform::AssetLibrary::create("CraterMC");
    craterImage = GameAssets::convertToImage(*crater, POOL, CRATER_SEQUENCE, 1, 1);
    const platform::Rect b = craterImage->localBounds();
    craterImage->setPivotX(b.x + b.width / 2);
    craterImage->setPivotY(b.y + b.height / 2);
    // The crater becomes a child of this show, at its origin, so it lies where the meteor struck
    // and is part of what killMe() stamps on the sand.
    addChild(craterImage);
    if (GlobalVars::fancyEffectsOn) {
        if (GlobalVars::gameParticleLayer && parent()) {
            const platform::Point at = parent()->localToGlobal({x(), y()});
            GlobalVars::gameParticleLayer->addSpecialFX(SpecialFX::ANIME_EXPLOSION, int(at.x), int(at.y), 0,
                                                        EXPLOSION_SCALE, EXPLOSION_FPS);
        }
        for (int k = 0; k < BOULDER_BITS; ++k)
            createBoulderBit();
    }
    // With the meteor hidden, the crater and any bits are what remains to be seen and stamped.
    if (specialImage) specialImage->setVisible(false);
    // The wait of 2 s outlasts the bits, which fly for at most 0.3 + 1.2 = 1.5 s, so they have
    // come to rest before killMe() stamps them.
    endTimer_ = platform::Timer::once(METEOR_LINGER_MS, lifeToken(), [this] { killMe(); });
}

void Special::createBoulderBit() {
    RandomSource& looks = RandomStreams::cosmetic();
    const int frame = snippets::randomBetween(BOULDER_BIT_FIRST, BOULDER_BIT_LAST, looks);
    auto clip = platform::AssetLibrary::create("BoulderBitMC");
    clip->gotoAndStop(frame);
    auto bit =
        GameAssets::convertToImage(*clip, POOL, BOULDER_BIT_SEQUENCE + std::to_string(frame), frame, frame);
    const platform::Rect b = bit->localBounds();
    bit->setPivotX(b.x + b.width / 2);
    bit->setPivotY(b.y + b.height / 2);
    addChild(bit);
    // Each bit has a tween of its own, which stopping the tweens of this show would not reach;
    // killMe() goes through this list to stop them.
    boulderBits.push_back(bit);
    const double seconds = BIT_SECONDS_MIN + looks.next() * BIT_SECONDS_SPREAD;
    // The bit is a child of the show, so these are distances from the point of impact, up to 200
    // either way on each axis.
    const double dx = snippets::randomBetween(-BIT_REACH, BIT_REACH, looks);
    const double dy = snippets::randomBetween(-BIT_REACH, BIT_REACH, looks);
    const double turn = snippets::randomBetween(-BIT_SPIN, BIT_SPIN, looks) * DEGREES;
    Tween::to(*bit, seconds, {{"x", dx}, {"y", dy}, {"rotation", turn}}, "Strong.easeOut")
        ->owner(lifeToken());
}

void Special::doGauntlet() {
    const auto v = view();
    yDest = snippets::randomBetween(GAUNTLET_Y_MIN, GAUNTLET_Y_MAX, RandomStreams::cosmetic());
    const double from = isHero ? v.screenLeft() - GAUNTLET_BEYOND : v.screenRight() + GAUNTLET_BEYOND;
    double to = isHero ? v.screenRight() + GAUNTLET_BEYOND : v.screenLeft() - GAUNTLET_BEYOND;
    // The besieger's gauntlets ring against the castle wall.
    if (const LandBattle* field = battle(); field && field->isSiegeBattle) {
        // The besieger is the player when the player is not the one besieged, and otherwise the
        // computer. The defender's gauntlets keep the first target and fly on past the far edge.
        if (isHero && !field->playerBesieged) to = stageCentre() + PLAYER_WALL_OFFSET;
        if (!isHero && field->playerBesieged) to = stageCentre() + COMPUTER_WALL_OFFSET;
    }
    xDest = int(to);
    setPosition(from, yDest);
    Tween::to(*this, GAUNTLET_SECONDS, {{"x", to}}, "Strong.easeIn")
        ->delay(GAUNTLET_STAGGER * iNum)
        .owner(lifeToken())
        .onComplete([this] { gauntletSmash(); });
}

void Special::gauntletSmash() {
    if (battle() && GlobalVars::worldMenu)
        snippets::shakeScreen(GlobalVars::worldMenu->landBattle, GAUNTLET_SHAKE_MS, GAUNTLET_SHAKE_STEP_MS,
                              2 * GAUNTLET_SHAKE_REACH);
    // An even chance picks one of two sounds; the first is played without panning, the second from
    // the caster's side.
    if (snippets::coinFlip(0.5, RandomStreams::cosmetic()))
        play("defendSword_1", 1, false);
    else
        play("armoury", ARMOURY_VOLUME);
    if (specialImage) specialImage->setVisible(false);
    // Like the meteor, a gauntlet goes straight to killMe() and skips doComplete(), so there is no
    // closing sound and no fade.
    endTimer_ = platform::Timer::once(GAUNTLET_LINGER_MS, lifeToken(), [this] { killMe(); });
}

void Special::doCritters() {
    RandomSource& looks = RandomStreams::cosmetic();
    // Chance spreads the swarm out: a critter starts 350 to 600 beyond the edge, at a y of 450 to
    // 660, and bobs towards a height at most 100 above or below that.
    const double beyond =
        CRITTER_BEYOND + snippets::randomBetween(CRITTER_BEYOND_MIN, CRITTER_BEYOND_MAX, looks);
    const double y0 = CRITTER_Y + snippets::randomBetween(CRITTER_Y_MIN, CRITTER_Y_MAX, looks);
    const double delay = looks.next() * CRITTER_DELAY_SPREAD;
    const double crossing = CRITTER_SECONDS_MIN + looks.next() * CRITTER_SECONDS_SPREAD;
    const double bobTo = y0 + snippets::randomBetween(-CRITTER_BOB, CRITTER_BOB, looks);
    const double bobSeconds = CRITTER_BOB_MIN + looks.next() * CRITTER_BOB_SPREAD;
    // For critters iNum is the frame of the picture, so the place in the swarm comes from
    // runningNum where it is set.
    if (leadsTheNoise(runningNum > 0 ? runningNum : iNum)) {
        play("spellSound10", CRITTER_VOLUME);
        play("spellSound11", CRITTER_VOLUME);
    }
    const auto v = view();
    const double from = isHero ? v.screenLeft() - beyond : v.screenRight() + beyond;
    const double to = isHero ? v.screenRight() + beyond : v.screenLeft() - beyond;
    setPosition(from, y0);
    Tween::to(*this, bobSeconds, {{"y", bobTo}}, "easeInOutSine")->repeat(-1).yoyo().owner(lifeToken());
    Tween::to(*this, crossing, {{"x", to}})->delay(delay).owner(lifeToken()).onComplete([this] {
        doComplete(false);
    });
}

// The usual end of a show that was not a smash. Without a fade it is cleared at once; with one it
// stays for 1 s, fades for 1 s and is then cleared.
void Special::doComplete(bool doFade) {
    if (killed_) return;
    play("spellSound12", 1);
    if (!doFade) {
        killMe();
        return;
    }
    Tween::to(*this, COMPLETE_FADE_SECONDS, {{"alpha", 0}})
        ->delay(COMPLETE_FADE_DELAY)
        .owner(lifeToken())
        .onComplete([this] { killMe(); });
}

void Special::killMe() {
    if (killed_) return;
    killed_ = true;
    // Leaving the parent may drop the last reference to this show, so one is held until the method
    // returns. It needs an owning shared_ptr to exist already, which rules out calling killMe()
    // from the constructor.
    auto self = shared_from_this();
    if (drawMe) {
        LandBattle* field = battle();
        // The stamp comes before the children are removed, as there would be nothing to draw
        // afterwards. It is skipped once the battle is over or when there is no sand texture. Its
        // strength is drawn between 0.5 and 1, so craters differ.
        if (field && !field->battleIsOver && field->sandTexture)
            field->sandTexture->draw(*this, nullptr,
                                     STAMP_ALPHA_MIN + RandomStreams::cosmetic().next() * STAMP_ALPHA_SPREAD);
    }
    appearTimer_.cancel();
    endTimer_.cancel();
    // The tweens are stopped while the bits and their pictures still exist; only then are the
    // children removed and the references to them dropped.
    for (const auto& bit : boulderBits)
        Tween::killTweensOf(bit.get());
    Tween::killTweensOf(this);
    removeChildren(0, -1, true);
    specialImage = nullptr;
    craterImage = nullptr;
    boulderBits.clear();
    removeFromParent(true);
}
