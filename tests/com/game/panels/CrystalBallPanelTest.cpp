// The crystal ball on the virtual clock (1 ms a frame): the wizard's summons
// with its favours, refusal, prank calls and story meetings, and the notice
// of a fallen leader with its three ends.
#include "com/game/panels/CrystalBallPanel.h"
#include "PanelHostFixture.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/knowledge/CrystalBallTexts.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/display/Image.h"

#include <filesystem>

using namespace panelhost;

namespace {
// The conductor, noting how the ball was closed.
struct BallHub : HostHub {
    // Holds count and flag together: empty means the ball has not been closed, and {false} means
    // closed once without the council. Comparing the whole vector therefore also catches a second
    // close.
    std::vector<bool> closes; // forcePirateCouncil of each close
    // Notes the flag and drops the hub's reference, nothing more. The panel survives this call
    // because the fixture's keep still owns it, which is what lets a test look at its parent after
    // the close.
    void endCrystalBallPanel(bool forcePirateCouncil) override {
        closes.push_back(forcePirateCouncil);
        crystalBallPanel = nullptr;
    }
};

// A draw that randomBetween(lo, hi) turns into value.
double drawFor(int value, int lo, int hi) {
    // The added half lands the draw in the middle of the value's slot, so rounding cannot tip it
    // into a neighbour: drawFor(1, 1, 50) is 0.5 / 50 = 0.01 and drawFor(2, 0, 2) is 2.5 / 3 =
    // 0.83. The value must lie within lo..hi, or the result leaves the 0 to 1 range.
    return (value - lo + 0.5) / double(hi - lo + 1);
}

// Puts a BallHub in place of the fixture's hub and a script in place of the random streams, then
// gives the leaders and provinces known values. A test queues its draws, opens the ball through
// the hub, plays the clock and presses buttons by name. Draws are read in the order pushed, so the
// queue has to match what the panel asks for.
class CrystalBallPanelTest : public PanelHostFixture {
protected:
    // The same object as hub, kept under its own type so that closes can be read.
    std::shared_ptr<BallHub> ballHub;
    // Shared with the override below, so draws pushed after SetUp still reach the panel.
    std::shared_ptr<ScriptedRandomSource> draws = std::make_shared<ScriptedRandomSource>();
    std::unique_ptr<RandomStreams::Override> scripted;

    void SetUp() override {
        PanelHostFixture::SetUp();
        ballHub = std::make_shared<BallHub>();
        ballHub->overlayPanel = panels;
        hub = ballHub;
        // Both globals have to follow the swap, otherwise they would go on pointing at the hub the
        // base SetUp made.
        GlobalVars::currentMenu = hub;
        GlobalVars::worldMenu = hub;
        scripted = std::make_unique<RandomStreams::Override>(draws);

        player->characterName = "Sir Aldric";
        player->leaderName = "Aldric";
        player->characterTitle = "Knights of the Brass Rose";
        player->alignmentNum = 1;
        player->laurels = 5;
        // Later numbers rest on these: the gold favour turns 400 into 800, and a crew of 30 out of
        // 100 leaves room for new troops.
        player->gold = 400;
        player->currentCrew = 30;
        player->maxCrew = 100;
        player->crewMorale = 40;
        enemy->characterTitle = "Iron Wolves";
        enemy->leaderName = "Grimwald";
        // The player's leader is the first entry.
        game->captainsArray = {player, enemy, std::make_shared<SailorObject>(3, CharacterTypes::CAPTAIN)};

        // Six provinces: two owned, one improved, three free.
        game->oceanMap = std::make_shared<tomeOfOceans>();
        // Seven entries are pushed so that an index equals its province number; entry 0 is only a
        // filler. Provinces 4, 5 and 6 stay free and unimproved, so pool positions 0, 1 and 2 mean
        // those three.
        for (int id = 0; id <= 6; ++id) {
            auto island = std::make_shared<SeaObject>(id);
            island->idNum = id;
            island->itemName = "Province " + std::to_string(id);
            game->oceanMap->islands.push_back(island);
        }
        game->oceanMap->islands[1]->itemOwner = 1;
        game->oceanMap->islands[2]->itemOwner = 2;
        game->oceanMap->islands[3]->improved = true;
    }

    void TearDown() override {
        // The override goes first, so the base teardown no longer runs on the scripted draws.
        scripted.reset();
        PanelHostFixture::TearDown();
    }

    // A summons: no prank call, then the two land draws (pool positions).
    CrystalBallPanel& summon(int firstLand = 0, int secondLand = 2) {
        // The flag makes this a summons; the notice of a fallen leader is opened with it false.
        // The draws must be queued before open(), because the panel reads them while it is being
        // opened.
        game->summonWizard = true;
        draws->push(drawFor(1, 1, 50));
        // Both land draws are scaled to the full pool of three, so the second counts positions in
        // the same list as the first. The defaults 0 and 2 give Province 4 and Province 6.
        draws->push({drawFor(firstLand, 0, 2), drawFor(secondLand, 0, 2)});
        return open(player);
    }
    // Goes through the hub as the game does, then takes a share of the panel it made. A second
    // call replaces keep, which releases the test's hold on the earlier panel.
    CrystalBallPanel& open(const std::shared_ptr<SailorObject>& leader) {
        hub->doCrystalBall(leader);
        keep = hub->crystalBallPanel;
        return *keep;
    }
    bool shown(const std::string& name) { return testsupport::GameHarness::isShown(harness->find(name)); }
    bool press(const std::string& name) { return harness->clickButton(name); }
    std::string label(const std::shared_ptr<twsBtn>& button) { return button ? button->name() : ""; }

    // The test's own share of the open panel. References from open() and summon() can be relied on
    // only while it is held, so they must not be used after keep.reset() or another open().
    std::shared_ptr<CrystalBallPanel> keep;
};
} // namespace

// Walks the opening along its timeline: pictures at once, text at 1 s, favours by 1.5 s, and the
// portrait clear of its ripple by 3.5 s.
TEST_F(CrystalBallPanelTest, ASummonsOpensWithTheWizardThenTextThenTheSixFavours) {
    CrystalBallPanel& ball = summon();
    EXPECT_TRUE(sounds.wasPlayed("reverseWind"));
    EXPECT_TRUE(sounds.wasPlayed("spellSound2"));
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_FALSE(panels->visible());
    ASSERT_TRUE(ball.captainPicture && ball.captainPortraitFilter && ball.crystalBallImage && ball.screenBG);
    EXPECT_DOUBLE_EQ(ball.captainPicture->y(), GlobalVars::stageH + 60) << "bottom centre, below the stage";
    EXPECT_DOUBLE_EQ(ball.crystalBallImage->y(), GlobalVars::stageHC + 240);
    EXPECT_TRUE(ball.captainPortraitFilter->filter()) << "the rippling copy";

    // One millisecond short of the text timer. The next two frames bring the clock to 1001, so the
    // pair of checks pins the text to 1 s from both sides.
    play(999);
    EXPECT_FALSE(ball.crystalBallTextImage);
    play(2);
    ASSERT_TRUE(ball.crystalBallTextImage);
    EXPECT_EQ(ball.headingShown, "Bhaargle");
    // The player's alignment, 1, picks both the title and the greeting.
    EXPECT_EQ(ball.subheadingShown, tomeOfKnowledge::wizardTitles[1]);
    EXPECT_EQ(ball.speechShown, CrystalBallTexts::greeting(1, "Sir Aldric"));
    EXPECT_EQ(ball.laurelsShown, "Choose a favour to ask. You have 5 Golden Laurels available.");
    EXPECT_TRUE(ball.laurelsBoxShown);
    EXPECT_TRUE(sounds.wasPlayed("spellSound12"));
    // The text comes up alone; the favour buttons have a later timer of their own.
    EXPECT_FALSE(shown("buttonGold"));

    // The clock stands at 1501, just past the moment the buttons appear. Other tests reach the
    // same state with a single play(1600).
    play(500);
    for (const char* name :
         {"buttonGold", "buttonTroops", "buttonMorale", "buttonLands", "buttonBattle", "buttonNothing"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("buttonDone")) << "nothing considered yet";
    EXPECT_DOUBLE_EQ(ball.buttonGold->x(), GlobalVars::stageWC - 320);
    EXPECT_DOUBLE_EQ(ball.buttonGold->y(), GlobalVars::stageHC - 100);
    EXPECT_DOUBLE_EQ(ball.buttonNothing->x(), GlobalVars::stageWC + 320);
    EXPECT_DOUBLE_EQ(ball.buttonNothing->y(), GlobalVars::stageHC + 100);
    EXPECT_EQ(ball.landsString, "Province 4 and Province 6") << "two free, unimproved provinces by the draws";
    // This is the treasury after the favour, not the sum added: granting it takes 400 to 800,
    // where adding 800 would give 1200.
    EXPECT_EQ(ball.goldValue, 800);

    play(1000);
    EXPECT_GT(ball.captainPortraitFilter->alpha(), 0.1) << "still rippling half way through the fade";
    play(1000);
    EXPECT_GT(ball.captainPicture->alpha(), 0.99) << "the portrait has come through the ripple";
    // The path is relative to the working directory, where the folder may not exist yet; the call
    // does nothing when it does.
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(harness->screenshot("screenshots/crystal-ball-summons.png"));
}

// Takes each favour through considering, paying, granting and closing. All five rounds share one
// fixture, so whatever a grant changes has to be put back at the top of the loop.
TEST_F(CrystalBallPanelTest, EachFavourConsideredThenGranted) {
    struct Case {
        const char* button;
        // The gap between the two laurel counts is the price: 3 for battle and gold, 2 for lands
        // and troops, 1 for morale. Gold starts with 4 and keeps 1, which shows the price is
        // subtracted and the purse not simply emptied.
        int wish, laurels, laurelsAfter;
        const char* sound;
    };
    for (const Case& c :
         {Case{"buttonBattle", 1, 3, 0, "defendSword_1"}, Case{"buttonGold", 2, 4, 1, "goldcoins"},
          Case{"buttonLands", 3, 2, 0, "buttonClickHeavy2"}, Case{"buttonTroops", 4, 2, 0, "squadCheer"},
          Case{"buttonMorale", 5, 1, 0, "crowd_cheer2"}}) {
        SCOPED_TRACE(c.button);
        player->laurels = c.laurels;
        player->gold = 400;
        player->crewMorale = 40;
        player->islandsOwnedArray = {1};
        // Cleared so that the sum of the four kinds, checked after the grant, counts only the
        // soldiers who joined.
        player->troopsLight = player->troopsRanged = player->troopsHeavy = player->troopsCavalry = 0;
        player->currentCrew = 30;
        game->playerWizardInBattle = false;
        // The previous round's close set this to true, and the check before the fades end would
        // fail on the leftover.
        game->firstMetWizard = false;
        // The lands round hands provinces 4 and 5 to the player. Left that way, the pool would
        // hold one province for the troops and morale rounds, and their land draws would no longer
        // fit.
        for (int id = 4; id <= 6; ++id)
            game->oceanMap->islands[std::size_t(id)]->itemOwner = 0;
        ballHub->closes.clear();
        // wasPlayed looks at the whole list, so a sound from an earlier round could otherwise
        // satisfy a later one.
        sounds.played.clear();

        // Positions 0 and 1 choose provinces 4 and 5, the two whose owner is checked after the
        // grant.
        CrystalBallPanel& ball = summon(0, 1);
        play(1600);
        ASSERT_TRUE(press(c.button));
        EXPECT_EQ(ball.myWish, c.wish);
        const std::string priceLine =
            ball.wishCost == 1
                ? "\n\nThis will cost you 1 Golden Laurel."
                : "\n\nThis will cost you " + std::to_string(ball.wishCost) + " Golden Laurels.";
        EXPECT_TRUE(ball.speechShown.ends_with(priceLine)) << ball.speechShown;
        ASSERT_TRUE(shown("buttonDone"));
        // Queued only for troops, since no other favour reads it. A draw left over would stand
        // first in the queue and be taken for the next summons' prank roll, shifting every draw
        // behind it.
        if (c.wish == CrystalBallPanel::WISH_TROOPS) draws->push(drawFor(1, 1, 4)); // the kind that joins
        ASSERT_TRUE(press("buttonDone"));
        EXPECT_TRUE(ball.wishGranted);
        EXPECT_EQ(player->laurels, c.laurelsAfter);
        EXPECT_TRUE(sounds.wasPlayed("spellSound1"));
        EXPECT_TRUE(sounds.wasPlayed("lightningStrike"));
        EXPECT_TRUE(sounds.wasPlayed(c.sound));
        EXPECT_EQ(ball.laurelsShown, "Your favour is granted.");
        EXPECT_EQ(ball.speechShown, ball.grantedText);
        EXPECT_FALSE(shown("buttonGold")) << "one favour a summons";
        switch (c.wish) {
        case 1:
            EXPECT_TRUE(game->playerWizardInBattle);
            break;
        case 2:
            EXPECT_EQ(player->gold, 800);
            break;
        case 3:
            EXPECT_EQ(game->oceanMap->islands[4]->itemOwner, 1);
            EXPECT_EQ(game->oceanMap->islands[5]->itemOwner, 1);
            EXPECT_EQ(player->currentIsland->idNum, 5) << "the second province ends as his own";
            break;
        // Which kind joins depends on the draw, so the check adds up all four. The 25 is the
        // number the offer names for the same crew of 30.
        case 4:
            EXPECT_EQ(
                player->troopsLight + player->troopsRanged + player->troopsHeavy + player->troopsCavalry, 25);
            break;
        default:
            EXPECT_EQ(player->crewMorale, 99) << "morale at its top";
            EXPECT_EQ(ball.grantedText, CrystalBallTexts::moraleReply(1));
        }
        EXPECT_FALSE(game->summonWizard);

        // The close comes 3.5 s after Done is pressed. Here the clock stops 0.1 s short of it,
        // when the text has already faded but the hub has heard nothing, and firstMetWizard waits
        // for the close as well.
        play(3400);
        EXPECT_TRUE(ballHub->closes.empty()) << "the fades run first";
        EXPECT_FALSE(game->firstMetWizard);
        EXPECT_LT(ball.crystalBallTextImage->alpha(), 0.01) << "the text panel has faded";
        play(100);
        EXPECT_EQ(ballHub->closes, std::vector<bool>{false});
        EXPECT_TRUE(game->firstMetWizard);
        EXPECT_FALSE(keep->parent()) << "the panel has left the stage";
        // Has to stay last in the round, as ball refers to the panel being let go.
        keep.reset();
    }
}

// Two Laurels cover all three outcomes: gold at 3 is out of reach, morale at 1 leaves change, and
// troops at 2 cost exactly what he has, which still counts as affordable.
TEST_F(CrystalBallPanelTest, PriceLinesAndWhatCannotBeChosen) {
    player->laurels = 2;
    CrystalBallPanel& ball = summon();
    play(1600);
    ASSERT_TRUE(press("buttonGold"));
    EXPECT_TRUE(ball.speechShown.ends_with("\n\nYou cannot afford this. (Costs 3 Laurels.)"));
    EXPECT_FALSE(shown("buttonDone")) << "no way to grant what cannot be paid";
    // Choosing an affordable favour after an unaffordable one must bring Done back, so the button
    // follows the latest choice.
    ASSERT_TRUE(press("buttonMorale"));
    EXPECT_TRUE(ball.speechShown.ends_with("\n\nThis will cost you 1 Golden Laurel."));
    EXPECT_TRUE(shown("buttonDone")) << "any number of favours may be considered";
    ASSERT_TRUE(press("buttonTroops"));
    EXPECT_TRUE(ball.speechShown.ends_with("\n\nThis will cost you 2 Golden Laurels."));
    // Equality on the whole speech shows that each choice replaces the text of the one before it
    // and does not add to it.
    EXPECT_EQ(ball.speechShown,
              CrystalBallTexts::troopsOffer(25) + "\n\nThis will cost you 2 Golden Laurels.");
    EXPECT_EQ(player->laurels, 2) << "considering costs nothing";
}

TEST_F(CrystalBallPanelTest, FavoursThatCanDoNothingAreDimmed) {
    struct Case {
        const char* what;
        // Run after the values are reset in the loop, so each case spoils just one thing.
        std::function<void()> arrange;
        int wish;
    };
    for (const Case& c : {Case{"lands exhausted",
                               [this] {
                                   // Province 6 is still free after this. The favour gives two
                                   // provinces, so a pool of one already counts as exhausted.
                                   game->oceanMap->islands[4]->itemOwner = 2;
                                   game->oceanMap->islands[5]->itemOwner = 2;
                               },
                               CrystalBallPanel::WISH_LANDS},
                          Case{"empty treasury", [this] { player->gold = 0; }, CrystalBallPanel::WISH_GOLD},
                          Case{"army at its limit", [this] { player->currentCrew = player->maxCrew; },
                               CrystalBallPanel::WISH_TROOPS}}) {
        SCOPED_TRACE(c.what);
        player->gold = 400;
        player->currentCrew = 30;
        for (int id = 4; id <= 6; ++id)
            game->oceanMap->islands[std::size_t(id)]->itemOwner = 0;
        c.arrange();
        game->summonWizard = true;
        draws->push(drawFor(1, 1, 50));
        // Written out here and not left to summon(), which queues land draws every time. With
        // fewer than two provinces to give, the panel reads none, and the two extra draws would
        // upset the next round.
        if (c.wish != CrystalBallPanel::WISH_LANDS) draws->push({drawFor(0, 0, 2), drawFor(1, 0, 2)});
        CrystalBallPanel& ball = open(player);
        play(1600);
        EXPECT_TRUE(ball.favourDimmed(c.wish));
        const char* button = c.wish == CrystalBallPanel::WISH_LANDS  ? "buttonLands"
                             : c.wish == CrystalBallPanel::WISH_GOLD ? "buttonGold"
                                                                     : "buttonTroops";
        // The click itself is reported as delivered, so it is the panel that has to ignore it.
        ASSERT_TRUE(press(button));
        EXPECT_EQ(ball.myWish, CrystalBallPanel::WISH_NONE) << "a dimmed favour ignores the press";
        EXPECT_FALSE(shown("buttonDone"));
        // Done was never pressed, so endCrystalBallPanel has not run and the panel must be
        // disposed of by hand before the next round opens one.
        ball.killMe();
        keep.reset();
    }
}

TEST_F(CrystalBallPanelTest, WishingForNothingWarnsAndTheNextSummonsIsRefused) {
    CrystalBallPanel& ball = summon();
    play(1600);
    ASSERT_TRUE(press("buttonNothing"));
    // The warning is recorded at the press, not when the ball closes.
    EXPECT_EQ(game->crystalBallWarnings, 2);
    EXPECT_TRUE(sounds.wasPlayed("spellSound3"));
    EXPECT_EQ(ball.speechShown, CrystalBallTexts::warning(1));
    EXPECT_FALSE(ball.laurelsBoxShown) << "the warning is pending from now";
    EXPECT_FALSE(shown("buttonGold"));
    // One frame past the 3.5 s that a close takes after the last press.
    play(3501);
    EXPECT_EQ(ballHub->closes, std::vector<bool>{false});
    EXPECT_TRUE(game->firstMetWizard);
    keep.reset();

    // The next summons meets the refusal, by alignment.
    struct Case {
        int alignment;
        const char* button;
    };
    for (const Case& c : {Case{1, "Until then."}, Case{2, "So be it."}, Case{3, "Your mistake!"}}) {
        SCOPED_TRACE(c.alignment);
        player->alignmentNum = c.alignment;
        // Set by hand in each round, so a refusal does not depend on what the round before left in
        // the counter.
        game->crystalBallWarnings = 1;
        ballHub->closes.clear();
        CrystalBallPanel& refused = summon();
        play(1600);
        EXPECT_EQ(refused.speechShown, CrystalBallTexts::refusalGreeting(c.alignment, "Sir Aldric"));
        EXPECT_FALSE(refused.laurelsBoxShown);
        EXPECT_FALSE(shown("buttonGold")) << "no favour is offered";
        ASSERT_TRUE(refused.buttonDone);
        EXPECT_DOUBLE_EQ(refused.buttonDone->y(), GlobalVars::stageH - 60);
        ASSERT_TRUE(press("buttonDone"));
        EXPECT_EQ(refused.speechShown, CrystalBallTexts::refusalReply(c.alignment));
        // Still the purse from SetUp: neither the warning nor a refusal takes a Laurel.
        EXPECT_EQ(player->laurels, 5);
        play(3501);
        EXPECT_EQ(ballHub->closes, std::vector<bool>{false}) << "the turn still passes";
        keep.reset();
    }
}

TEST_F(CrystalBallPanelTest, APrankCallIsTheCallersOwnAndCostsNothing) {
    game->summonWizard = true;
    player->alignmentNum = 3;
    // The first draw is 49.5 / 50 = 0.99, which rolls 50 out of 50 and makes the summons a prank.
    // The second is 4.5 / 9 = 0.5, which picks caller 7 out of 3 to 11.
    draws->push({drawFor(50, 1, 50), drawFor(7, 3, 11)});
    CrystalBallPanel& ball = open(player);
    EXPECT_EQ(ball.easterEgg, 7);
    EXPECT_TRUE(ball.landPrizePool.empty()) << "no favours to prepare";
    // An empty script proves that the prank path reads these two draws and asks for no provinces.
    EXPECT_EQ(draws->remaining(), 0u);
    play(1600);
    // Caller 7 is found at index 8 of the name and title tables. The player's alignment of 3 plays
    // no part in the choice.
    EXPECT_EQ(ball.headingShown, tomeOfKnowledge::wizardNames[8]);
    EXPECT_EQ(ball.subheadingShown, tomeOfKnowledge::wizardTitles[8]);
    EXPECT_EQ(ball.speechShown, CrystalBallTexts::prankSpeech(7));
    EXPECT_EQ(ball.laurelsShown, "Nothing quite like a good prank call to liven things up!");
    ASSERT_TRUE(ball.buttonDone);
    EXPECT_FALSE(shown("buttonGold"));
    ASSERT_TRUE(press("buttonDone"));
    EXPECT_EQ(ball.speechShown, CrystalBallTexts::prankHangUp(7));
    play(3501);
    EXPECT_EQ(ballHub->closes, std::vector<bool>{false});
    EXPECT_EQ(player->laurels, 5);
    EXPECT_TRUE(game->firstMetWizard);
}

// A campaign chapter and mission turn the summons into a story meeting, which has one button,
// offers no favour and closes on the press itself.
TEST_F(CrystalBallPanelTest, TheStoryMeetingsEndAtOnce) {
    GlobalVars::saveGameObject->gameMode = GameModes::CAMPAIGN;
    game->currentQuestObject = std::make_shared<QuestObject>();
    struct Case {
        int chapter, mission, laurels;
        const char* button;
        bool wizardInBattle;
    };
    // Chapter 5 runs twice because its speech names the Laurels the player holds: 1 needs the
    // singular and 4 the plural.
    for (const Case& c : {Case{1, 3, 5, "I thank you!", false}, Case{5, 2, 1, "Meddling wizard.", true},
                          Case{5, 2, 4, "Meddling wizard.", true}}) {
        SCOPED_TRACE(c.chapter);
        game->currentQuestObject->cNum = c.chapter;
        game->currentMission = c.mission;
        player->laurels = c.laurels;
        // The chapter 5 meeting sets this, so without the reset its second round would pass on the
        // first one's result.
        game->playerWizardInBattle = false;
        game->crystalBallWarnings = 1; // a meeting is never refused
        ballHub->closes.clear();
        game->summonWizard = true;
        // Only the two land draws are queued. A prank draw in front of them would be read as the
        // first province.
        draws->push({drawFor(0, 0, 2), drawFor(1, 0, 2)}); // no prank draw in a meeting
        CrystalBallPanel& ball = open(player);
        play(1600);
        EXPECT_TRUE(ball.storyMeeting());
        EXPECT_EQ(ball.speechShown, c.chapter == 1 ? CrystalBallTexts::firstMeetingSpeech()
                                                   : CrystalBallTexts::secondMeetingSpeech(c.laurels));
        ASSERT_TRUE(ball.buttonDone);
        ASSERT_TRUE(press("buttonDone"));
        // The clock is not played between the press and this check, so the close has to happen
        // inside the press.
        EXPECT_EQ(ballHub->closes, std::vector<bool>{false}) << "no fades, no wait";
        EXPECT_EQ(game->playerWizardInBattle, c.wizardInBattle);
        EXPECT_EQ(player->laurels, c.laurels) << "no Laurels are taken";
        EXPECT_TRUE(game->firstMetWizard);
        keep.reset();
    }
    // The space before the 1 and the comma after Laurel rule out both a longer number and the
    // plural.
    EXPECT_NE(CrystalBallTexts::secondMeetingSpeech(1).find(" 1 Golden Laurel,"), std::string::npos);
}

// Whoever the ball is opened for is the fallen leader. How the notice ends depends on whether that
// is the player and on how many leaders are still standing.
TEST_F(CrystalBallPanelTest, TheFallenLeaderNoticeAndItsThreeEnds) {
    struct Case {
        const char* what;
        bool playerFell;
        int eliminatedOthers, mode;
        // Expected calls to the hub. In the campaign case the list stays empty, because the
        // mission is ended in place of a close.
        std::vector<bool> closes;
        bool questFailed;
    };
    for (const Case& c :
         {Case{"another leader falls", false, 0, GameModes::CONQUER_THE_REALM, {false}, false},
          Case{"only one is left", false, 1, GameModes::CONQUER_THE_REALM, {true}, false},
          Case{"the player falls in the campaign", true, 0, GameModes::CAMPAIGN, {}, true}}) {
        SCOPED_TRACE(c.what);
        GlobalVars::saveGameObject->gameMode = c.mode;
        game->crystalBallWarnings = 2; // a pending warning changes nothing here
        game->summonWizard = false;
        // The flags are wiped first, as each round leaves its own leaders eliminated.
        for (auto& leader : game->captainsArray)
            if (leader) leader->eliminated = false;
        enemy->eliminated = !c.playerFell;
        player->eliminated = c.playerFell;
        // With the enemy also out, the player is the only one of the three left, and that is what
        // turns the close's flag to true.
        if (c.eliminatedOthers) game->captainsArray[2]->eliminated = true;
        ballHub->closes.clear();
        game->questEnds.clear();
        sounds.played.clear();
        auto fallen = c.playerFell ? player : enemy;
        CrystalBallPanel& ball = open(fallen);
        EXPECT_TRUE(sounds.wasPlayed("flashFrameHeavy"));
        play(1001);
        EXPECT_TRUE(sounds.wasPlayed("lastGasp"));
        EXPECT_EQ(ball.headingShown, c.playerFell ? "You are vanquished!" : "Crusader vanquished");
        EXPECT_EQ(ball.subheadingShown, "The " + fallen->characterTitle + " have been eliminated.");
        // The trailing space belongs to the sentence the panel builds, so the comparison needs it.
        EXPECT_EQ(ball.speechShown, "With his stronghold in ruins, " + fallen->leaderName +
                                        " will take no further part in this crusade. ");
        EXPECT_FALSE(ball.laurelsBoxShown);
        play(500);
        ASSERT_TRUE(ball.buttonDone);
        EXPECT_EQ(ball.buttonDone->name(), "buttonDone");
        ASSERT_TRUE(press("buttonDone"));
        // No time is played after the press: unlike a granted favour, the notice closes without
        // fades.
        EXPECT_EQ(ballHub->closes, c.closes);
        EXPECT_EQ(game->questEnds.size(), c.questFailed ? 1u : 0u);
        if (c.questFailed) {
            EXPECT_EQ(game->questEnds[0], "Your home stronghold has fallen!");
        }
        // The panel leaves the stage in all three cases, including the one where the hub is not
        // asked to close it.
        EXPECT_FALSE(keep->parent());
        keep.reset();
    }
}

TEST_F(CrystalBallPanelTest, TheNoticeFadesOnItsOwnClockAndDiesWithItsTimers) {
    enemy->eliminated = true;
    CrystalBallPanel& ball = open(enemy);
    play(4001);
    EXPECT_TRUE(sounds.wasPlayed("DeathTheme"));
    play(3000);
    EXPECT_NEAR(ball.captainPicture->alpha(), 1, 0.01);
    // At 7 s the portrait is fully in while its rippling copy is at half strength, so the two run
    // on separate fades.
    EXPECT_NEAR(ball.captainPortraitFilter->alpha(), 0.5, 0.01);
    play(1000);
    // The clock now reads 11.5 s, which is 3.5 s into the 7 s fade, or half way. An alpha near 0.5
    // passes the 0.6 limit with some room.
    play(3500);
    EXPECT_LT(ball.captainPicture->alpha(), 0.6) << "fading out over 7 s from 8 s";

    // Taken off the stage by its host mid-way, it stops everything.
    CrystalBallPanel& again = open(enemy);
    // Neither Done nor killMe is used, so leaving the stage must be enough to stop the timers. The
    // panel itself stays alive through keep and can still be inspected.
    keep->removeFromParent(false);
    // Well past the 1 s at which the text would have appeared.
    play(3000);
    EXPECT_FALSE(again.crystalBallTextImage) << "the text timer died with the panel";
    EXPECT_EQ(again.numChildren(), 0);
}
