/*
 * Drives the adventure panel through a fixture that records sounds, scripts random draws and steps
 * time by hand. A test opens an adventure by number, plays milliseconds until the buttons are up,
 * clicks them by name, then reads the scroll, the leader's numbers and the count of ended rounds.
 * The outcome tests skip the clicks: they put their own outcome on a panel and answer it directly.
 * The scripted draws must be in place before the step that consumes them, and the sound recorder
 * keeps its lists for the whole test unless they are cleared.
 */
#include "com/game/panels/AdventurePanel.h"

#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/GameModes.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/misc/Sky.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/PanelHostFixture.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfAdventures.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/MusicManager.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"

using panelhost::PanelHostFixture;

namespace {

// Gives a draw between 0 and 1 that lands in the middle of the wanted value's slot, so rounding
// cannot tip it into a neighbour. For 4 in 1 to 9 it is 3.5 / 9, about 0.389; scaled by 9 that is
// 3.5, cut to 3, plus 1 is 4. The value must lie within lo and hi, or the draw leaves the 0 to 1
// range.
double drawFor(int value, int lo, int hi) {
    return (value - lo + 0.5) / (hi - lo + 1);
}

// The sound manager that also notes the themes faded out.
class FadeRecorder : public SoundRecorder {
public:
    // Ids in the order they were faded. The override does not call the base method, so a fade is
    // noted here and nowhere else.
    std::vector<std::string> faded;
    void fadeOutSound(const std::string& id, double, int) override { faded.push_back(id); }
};

// The panel with its outcome step open to the tests.
class ProbePanel : public AdventurePanel {
public:
    using AdventurePanel::AdventurePanel;
    using AdventurePanel::applyOutcome;
};

// Opens the panel in a known game: level 3, 1000 gold, morale 50 and 20 light troops. The expected
// numbers in the tests are worked out from these, so a change in SetUp shifts them.
class AdventurePanelTest : public PanelHostFixture {
protected:
    // Made once per test object, not in SetUp. A test that runs SetUp again keeps the sounds
    // already recorded and must clear them itself.
    std::shared_ptr<FadeRecorder> rec = std::make_shared<FadeRecorder>();
    // Holds the scripted draws in force. Empty while a test leaves the random stream as the
    // fixture has it.
    std::unique_ptr<RandomStreams::Override> guard;

    // The leader's numbers come after the rebuild, so that nothing it sets up can overwrite them.
    void SetUp() override {
        PanelHostFixture::SetUp();
        GlobalVars::gameSounds = rec;
        GlobalVars::musicManager = std::make_shared<MusicManager>();
        // The panel fades whatever theme is current, so one must be named here for the fade to be
        // seen.
        GlobalVars::musicManager->currentTheme = MusicManager::THEME_OVERWORLD_THEME;
        GlobalVars::musicOn = true;
        GlobalVars::saveGameObject->gameMode = GameModes::CONQUER_THE_REALM;
        rebuild(GamePhases::SAIL);
        player->gold = 1000;
        player->characterLevel = 3;
        player->crewMorale = 50;
        player->troopsLight = 20;
        player->troopsRanged = player->troopsHeavy = player->troopsCavalry = player->troopsColossus = 0;
        // The crew total is derived from the troops, so it is recounted after they change. It
        // includes the leader: 20 light troops make a crew of 21.
        player->countCrew(true);
        game->playerTurn = true;
    }
    // The override goes first, while the game it served still stands. The battle music timer is
    // global and would otherwise outlive the test.
    void TearDown() override {
        guard.reset();
        GlobalVars::battleMusicTimeout.cancel();
        PanelHostFixture::TearDown();
    }
    void script(std::initializer_list<double> draws) {
        // Assigning straight over the old override would build the new one first and destroy the
        // old one afterwards. Emptying the pointer first keeps the two from overlapping.
        guard.reset();
        guard = std::make_unique<RandomStreams::Override>(std::make_shared<ScriptedRandomSource>(draws));
    }
    // The caller's shared pointer keeps the panel alive after the host lets go of it, which is how
    // tests can still ask a closed panel whether it was killed. A panel that closes itself while
    // opening would come back as null.
    std::shared_ptr<AdventurePanel> open(int number) {
        panels->showAdventurePanel(number);
        return panels->adventurePanel;
    }
    // Gives "" when there is no scroll, so an empty result can mean either a missing scroll or an
    // empty field.
    static std::string text(const AdventurePanel& p, const std::string& field) {
        return p.adventureScrollMC ? p.adventureScrollMC->textOf(field) : "";
    }
    // The result line in a place, or "" while the place is hidden.
    static std::string line(const AdventurePanel& p, const char* place) {
        const platform::Clip* l = p.adventureScrollMC ? p.adventureScrollMC->part(place) : nullptr;
        return l && l->visible() ? l->textOf("textString") : "";
    }
    // Frames count from 1, so 0 is free to mean a hidden or absent line. Unlike the two readers
    // above, it needs the scroll to exist.
    static int look(const AdventurePanel& p, const char* place) {
        const platform::Clip* l = p.adventureScrollMC->part(place);
        return l && l->visible() ? l->currentFrame() : 0;
    }
    // Searches the whole display by name, so it also tells that a button has gone after its panel
    // closed.
    bool shown(const char* name) { return harness->find(name) != nullptr; }
};

} // namespace

// Checks the art the panel relies on by name and frame number. The popup kinds serve directly as
// frame numbers, so the line clip must have a frame for each kind used here, and its text field
// must be present on each of those frames.
TEST_F(AdventurePanelTest, TheArtHoldsBothScrollsTheirFieldsFiveLooksAndEightPictures) {
    for (const char* name : {AdventurePanel::CLIP, "adventurebg"})
        EXPECT_EQ(platform::AssetLibrary::resolve(name), platform::Clip::Source::Art) << name;
    // Works on a bare scroll without a panel, so a failure here points at the art and not at the
    // panel's logic.
    auto scroll = platform::AssetLibrary::create(AdventurePanel::CLIP);
    EXPECT_EQ(scroll->totalFrames(), 2);
    for (int f : {1, 2}) {
        scroll->gotoAndStop(f);
        EXPECT_NE(scroll->text("headingText"), nullptr) << f;
        EXPECT_NE(scroll->text("mainText"), nullptr) << f;
        // An assertion and not an expectation, because the next line dereferences the part.
        ASSERT_NE(scroll->part("adventurebg"), nullptr) << f;
        EXPECT_EQ(scroll->part("adventurebg")->totalFrames(), 8);
        for (const char* place : {"popup1", "popup2"}) {
            platform::Clip* l = scroll->part(place);
            ASSERT_NE(l, nullptr) << place;
            for (int kind : {PopupTypes::NORMAL, PopupTypes::GOLD, PopupTypes::MORALE, PopupTypes::LOST_CREW,
                             PopupTypes::GAIN_CREW}) {
                l->gotoAndStop(kind);
                EXPECT_EQ(l->currentFrame(), kind) << place;
                EXPECT_NE(l->text("textString"), nullptr) << place << " look " << kind;
            }
        }
    }
}

// Follows one adventure from story to answer to outcome to close. The clock matters: 249 + 500
// leaves it at 749 ms, one short of the choices, and the next millisecond brings them.
TEST_F(AdventurePanelTest, ATwoChoiceAdventureTellsOffersChoosesAndCloses) {
    auto p = open(100);
    ASSERT_TRUE(p);
    EXPECT_TRUE(GlobalVars::gamePaused);
    EXPECT_FALSE(panels->overworldButtonsPanel->visible()) << "the command bar is hidden";
    EXPECT_EQ(rec->faded, (std::vector<std::string>{MusicManager::THEME_OVERWORLD_THEME}))
        << "map music fades";
    EXPECT_EQ(p->advNum, 100);
    EXPECT_EQ(p->buttonPhase, AdventurePanel::PHASE_PRIMARY);
    EXPECT_EQ(p->advObj.factionNumber, player->characterNum) << "read for the acting leader";
    EXPECT_EQ(text(*p, "headingText"), p->advObj.eventName);
    EXPECT_EQ(text(*p, "mainText"), p->advObj.eventDesc);
    EXPECT_EQ(p->adventureScrollMC->currentFrame(), AdventurePanel::PLAIN_SCROLL);
    // The story pictures are drawn at random, so only the range can be checked, and then that the
    // scroll shows the frame drawn.
    EXPECT_GE(p->bgFrame, 1);
    EXPECT_LE(p->bgFrame, 7);
    EXPECT_EQ(p->adventureScrollMC->part("adventurebg")->currentFrame(), p->bgFrame);
    EXPECT_EQ(rec->played, (std::vector<std::string>{"ButtonSpecial5"}));
    EXPECT_EQ(line(*p, "popup1"), "");
    ASSERT_TRUE(p->sky);
    EXPECT_EQ(p->getChildIndex(p->sky.get()), 0) << "the sky lies behind the scroll";
    EXPECT_TRUE((TexturePack::getTexturePack(AdventurePanel::SECTION, AdventurePanel::SEQUENCE) != nullptr));

    play(249);
    EXPECT_DOUBLE_EQ(p->sky->alpha(), 0) << "the sky waits a quarter second";
    play(500);
    EXPECT_FALSE(shown("buttonOptionA")) << "the choices wait 750 ms";
    play(1);
    ASSERT_TRUE(shown("buttonOptionA"));
    ASSERT_TRUE(shown("buttonOptionB"));

    EXPECT_LT(p->buttonOptionA->y(), p->buttonOptionB->y()) << "A above B";
    play(10);
    // The fade starts at 250 ms and takes 500, so it is complete at 750; the clock now stands at
    // 760.
    EXPECT_DOUBLE_EQ(p->sky->alpha(), 1) << "faded in over half a second";

    const int goldBefore = player->gold;
    play(200);
    ASSERT_TRUE(harness->clickButton("buttonOptionB"));
    EXPECT_EQ(rec->playedAtStopAll, 2)
        << "every sound stops at the answer, after the story's and the click's";
    EXPECT_EQ(p->buttonPhase, AdventurePanel::PHASE_SECONDARY);
    EXPECT_FALSE(p->buttonOptionA);
    EXPECT_EQ(text(*p, "mainText"), p->advObj.resultB->text) << "the outcome replaces the story";
    EXPECT_EQ(player->gold, goldBefore);
    // Morale starts at 50 and this answer costs 30.
    EXPECT_EQ(player->crewMorale, 20);
    EXPECT_EQ(line(*p, "popup1"), "Morale decreased by 30.");
    EXPECT_EQ(rec->played.back(), "Failure");
    play(748); // the release came a frame before the click returned
    EXPECT_FALSE(shown("buttonDone"));
    play(1);
    ASSERT_TRUE(shown("buttonDone"));

    EXPECT_EQ(p->buttonDone->y(), AdventurePanel::BUTTON_A_Y) << "where the choices stood";

    play(200);
    ASSERT_TRUE(harness->clickButton("buttonDone"));
    // Closing clears the host's pointer, kills the panel, ends the round once, lifts the pause and
    // releases the texture pack. The local pointer still holds the object for the checks that
    // follow.
    EXPECT_FALSE(panels->adventurePanel);
    EXPECT_TRUE(p->killed());
    EXPECT_EQ(game->roundEnds, 1) << "the turn ends";
    EXPECT_FALSE(GlobalVars::gamePaused);
    EXPECT_FALSE((TexturePack::getTexturePack(AdventurePanel::SECTION, AdventurePanel::SEQUENCE) != nullptr));
    EXPECT_FALSE(p->parent());
}

// With nothing to choose, the outcome is applied while the panel opens, so the draw must be
// scripted before that call. The story text stays, since there is no separate answer text to
// replace it, and only the Done button waits for the timer.
TEST_F(AdventurePanelTest, AOneOutcomeAdventureShowsItsStoryAndLinesAtOnceAndDoneLater) {
    script({drawFor(4, 1, 9)}); // the gold bonus
    auto p = open(101);         // +100 gold, +25 morale
    ASSERT_TRUE(p);
    EXPECT_EQ(p->buttonPhase, AdventurePanel::PHASE_SECONDARY);
    EXPECT_FALSE(rec->wasPlayed("ButtonSpecial5"));
    EXPECT_EQ(rec->played, (std::vector<std::string>{"Victory2"}));
    // Both result sounds are stopped before the new one plays, so two results cannot overlap.
    EXPECT_EQ(rec->stopped, (std::vector<std::string>{"Victory2", "Failure"}));
    EXPECT_EQ(text(*p, "mainText"), p->advObj.eventDesc);
    EXPECT_EQ(line(*p, "popup1"), "You gained 140 gold.") << "100 and 12 a level for 3 levels and 4";
    EXPECT_EQ(line(*p, "popup2"), "Morale increased by 25.");
    EXPECT_EQ(player->gold, 1140);
    EXPECT_EQ(player->crewMorale, 75);
    play(749);
    EXPECT_FALSE(shown("buttonDone"));
    EXPECT_FALSE(shown("buttonOptionA"));
    play(1);
    EXPECT_TRUE(shown("buttonDone"));
}

// Runs each outcome through the same answer and checks lines, looks, sound and the changed
// numbers. Effects are applied in the order gold, morale, soldiers, then delay or special event;
// the first line stays above and the last one written ends up below.
TEST_F(AdventurePanelTest, OutcomesApplyInOrderAndWriteTheFirstAndLastLines) {
    // Made before the table because one expected line is built from its title. The cases share it,
    // so the case that delays it resets its delay first.
    auto enemyLeader = std::make_shared<SailorObject>(2, CharacterTypes::CAPTAIN);
    struct Case {
        const char* why;
        // Gold, soldiers and morale come first, then the text, the turns of delay and the special
        // event. Trailing values left out keep their defaults.
        AdventureOutcome outcome;
        std::function<void()> setUp;
        // In the order the outcome takes them: the gold bonus comes before the draws for soldiers.
        std::vector<double> draws;
        std::string upper, lower;
        // Popup kinds as frame numbers, with 0 where the line stays hidden.
        int upperLook, lowerLook;
        // One loss is enough to make the whole outcome bad, even beside a gain. A delay alone, or
        // a loss of soldiers when there are none to lose, leaves it good.
        bool good;
        std::function<void()> check;
    };
    const auto none = [] {};
    // A gold gain adds 12 per level and a draw from 1 to 9. At level 3, 300 with a draw of 9 gives
    // 300 + 36 + 9 = 345, and 40 with a draw of 1 gives 77. A loss is taken as it stands.
    const std::vector<Case> cases{
        {"a gold gain with the level bonus",
         {300, 0, 0},
         none,
         {drawFor(9, 1, 9)},
         "You gained 345 gold.",
         "",
         PopupTypes::GOLD,
         0,
         true,
         [&] { EXPECT_EQ(player->gold, 1345); }},
        {"a gold loss has no bonus",
         {-50, 0, 0},
         none,
         {},
         "You lost 50 gold.",
         "",
         PopupTypes::GOLD,
         0,
         false,
         [&] { EXPECT_EQ(player->gold, 950); }},
        {"a loss beyond the purse empties it",
         {-500, 0, 0},
         [&] { player->gold = 120; },
         {},
         "You lost 500 gold.",
         "",
         PopupTypes::GOLD,
         0,
         false,
         [&] { EXPECT_EQ(player->gold, 0); }},
        {"gold, morale and soldiers: gold above, soldiers below",
         {40, 3, 10},
         none,
         {drawFor(1, 1, 9), 0.3},
         "You gained 77 gold.",
         "3 soldiers join the army.",
         PopupTypes::GOLD,
         PopupTypes::GAIN_CREW,
         true,
         [&] {
             // Morale goes from 50 to 60 although its line is not seen: the soldiers' line has
             // replaced it below. The crew is 20 + 3 and the leader, 24.
             EXPECT_EQ(player->crewMorale, 60);
             EXPECT_EQ(player->currentCrew, 24);
         }},
        {"leader 10 writes his own morale line and keeps his morale",
         {0, 0, -20},
         [&] {
             // The outcome falls on the leader whose turn it is, not on the player, so the current
             // leader is swapped. He starts at 100 morale and must still have it.
             game->currentCaptainObject = std::make_shared<SailorObject>(10, CharacterTypes::CAPTAIN);
             game->currentCaptainObject->countCrew(true);
         },
         {},
         AdventurePanel::UNDEAD_MORALE_LINE,
         "",
         PopupTypes::NORMAL,
         0,
         false,
         [&] { EXPECT_EQ(game->currentCaptainObject->crewMorale, 100); }},
        {"morale gain and a loss of soldiers named as really lost",
         {0, -10, 15},
         [&] {
             // Ten are to be lost but only three are there, so the line must name three and the
             // count must stop at 0.
             player->troopsLight = 3;
             player->countCrew(true);
         },
         {0.3},
         "Morale increased by 15.",
         "3 soldiers were lost.",
         PopupTypes::MORALE,
         PopupTypes::LOST_CREW,
         false,
         [&] { EXPECT_EQ(player->troopsLight, 0); }},
        {"a leader alone loses nobody and the outcome stays good",
         {0, -5, 0},
         [&] {
             // Without troops the crew is 1, the leader himself, and he is not counted among the
             // losses.
             player->troopsLight = 0;
             player->countCrew(true);
         },
         {},
         "You are all alone now, your campaign army is but a memory.",
         "",
         PopupTypes::LOST_CREW,
         0,
         true,
         [&] { EXPECT_EQ(player->currentCrew, 1); }},
        {"alone with a colossus",
         {0, -5, 0},
         [&] {
             // The colossus is not taken by a loss of soldiers, so with no other troops it changes
             // the wording and survives.
             player->troopsLight = 0;
             player->troopsColossus = 1;
             player->countCrew(true);
         },
         {},
         "Of your once great campaign army, only you and your colossus remain.",
         "",
         PopupTypes::LOST_CREW,
         0,
         true,
         [&] { EXPECT_EQ(player->troopsColossus, 1); }},
        {"a gain with no room",
         {0, 10, 0},
         [&] {
             // With the leader the crew is 96, and the limit is 100. Four of the ten get in, while
             // the line still speaks of all ten.
             player->troopsLight = 95;
             player->countCrew(true);
         },
         {0.3},
         "10 soldiers tried to join the army, but there was no more room.",
         "",
         PopupTypes::GAIN_CREW,
         0,
         true,
         [&] { EXPECT_EQ(player->currentCrew, 100) << "what fits still joins"; }},
        {"a delay of one turn",
         {0, 0, 0, "", 1},
         none,
         {},
         "You have been delayed for one turn!",
         "",
         PopupTypes::NORMAL,
         0,
         true,
         [&] { EXPECT_EQ(player->turnDelay, 1); }},
        {"a delay of two turns after a morale loss",
         {0, 0, -10, "", 2},
         none,
         {},
         "Morale decreased by 10.",
         "You have been delayed for 2 turns!",
         PopupTypes::MORALE,
         PopupTypes::NORMAL,
         false,
         [&] { EXPECT_EQ(player->turnDelay, 2); }},
        {"a knight",
         {250, 1, 0, "", 0, SpecialEvents::KNIGHT},
         none,
         {drawFor(1, 1, 9), 0.3},
         "You gained 287 gold.",
         "A cavalry troop has joined your army.",
         PopupTypes::GOLD,
         PopupTypes::NORMAL,
         true,
         [&] { EXPECT_EQ(player->troopsCavalry, 1); }},
        {"a catapult, held at three",
         {0, 0, 0, "", 0, SpecialEvents::CATAPULT},
         [&] { player->catapults = 3; },
         {},
         "You gained a catapult!",
         "",
         PopupTypes::NORMAL,
         0,
         true,
         [&] { EXPECT_EQ(player->catapults, 3); }},
        {"a catapult joins",
         {0, 0, 0, "", 0, SpecialEvents::CATAPULT},
         [&] { player->catapults = 1; },
         {},
         "You gained a catapult!",
         "",
         PopupTypes::NORMAL,
         0,
         true,
         [&] { EXPECT_EQ(player->catapults, 2); }},
        {"an enemy delayed",
         {0, 0, 0, "", 0, SpecialEvents::ENEMY_DELAYED},
         [&] {
             // The enemy is found among the leaders in play by his own list of enemies, which must
             // hold the player's number. The draw of 3 from 2 to 3 is the length of the delay.
             game->captainsArray = {player, enemyLeader};
             enemyLeader->turnDelay = 0;
             enemyLeader->enemiesArray = {player->characterNum};
         },
         {drawFor(3, 2, 3)},
         "The " + enemyLeader->characterTitle + " are delayed for 3 turns!",
         "",
         PopupTypes::NORMAL,
         0,
         true,
         [&] { EXPECT_EQ(enemyLeader->turnDelay, 3); }},
        {"no enemy to delay",
         {0, 0, 0, "", 0, SpecialEvents::ENEMY_DELAYED},
         [&] { game->captainsArray = {player}; },
         {drawFor(2, 2, 3)},
         AdventurePanel::NO_ENEMY_LINE,
         "",
         PopupTypes::NORMAL,
         0,
         true,
         [&] { EXPECT_EQ(player->turnDelay, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The test framework has already set the fixture up once and will tear it down once more
        // after the loop. Both methods must therefore bear being run repeatedly.
        SetUp();
        // Adventure 100 offers two choices, so opening it applies nothing and the case can still
        // arrange the leader before the answer.
        auto p = std::make_shared<ProbePanel>(100);
        panels->adventurePanel = p;
        panels->addChild(p);
        c.setUp();
        auto source = std::make_shared<ScriptedRandomSource>();
        for (double d : c.draws)
            source->push(d);
        guard.reset();
        // Installed only after the panel is built, so that draws made while opening cannot use up
        // the case's script.
        guard = std::make_unique<RandomStreams::Override>(source);
        // Drops the sounds of opening and of earlier cases. The last sound read below must then
        // come from this answer.
        rec->played.clear();
        // Answer 1 takes the first result, so replacing that one puts the case's outcome through
        // the panel's normal path.
        p->advObj.resultA = c.outcome;
        p->answerSelected(1);
        // This also shows that a length of delay is drawn even when there is no enemy to receive
        // it.
        EXPECT_EQ(source->remaining(), 0u) << "every scripted draw taken";
        EXPECT_EQ(line(*p, "popup1"), c.upper);
        EXPECT_EQ(line(*p, "popup2"), c.lower);
        EXPECT_EQ(look(*p, "popup1"), c.upperLook);
        EXPECT_EQ(look(*p, "popup2"), c.lowerLook);
        EXPECT_EQ(p->outcomeGood, c.good);
        EXPECT_EQ(rec->played.back(), c.good ? "Victory2" : "Failure");
        c.check();
        guard.reset();
        // The panel goes before the fixture it hangs in is torn down.
        p->killMe();
        TearDown();
    }
}

// There are only two places, so the third line overwrites the second, text and look together.
// "two" is lost.
TEST_F(AdventurePanelTest, ThreeLinesLeaveTheFirstAboveAndTheLastBelow) {
    auto p = std::make_shared<ProbePanel>(100);
    panels->addChild(p);
    // A fresh scroll starts with both places unused, so these three calls alone decide what they
    // show.
    p->adventureScrollMC = platform::AssetLibrary::create(AdventurePanel::CLIP);
    p->addPopupText("one", PopupTypes::GOLD);
    p->addPopupText("two", PopupTypes::MORALE);
    p->addPopupText("three", PopupTypes::NORMAL);
    EXPECT_EQ(line(*p, "popup1"), "one");
    EXPECT_EQ(line(*p, "popup2"), "three");
    EXPECT_EQ(look(*p, "popup2"), PopupTypes::NORMAL);
    p->killMe();
}

// With music off the panel neither plays nor stops a result sound. With music on, declining the
// invitation is still silent, because it carries no result to celebrate or regret.
TEST_F(AdventurePanelTest, TheResultSoundNeedsMusicOnAndNeverPlaysForTheInvitation) {
    GlobalVars::musicOn = false;
    auto p = open(101);
    EXPECT_FALSE(rec->wasPlayed("Victory2"));
    EXPECT_TRUE(rec->stopped.empty());
    panels->hideAdventurePanel();
    GlobalVars::musicOn = true;
    rec->played.clear();
    p = open(99);
    play(800);
    ASSERT_TRUE(harness->clickButton("buttonOptionB"));
    EXPECT_FALSE(rec->wasPlayed("Victory2"));
    EXPECT_FALSE(rec->wasPlayed("Failure"));
}

// Closes the panel at 500 ms, while the 750 ms button timer is still pending. The further 1000 ms
// run past its due time, so a timer left running would add buttons to a killed panel.
TEST_F(AdventurePanelTest, TearingDownCancelsTheButtonTimer) {
    auto p = open(100);
    play(500);
    panels->hideAdventurePanel();
    EXPECT_TRUE(p->killed());
    EXPECT_FALSE(p->t1.active());
    play(1000);
    EXPECT_FALSE(p->buttonOptionA);
    EXPECT_FALSE(shown("buttonOptionA"));
    EXPECT_EQ(p->numChildren(), 0);
}

// Number 0 asks for a random adventure from 100 to 205, both included. The draws are 0.5 / 106 and
// 105.5 / 106, the middle of the first and last slots; 205 twice in a row shows that a number
// already told is not excluded.
TEST_F(AdventurePanelTest, ARandomDrawCoversBothEndsAndMayRepeat) {
    for (int wanted : {100, 205, 205}) {
        // The first draw picks the number. The rest are there for an outcome applied on opening
        // and need not all be used, so nothing checks the remainder.
        script({drawFor(wanted, 100, 205), drawFor(1, 1, 9), 0.3, 0.3, 0.3, 0.3});
        auto p = std::make_shared<AdventurePanel>(0);
        panels->adventurePanel = p;
        panels->addChild(p);
        EXPECT_EQ(p->advNum, wanted);
        EXPECT_EQ(p->advObj.adventureNumber, wanted);
        p->killMe();
        guard.reset();
    }
}

// Attending hands over to the arena panel: the adventure closes and frees its art, but the round
// goes on, since the turn now belongs to the tournament.
TEST_F(AdventurePanelTest, TheInvitationLooksItsOwnAndAttendingOpensTheTournament) {
    auto p = open(99);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isTournament);
    EXPECT_EQ(p->adventureScrollMC->currentFrame(), AdventurePanel::TOURNAMENT_SCROLL);
    EXPECT_EQ(p->adventureScrollMC->part("adventurebg")->currentFrame(),
              AdventurePanel::TOURNAMENT_BACKGROUND);
    EXPECT_FALSE(p->sky) << "no sky behind the invitation";

    EXPECT_TRUE(rec->wasPlayed("ButtonSpecial5"));
    play(750);
    const int goldBefore = player->gold;
    ASSERT_TRUE(harness->clickButton("buttonOptionA"));
    EXPECT_TRUE(panels->arenaPanel) << "the tournament opens";
    EXPECT_FALSE(panels->adventurePanel);
    EXPECT_TRUE(p->killed());
    EXPECT_EQ(game->roundEnds, 0) << "the turn is not ended";
    EXPECT_EQ(player->gold, goldBefore);
    EXPECT_FALSE((TexturePack::getTexturePack(AdventurePanel::SECTION, AdventurePanel::SEQUENCE) != nullptr));
}

// Declining with a goal of 2 while at rank 10 marks the tournament complete and sets the rank to
// 9. A goal of 10 leaves both alone, and so does the second answer of adventure 120, which is no
// invitation.
TEST_F(AdventurePanelTest, OnlyADeclinedInvitationMissesAMissionsTournamentGoal) {
    game->currentQuestObject = std::make_shared<QuestObject>();
    for (const auto& [number, goal, missed] :
         std::vector<std::tuple<int, int, bool>>{{99, 2, true}, {99, 10, false}, {120, 2, false}}) {
        SCOPED_TRACE(number);
        // One game serves all three rows, so the values a row may change are put back before each.
        game->currentQuestObject->tournamentRankRequired = goal;
        game->myTournamentRank = 10;
        game->tournamentComplete = false;
        game->roundEnds = 0;
        auto p = open(number);
        play(750);
        ASSERT_TRUE(harness->clickButton("buttonOptionB"));
        if (number == 99) {
            EXPECT_EQ(text(*p, "mainText"), p->advObj.resultB->text) << "the decline text";
            EXPECT_EQ(line(*p, "popup1"), "") << "no effect";
        }
        play(750);
        ASSERT_TRUE(harness->clickButton("buttonDone"));
        EXPECT_EQ(game->roundEnds, 1) << "the turn ends";
        EXPECT_EQ(game->tournamentComplete, missed);
        EXPECT_EQ(game->myTournamentRank, missed ? 9 : 10);
        play(200);
    }
}

// A number without an entry must not trap the player: no text, no result and no choices, but Done
// arrives at the usual 750 ms and ends the turn.
TEST_F(AdventurePanelTest, ANumberWithoutAnEntryOffersDoneAlone) {
    auto p = open(98);
    ASSERT_TRUE(p);
    EXPECT_EQ(text(*p, "headingText"), "");
    EXPECT_EQ(line(*p, "popup1"), "");
    EXPECT_EQ(player->gold, 1000);
    play(750);
    EXPECT_TRUE(shown("buttonDone"));
    EXPECT_FALSE(shown("buttonOptionA"));
    ASSERT_TRUE(harness->clickButton("buttonDone"));
    EXPECT_EQ(game->roundEnds, 1);
}
