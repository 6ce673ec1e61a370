/*
 * Shows event cards through the overlay panel and checks what each one sounds like, says, pays and
 * sets going when it is closed. A test builds an event record, hands it to the overlay, plays the
 * clock and presses Done; the record's continuation writes down the time it ran, so tests can tell
 * whether, when and how often it did. Random draws are scripted before the card is shown, because
 * rewards are drawn and paid during the showing. The battle and dig fixtures build on the common
 * one, adding a battle result or a province and a crew.
 */
#include "com/game/panels/EventsPanel.h"

#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/EventTypes.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/StatusBar.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/PanelHostFixture.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/SeaObject.h"
#include "com/game/world/SpecialEventRecord.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/assets/Clip.h"

using panelhost::PanelHostFixture;

namespace {

// Aims at the middle of the value's slot: drawFor(12, 10, 25) is 2.5 / 16 = 0.156, which comes out
// as 12 again.
double drawFor(int value, int lo, int hi) {
    return (value - lo + 0.5) / (hi - lo + 1);
}

class EventsPanelTest : public PanelHostFixture {
protected:
    void SetUp() override {
        PanelHostFixture::SetUp();
        rebuild(GamePhases::SAIL);
        player->gold = 100;
        player->currentXP = 0;
        // Experience starts at 0 of 400, so a gain of 120 fills 30 % of the bar and one of 400 is
        // exactly a level.
        player->nextXP = 400;
        player->characterLevel = 5;
        player->maxCharacterLevel = 50;
        player->readyToLevelUp = false;
        GlobalVars::saveGameObject->gameMode = GameModes::CONQUER_THE_REALM;
        player->countCrew(true);
    }
    // A record with texts and a province filled in, whose continuation adds the current time to
    // continuedAt. The continuation captures the fixture, so it must not run after the test is
    // over.
    std::shared_ptr<EventRecord> record(int kind) {
        auto r = std::make_shared<EventRecord>();
        r->eventType = kind;
        r->headingString = "Heading";
        r->mainString = "Main";
        r->provinceNum = 7;
        r->provinceName = "Kelmarsh";
        r->nextFunction = [this] { continuedAt.push_back(harness->app().now()); };
        return r;
    }
    std::shared_ptr<EventsPanel> show(const std::shared_ptr<EventRecord>& r) {
        panels->showEventsPanel(r);
        // Returns whichever card is current after the call. That is the earlier card when the
        // overlay ignores the new record.
        return panels->eventsPanel;
    }
    // Done pressed by name, the shrink played out.
    void done() {
        // A fatal failure leaves only this helper and not the test that called it. The 400 ms
        // cover the card's 330 ms shrink but stop short of the continuation.
        ASSERT_TRUE(harness->clickButton("buttonExit"));
        play(400);
    }
    std::string text(const EventsPanel& card, const std::string& field) {
        return card.eventsPanelMC->textOf(field);
    }
    void script(std::initializer_list<double> draws) {
        auto source = std::make_shared<ScriptedRandomSource>();
        for (double d : draws)
            source->push(d);
        // Assignment alone would build the new override before destroying the old one, and the old
        // one's restore would then undo the new script.
        guard.reset(); // the old guard puts back what it found: let it go first
        guard = std::make_unique<RandomStreams::Override>(source);
    }
    std::vector<double> continuedAt;
    std::unique_ptr<RandomStreams::Override> guard;
};

} // namespace

// Eight kinds run through one table here; the two battle results and the dig have fixtures of
// their own below.
TEST_F(EventsPanelTest, TheElevenKindsSoundShowPayAndContinue) {
    struct Case {
        int kind;
        std::vector<std::string> sounds;
        const char* heading;
        // What playerActed should read after Done. The loop does not reset it, so rows expecting
        // false have to stand before the first one expecting true.
        bool acted;
        int gold, crew, laurels;
    } cases[] = {
        {EventTypes::EVENT_OUTSIDE_BORDERS, {}, "Heading", false, 100, 0, 0},
        {EventTypes::EVENT_NO_CATAPULT, {}, "Heading", false, 100, 0, 0},
        {EventTypes::EVENT_DELAYED, {}, "Heading", false, 100, 0, 0},
        {EventTypes::EVENT_REBELLION, {}, "Heading", false, 100, 0, 0},
        {EventTypes::EVENT_SPECIAL,
         {"ButtonSpecial3", "ASpecialEventHasOccured"},
         "Special Event : Heading",
         false,
         100,
         0,
         0},
        {EventTypes::EVENT_GOLD, {"GemsChest_Open"}, "You have found a treasure trove!", false, 300, 0, 0},
        {EventTypes::EVENT_MERCENARIES,
         {"collectableTaken", "squadCheer"},
         "Mercenaries at Kelmarsh.",
         true,
         100,
         12,
         0},
        {EventTypes::EVENT_LAUREL,
         {"collectableTaken", "spellHeal"},
         "A Golden Laurel was found at Kelmarsh.",
         true,
         100,
         0,
         1},
    };
    for (const Case& c : cases) {
        player->gold = 100;
        player->laurels = 0;
        // Mercenaries stay with the crew, so each round measures the change and not the total.
        const int crewBefore = player->currentCrew;
        sounds.played.clear();
        continuedAt.clear();
        // The first draw is the reward, and its range depends on the kind: 10 to 25 for soldiers,
        // otherwise 100 to 250. The 200 drawn for gold takes the purse from 100 to 300, and the
        // zeros behind it serve anything else that is drawn.
        const double reward =
            c.kind == EventTypes::EVENT_MERCENARIES ? drawFor(12, 10, 25) : drawFor(200, 100, 250);
        script({reward, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        auto r = record(c.kind);
        auto card = show(r);
        ASSERT_TRUE(card) << c.kind;
        EXPECT_EQ(card->eFrame, c.kind);
        EXPECT_TRUE(GlobalVars::gamePaused);
        // Comparing the whole list fixes the order as well, and an empty list means the card opens
        // in silence.
        EXPECT_EQ(sounds.played, c.sounds) << c.kind;
        EXPECT_EQ(text(*card, "headingText"), c.heading) << c.kind;
        EXPECT_EQ(player->gold, c.gold) << c.kind << text(*card, "mainText");
        EXPECT_EQ(player->currentCrew - crewBefore, c.crew) << c.kind;
        EXPECT_EQ(player->laurels, c.laurels) << c.kind;
        EXPECT_EQ(card->xpGained, 0) << "no experience panel";
        // Lets the card finish growing, so the press meets it at rest.
        play(400);
        const double pressedAt = harness->app().now();
        done();
        EXPECT_FALSE(panels->eventsPanel) << c.kind;
        EXPECT_TRUE(card->killed());
        EXPECT_FALSE(GlobalVars::gamePaused);
        EXPECT_EQ(game->playerActed, c.acted) << c.kind;
        EXPECT_EQ(TexturePack::getTexturePack(EventsPanel::SECTION), nullptr) << "the pool is freed";
        play(500);
        ASSERT_EQ(continuedAt.size(), 1u) << c.kind;
        // The continuation waits for the 330 ms shrink and another 250 ms, 580 ms after the press
        // in all. The allowance of 3 covers the frames around it.
        EXPECT_NEAR(continuedAt[0] - pressedAt, 330 + 250, 3) << c.kind;
    }
}

TEST_F(EventsPanelTest, CollectableTexts) {
    script({drawFor(137, 100, 250)});
    auto card = show(record(EventTypes::EVENT_GOLD));
    // The leading space is part of the text the card builds.
    EXPECT_EQ(text(*card, "resultText"), " You have gained 137 gold pieces!");
    EXPECT_FALSE(text(*card, "mainText").empty());
    card->killMe();

    player->alignmentNum = 1;
    // The Laurel is added before the text is written, so 0 reads as "1 Golden Laurel" and 1 as "2
    // Golden Laurels".
    for (int before : {0, 1}) {
        player->laurels = before;
        auto laurel = show(record(EventTypes::EVENT_LAUREL));
        const std::string main = text(*laurel, "mainText");
        EXPECT_NE(main.find(before == 0 ? "You now have 1 Golden Laurel." : "You now have 2 Golden Laurels."),
                  std::string::npos)
            << main;
        EXPECT_NE(main.find("\n\n"), std::string::npos);
        EXPECT_EQ(text(*laurel, "resultText"), "You can now call upon Bhaargle to aid in your crusade.");
        // A second card of the same kind is dropped while the first is still open, so the next
        // round needs this one gone.
        laurel->killMe();
    }
}

TEST_F(EventsPanelTest, ASpecialEventEndsTheTurnOnceWithItsEffectLine) {
    GlobalVars::voiceOn = true;
    auto r = record(EventTypes::EVENT_SPECIAL);
    r->eventEffect = "No troops can be hired.";
    game->playerTurn = true;
    auto card = show(r);
    EXPECT_EQ(text(*card, "eventText"), "No troops can be hired.");
    EXPECT_EQ(text(*card, "mainText"), "Main");
    done();
    // Only 400 ms have passed since the press, too early for the continuation at 580. It is
    // therefore Done itself that ends the turn.
    EXPECT_FALSE(game->playerTurn);
    EXPECT_TRUE(game->roundHasEnded) << "the turn is ended; its continuation will not end another";
    EXPECT_FALSE(game->playerActed);
}

TEST_F(EventsPanelTest, ReplacementDropsTheOldCardAndItsContinuation) {
    auto first = show(record(EventTypes::EVENT_OUTSIDE_BORDERS));
    // The second record is ignored, so its continuation must never run, just as the first one's
    // must not after the replacement below.
    EXPECT_EQ(show(record(EventTypes::EVENT_OUTSIDE_BORDERS)), first) << "the same kind is dropped";
    auto second = show(record(EventTypes::EVENT_REBELLION));
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->killed());
    done();
    play(1000);
    // Three records were made, each with a continuation that would add an entry. One entry means
    // the two others were discarded.
    EXPECT_EQ(continuedAt.size(), 1u) << "only the shown card continues";
}

TEST_F(EventsPanelTest, DoneWhileGrowingClosesNormally) {
    auto card = show(record(EventTypes::EVENT_REBELLION));
    // Stops part way through the growth, so the press has to take over from an animation that is
    // still running.
    play(50);
    ASSERT_LT(card->eventsPanelImage->alpha(), 1);
    done();
    EXPECT_TRUE(card->killed());
    // With the 400 ms in done() this makes 700, past the continuation's 580.
    play(300);
    EXPECT_EQ(continuedAt.size(), 1u);
}

TEST_F(EventsPanelTest, TheInformationScreenOverTheCardClosesItOnTheNextFrame) {
    auto card = show(record(EventTypes::EVENT_DELAYED));
    play(20);
    EXPECT_FALSE(card->killed());
    panels->showShipScreen(OverlayPanel::PHASE_SHIP);
    ASSERT_TRUE(panels->buttonExit);
    // Nothing is pressed. The card notices the screen above it on its own frame update, so a frame
    // or two is enough.
    play(2);
    EXPECT_TRUE(card->killed());
    EXPECT_FALSE(panels->eventsPanel);
}

TEST_F(EventsPanelTest, ALostHomeEndsTheMissionWithoutContinuation) {
    game->battleResultObj = std::make_shared<BattleResultRecord>();
    game->battleResultObj->winnerNum = 2;
    game->battleResultObj->currentCaptainObject.deadTroopsTotal = 5;
    auto r = record(EventTypes::EVENT_LOSE_BATTLE);
    r->playerDefeated = true;
    // A lost home has nothing to continue with, so Done has to cope with an empty function and end
    // the mission instead.
    r->nextFunction = nullptr;
    show(r);
    done();
    ASSERT_EQ(game->questEnds.size(), 1u);
    EXPECT_EQ(game->questEnds[0], "Your home stronghold has fallen!");
    play(1000);
    // A full second later no round end has followed, so the mission's end stands in for the usual
    // one.
    EXPECT_EQ(game->roundEnds, 0);
}

// ---- Battles and experience ----

namespace {
// Adds a battle result and the cards that report it. battle() has to run before battleCard(),
// since the card takes its figures from the game's current result and not from the record.
class BattleCardTest : public EventsPanelTest {
protected:
    // The player (side A) against leader 2 (side B).
    void battle(bool won, int myStart, int myDead, int theirStart, int theirDead, bool monster = false) {
        auto b = std::make_shared<BattleResultRecord>();
        b->winnerNum = won ? 1 : 2;
        b->monsterBattle = monster;
        b->currentCaptainObject.startingTroopsTotal = myStart;
        b->currentCaptainObject.deadTroopsTotal = myDead;
        b->enemyCaptainObject.startingTroopsTotal = theirStart;
        b->enemyCaptainObject.deadTroopsTotal = theirDead;
        game->battleResultObj = b;
    }
    std::shared_ptr<EventsPanel> battleCard(bool won, bool siege = false) {
        auto r = record(won ? EventTypes::EVENT_WIN_BATTLE : EventTypes::EVENT_LOSE_BATTLE);
        r->myCaptainObject = player;
        r->enemyCaptainObject = enemy;
        r->wasSiege = siege;
        return show(r);
    }
    // The width drawn at this moment, as opposed to xpWidth, which is the width the bar is moving
    // towards.
    double barWidth(const EventsPanel& card) { return StatusBar::widthOf(*card.xpBar->statusBarFG); }
};
} // namespace

TEST_F(BattleCardTest, AWonBattleShowsTheTallyPaysAndGrantsAfterOneSecond) {
    battle(true, 30, 4, 20, 12);
    // One scripted draw settles the gold found, 101 here, so the purse goes from 100 to 201.
    script({drawFor(5, 1, 20)});
    auto card = battleCard(true);
    EXPECT_TRUE(sounds.wasPlayed("QuestSnare5"));
    EXPECT_EQ(text(*card, "myCaptainStartingArmy"), "30");
    EXPECT_EQ(text(*card, "myCaptainDeadArmy"), "4");
    EXPECT_EQ(text(*card, "enemyCaptainStartingArmy"), "20");
    EXPECT_EQ(text(*card, "enemyCaptainDeadArmy"), "12");
    EXPECT_EQ(text(*card, "goldFoundText"), "You scavenged 101 gold from the battlefield!");
    EXPECT_EQ(player->gold, 201);
    // The amount is fixed when the card opens, but the leader gets it only after 1 s, as the
    // checks at 990 and 1010 ms show.
    EXPECT_EQ(card->xpGained, 120);
    EXPECT_EQ(card->eventsPanelMC->part("captainPicture")->currentFrame(), 1);
    ASSERT_TRUE(card->xpBar);
    play(990);
    EXPECT_EQ(player->currentXP, 0);
    play(20);
    EXPECT_EQ(player->currentXP, 120);
    EXPECT_EQ(card->xpProgressText, "120 / 400 xp");
    // The full bar is 348 wide. 30 % of that is 104.4, and the fraction is cut off.
    EXPECT_EQ(card->xpWidth, 104); // 3.48 x 30 %
    // The bar eases by 2 % of what is left, at least a unit a frame, never past its target.
    const double before = barWidth(*card);
    play(1);
    const double after = barWidth(*card);
    EXPECT_GE(after - before, 1);
    EXPECT_LE(after, 104);
    // Even at the slowest pace of one unit a frame, 104 units take about a tenth of a second, so
    // the bar has long arrived and must rest exactly on its target.
    play(3000);
    EXPECT_DOUBLE_EQ(barWidth(*card), 104);
}

TEST_F(BattleCardTest, AGarrisonTakesItsOwnPortraitFrames) {
    battle(false, 10, 10, 8, 2);
    // Changed before the card is made, because the portrait frame is chosen while it is being
    // built.
    enemy->characterName = SailorObject::GARRISON_COMMANDER_NAME;
    auto card = battleCard(false);
    EXPECT_EQ(card->eventsPanelMC->part("captainPicture")->currentFrame(),
              EventsPanel::GARRISON_PORTRAIT_BASE + 2);
    EXPECT_EQ(text(*card, "myCaptainStartingArmy"), "10") << "the player's strips show his own side";
    EXPECT_EQ(text(*card, "enemyCaptainDeadArmy"), "2");
    EXPECT_TRUE(sounds.wasPlayed("SpecialEvent"));
}

// The 400 xp equal the whole of nextXP, so a leader starting from 0 levels up in one grant and the
// bar runs to its full 348.
TEST_F(BattleCardTest, AMonsterBeatenLevelsTheLeaderUpWithConfetti) {
    battle(true, 30, 4, 1, 1, true);
    auto card = battleCard(true);
    EXPECT_EQ(card->xpGained, 400);
    EXPECT_EQ(player->laurels, 3);
    EXPECT_EQ(text(*card, "enemyCaptainStartingArmy"), "1");
    play(1010);
    EXPECT_TRUE(player->readyToLevelUp);
    EXPECT_EQ(card->xpProgressText, "You have levelled up!");
    EXPECT_EQ(card->xpWidth, 348);
    const double flash = card->xpBarWhite->alpha();
    EXPECT_DOUBLE_EQ(flash, 1);
}

TEST_F(BattleCardTest, AtTheCapOrWithALevelUpPendingTheGrantAddsNothing) {
    battle(false, 10, 9, 8, 2);
    // Level 50 of 50. The card says so as it opens, and the grant at 1 s must leave the experience
    // at 0.
    player->characterLevel = player->maxCharacterLevel;
    auto card = battleCard(false);
    EXPECT_EQ(card->xpProgressText, "XP cap reached.")
        << player->characterLevel << " " << player->maxCharacterLevel;
    play(1010);
    EXPECT_EQ(player->currentXP, 0);
    // The next card is of the same kind and would be ignored while this one is open.
    card->killMe();

    // Back below the cap, so only the pending level-up can hold the grant back.
    player->characterLevel = 5;
    player->readyToLevelUp = true;
    auto pending = battleCard(false);
    EXPECT_EQ(pending->xpProgressText, "You have levelled up!") << "at once";
    play(1010);
    EXPECT_EQ(player->currentXP, 0);
}

TEST_F(BattleCardTest, ACardClosedEarlyStillGrantsItsExperience) {
    battle(false, 10, 9, 8, 2);
    auto card = battleCard(false);
    EXPECT_EQ(card->xpGained, 11);
    // Pressed at once, so the card is gone after 400 ms, well before its 1 s grant is due.
    done();
    EXPECT_TRUE(card->killed());
    play(1000);
    // The experience survives the card and is paid exactly once; a second grant would make it 22.
    EXPECT_EQ(player->currentXP, 11);
}

// ---- The dig ----

namespace {
// Adds the province the leader stands on and a crew that can suffer losses, and scripts the dig's
// roll.
class DigCardTest : public EventsPanelTest {
protected:
    void SetUp() override {
        EventsPanelTest::SetUp();
        province = std::make_shared<SeaObject>();
        // Must match the 7 in record(), in doDig(7) and in the artefact's location.
        province->idNum = 7;
        province->itemName = "Kelmarsh";
        player->currentIsland = province;
        player->changeCrew(19, CharacterTypes::LIGHT_TROOP);
        player->countCrew(true);
    }
    std::shared_ptr<EventsPanel> dig() {
        auto r = record(EventTypes::EVENT_DIG);
        return show(r);
    }
    // The roll, then draws enough for the troop kinds a removal tries.
    void scriptThen(double roll) {
        auto source = std::make_shared<ScriptedRandomSource>();
        source->push(roll);
        for (int i = 0; i < 200; ++i)
            source->push(0.3);
        guard.reset();
        guard = std::make_unique<RandomStreams::Override>(source);
    }
    std::shared_ptr<SeaObject> province;
};
} // namespace

// The roll from 0 to 100 decides the find. A roll of 5 appears twice, because a leader on his own
// has no troops to lose: he passes the fumes with a different icon and no dead.
TEST_F(DigCardTest, ForcedRollsGiveTheirFindsAndLooks) {
    struct Case {
        const char* what;
        int roll;
        bool alone;
        int pFrame, icon, xp, goldGained, dead;
    } cases[] = {
        {"fumes", 5, false, 5, 1, 0, 0, 3},      {"alone past the fumes", 5, true, 5, 3, 0, 0, 0},
        {"few coins", 40, false, 5, 6, 0, 3, 0}, {"small vein", 55, false, 11, 7, 10, 37, 0},
        {"token", 100, false, 11, 13, 50, 0, 0},
    };
    for (const Case& c : cases) {
        player->gold = 100;
        player->laurels = 0;
        player->isAlone = c.alone;
        // Taken again in each round, as the three killed by the fumes do not come back.
        const int crew = player->currentCrew;
        sounds.played.clear();
        scriptThen(drawFor(c.roll, 0, 100));
        auto card = dig();
        // The dig writes its look into the record, and the card must then carry the same frames to
        // its icon and strip, so both ends are checked.
        EXPECT_EQ(card->eventObject->pFrame, c.pFrame) << c.what;
        EXPECT_EQ(card->eventObject->eFrame, c.icon) << c.what;
        EXPECT_EQ(card->eventsPanelMC->part("digIcons")->currentFrame(), c.icon) << c.what;
        EXPECT_EQ(card->eventsPanelMC->part("popupTextPanel")->currentFrame(), c.pFrame) << c.what;
        EXPECT_EQ(card->eventsPanelMC->part("popupTextPanel")->textOf("textString"),
                  card->eventObject->resultString)
            << c.what;
        EXPECT_EQ(card->xpGained, c.xp) << c.what;
        EXPECT_EQ(player->gold - 100, c.goldGained) << c.what;
        EXPECT_EQ(crew - player->currentCrew, c.dead) << c.what;
        EXPECT_TRUE(sounds.wasPlayed("digging")) << c.what;
        EXPECT_TRUE(sounds.wasPlayed("armoury")) << c.what;
        // Each round shows another dig card, which would be dropped if this one were still open.
        card->killMe();
    }
}

TEST_F(DigCardTest, TheStripNamesTheSoldiersReallyRemoved) {
    // An army of two kinds: one removal takes only from one of them.
    player->changeCrew(-17, CharacterTypes::LIGHT_TROOP);
    player->changeCrew(2, CharacterTypes::HEAVY_TROOP);
    // Recounted after both changes, so that the crew figure taken next includes them.
    player->countCrew(true);
    const int crew = player->currentCrew;
    scriptThen(drawFor(5, 0, 100));
    auto card = dig();
    const int removed = crew - player->currentCrew;
    // The draw asks for 3 dead, but the kind it falls on has only 2 soldiers. The text must give
    // the number really lost and not the number drawn.
    EXPECT_LT(removed, 3) << "the dig drew 3 dead from one kind of 2";
    EXPECT_EQ(card->eventObject->resultString,
              std::to_string(removed) + " troops die from the poisonous fumes.");
}

TEST_F(DigCardTest, StormAndArtefact) {
    game->specialEventObject = tomeOfSpecialEvents::getSpecialEvent(false);
    // The event's number is overwritten, so the storm applies whichever event was returned.
    game->specialEventObject->eventNumber = tomeOfSpecialEvents::SPECIAL_EVENT_HUNDRED_YEAR_STORM;
    player->isAlone = true;
    script({drawFor(99, 0, 100)});
    auto storm = dig();
    EXPECT_EQ(storm->eventObject->headingString, "Mud, Sweat and Tears");
    EXPECT_EQ(storm->eventObject->resultString, "Harsh conditions have made it impossible to dig.");
    storm->killMe();

    // Clears the storm, which would otherwise stop the second dig too.
    game->specialEventObject->eventNumber = 0;
    GlobalVars::saveGameObject->gameMode = GameModes::CAMPAIGN;
    game->currentChapter = 2;
    game->currentQuestObject = std::make_shared<QuestObject>();
    // The artefact lies in the province being dug, which in the campaign yields the find and its
    // 100 xp.
    game->currentQuestObject->artefactLocation = 7;
    script({drawFor(50, 0, 100)});
    auto found = dig();
    EXPECT_TRUE(game->currentQuestObject->artefactFound);
    EXPECT_EQ(found->eventObject->pFrame, EventsPanel::STRIP_PLAIN);
    EXPECT_EQ(found->xpGained, 100);
    EXPECT_TRUE(sounds.wasPlayed("ButtonSpecial4"));
}

TEST_F(DigCardTest, ADigFromTheCommandToTheTurnsEnd) {
    // A roll of 30 falls between the fumes at 5 and the first coins at 40 and finds nothing.
    script({drawFor(30, 0, 100), 0.0, 0.0, 0.0});
    // Starts from the game's command and not from record(), so the card carries the continuation
    // the game itself supplies.
    game->doDig(7);
    ASSERT_TRUE(panels->eventsPanel);
    EXPECT_EQ(panels->eventsPanel->eventObject->headingString, "A fruitless search");
    done();
    EXPECT_TRUE(game->playerActed);
    // Reaches 700 ms after the press, past the 580 at which the continuation runs and ends the
    // round once.
    play(300);
    EXPECT_EQ(game->roundEnds, 1);
}
