// The troop market on the panel host: its pages, button states, refusals,
// trades and close, played by pressing its buttons.
#include "com/game/panels/BuyTroopsOverlay.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "com/game/menu/GamePortal.h"
#include "com/game/misc/Achievements.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/MapOverlaysFixture.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/SpecialEventRecord.h"
#include "com/twsTools/utils/BackEnd.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/RecordingServices.h"

namespace {

using testsupport::CountingBackEnd;
using testsupport::RecordingPortal;

// Each test opens the market through the panel host and keeps a shared pointer to it, so the
// overlay can still be questioned after its Cancel button has closed it.
class BuyTroopsOverlayTest : public mapoverlays::MapOverlaysFixture {
protected:
    std::shared_ptr<BuyTroopsOverlay> market;

    void SetUp() override {
        MapOverlaysFixture::SetUp();
        player->gold = 5000;
        player->troopsLight = player->troopsRanged = player->troopsHeavy = player->troopsCavalry = 0;
        // The army's size is a count of its own, so countCrew has to follow any direct change to
        // the troop numbers; otherwise the limit of 100 would be judged by the old army.
        player->countCrew(false);
    }
    // The fixture's hold on the market is given up before the base class takes down the rest, so
    // the overlay does not outlive the host it was opened on.
    void TearDown() override {
        market.reset();
        MapOverlaysFixture::TearDown();
    }
    // The other panels are hidden first, and the 350 ms let the opening run before a test presses
    // anything.
    void open() {
        panels->setAllPanelsVisible(false);
        panels->doBuyTroopsOverlay();
        market = panels->buyTroopsOverlay;
        play(350);
    }
    // Walks forward with Next, which wraps from the last page to page 1, so lower pages can be
    // reached too. The page must be one the current mission allows: a number above maxNum would
    // never come up and the loop would not end. A failed press returns at once.
    void toPage(int page) {
        while (market->sNum != page)
            ASSERT_TRUE(press("buttonNext"));
    }
    // The five trade buttons as letters: o offered, d dimmed, h hidden, t transparent.
    std::string states() {
        std::string out;
        for (const char* name : {"buttonBuy", "buttonBuy10", "buttonSell", "buttonSell10", "buttonUpgrade"}) {
            twsBtn* b = button(name);
            // The order of the tests matters: a missing or invisible button is h before its alpha
            // is asked for, and alpha 0 is t before the wider test for below 1 makes it d.
            out += !b || !b->visible() ? 'h' : b->alpha() <= 0 ? 't' : b->alpha() < 1 ? 'd' : 'o';
        }
        return out;
    }
    std::string pageText(const std::string& field) { return market->buyTroopsPanelMC->textOf(field); }
    // Replaces the whole spell list, so the captain has this one power and nothing else that could
    // alter a price.
    void giveMercantile(int level) {
        SpellRecord power;
        power.spellNumber = tomeOfSpells::MERCANTILE;
        power.spellLevel = level;
        player->spellsArray = std::vector<SpellRecord>{power};
    }
    // Puts the game in campaign mode with a new mission. The two flags decide how many pages the
    // market has; the texts are there for the mission card.
    void campaignMission(bool siege, bool colossus) {
        GlobalVars::saveGameObject->gameMode = GameModes::CAMPAIGN;
        game->currentQuestObject = std::make_shared<QuestObject>();
        game->currentQuestObject->siegeTroopsAvailable = siege;
        game->currentQuestObject->colossusTroopsAvailable = colossus;
        game->currentQuestObject->missionTitle = "The Salt Road";
        game->currentQuestObject->missionObjective = "Hold three provinces.";
    }
};

} // namespace

// Each case gives the five buttons as one string, so a change to one rule shows up as one wrong
// letter.
TEST_F(BuyTroopsOverlayTest, EachPageShowsItsButtonsAsTheTreasuryArmyAndLevelsAllow) {
    struct Case {
        std::string what;
        int page;
        std::function<void()> setup;
        std::string expected; // Buy, Buy x10, Sell x1, Sell x10, Upgrade
    };
    // The cases sit on the limits. The leader counts as one of the 100, so 90 archers make an army
    // of 91, where ten more would be too many but one is not; 99 heavy troops make it full.
    // Cavalry costs 50, so 500 gold just allows ten, and 799 is one short of the colossus.
    const std::vector<Case> cases{
        {"light, rich, empty army", 1, [] {}, "ooddo"},
        {"light, rich, 10 soldiers", 1, [&] { player->troopsLight = 10; }, "ooooo"},
        {"light, 9 soldiers", 1, [&] { player->troopsLight = 9; }, "ooodo"},
        {"light at rank 2", 1, [&] { player->lightTroopsLevel = 2; }, "ooddd"},
        {"army of 91", 2, [&] { player->troopsRanged = 90; }, "odooo"},
        {"army of 100", 3, [&] { player->troopsHeavy = 99; }, "ddooo"},
        {"gold for one cavalry, not ten", 4, [&] { player->gold = 50; }, "odddd"},
        {"gold for ten cavalry exactly", 4, [&] { player->gold = 500; }, "ooddo"},
        {"poor", 1, [&] { player->gold = 11; }, "ddddd"},
        {"colossus affordable", 5, [] {}, "ohhhd"},
        {"colossus owned", 5, [&] { player->troopsColossus = 1; }, "dhhhd"},
        {"colossus too dear", 5, [&] { player->gold = 799; }, "dhhhd"},
        {"no catapult", 6, [] {}, "ohdth"},
        {"three catapults", 6, [&] { player->catapults = 3; }, "dhoth"},
        {"catapult too dear", 6, [&] { player->gold = 249; }, "dhdth"},
        {"boulders at level 1", 7, [] {}, "hhhho"},
        {"boulders at level 7", 7, [&] { player->catapultTroopsLevel = 7; }, "hhhhd"},
        {"boulder upgrade too dear", 7, [&] { player->gold = 399; }, "hhhhd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one captain, so whatever an earlier setup may have changed is put back
        // first. The setup runs after that, and the crew is counted only when it has finished.
        player->gold = 5000;
        player->troopsLight = player->troopsRanged = player->troopsHeavy = player->troopsCavalry = 0;
        player->troopsColossus = player->catapults = 0;
        player->lightTroopsLevel = 0;
        player->catapultTroopsLevel = 1;
        c.setup();
        player->countCrew(false);
        open();
        toPage(c.page);
        EXPECT_EQ(states(), c.expected);
        ASSERT_TRUE(press("buttonCancel"));
    }
}

// A refused press still counts as a press, so the checks look at its traces: the sound, the shake,
// and gold and troops left alone.
TEST_F(BuyTroopsOverlayTest, ARefusedPressSoundsAndShakesTheWorldMenuFor50MsAndChangesNothing) {
    player->gold = 10;
    open();
    const double homeX = hub->x();
    sounds.played.clear();
    ASSERT_TRUE(press("buttonBuy10"));
    EXPECT_TRUE(sounds.wasPlayed("CannotBuyNew"));
    EXPECT_EQ(player->gold, 10);
    EXPECT_EQ(player->troopsLight, 0);
    // The press helper lets enough time pass for the shake to end, so the hub must be back exactly
    // where it stood and not merely near it.
    EXPECT_DOUBLE_EQ(hub->x(), homeX) << "the 50 ms shake is over";
    EXPECT_FALSE(GlobalVars::isShaking);

    // The transparent Sell x10 of the catapult page refuses a tap on its place.
    player->gold = 5000;
    toPage(BuyTroopsOverlay::CATAPULT_PAGE);
    twsBtn* sellTen = button("buttonSell10");
    ASSERT_TRUE(sellTen);
    // The bounds are taken in stage coordinates because tap works on the stage. Tapping the middle
    // of the place shows that the button takes input there although it cannot be seen.
    const auto bounds = sellTen->getBounds(&harness->stage());
    sounds.played.clear();
    // With two catapults in store a sale would show in the count; with none, an unchanged 0 would
    // prove nothing.
    player->catapults = 2;
    harness->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    play(120);
    EXPECT_TRUE(sounds.wasPlayed("CannotBuyNew"));
    EXPECT_EQ(player->catapults, 2);
}

TEST_F(BuyTroopsOverlayTest, BuyingAndSellingChangeTheRecordAtOnceAndTheSaleLineNamesOneItem) {
    open();
    toPage(3); // heavy troops at 25
    ASSERT_TRUE(press("buttonBuy10"));
    ASSERT_TRUE(press("buttonBuy"));
    EXPECT_EQ(player->troopsHeavy, 11);
    // Eleven heavy troops at 25 cost 275, leaving 4725. The treasury line says 12 because the
    // leader is counted with them.
    EXPECT_EQ(player->gold, 5000 - 275);
    EXPECT_EQ(market->troopNumbersTF->text(), "x11");
    EXPECT_EQ(market->treasuryTF->text(),
              "4725 gold in treasury. 12 of 100 troops in army ( including leader ).");
    EXPECT_TRUE(sounds.wasPlayed("CoinsBuyNew"));

    ASSERT_TRUE(press("buttonSell"));
    // Half of 25 is 12.5, which is rounded up to 13 for a single soldier.
    EXPECT_EQ(player->gold, 4725 + 13);
    EXPECT_EQ(market->treasuryTF->text(), "Sold for 13 gold ( half of original purchase price ).");
    ASSERT_TRUE(press("buttonSell10"));
    // Ten are sold at the rounded price of one, 10 x 13 = 130, and not at half of 250, which would
    // be 125. The sale line goes on naming the price of one.
    EXPECT_EQ(player->gold, 4738 + 130);
    EXPECT_EQ(player->troopsHeavy, 0);
    EXPECT_EQ(market->treasuryTF->text(), "Sold for 13 gold ( half of original purchase price ).");
    EXPECT_TRUE(sounds.wasPlayed("CoinsSellNew"));
}

// At this level a catapult costs 90 in place of 250, and selling returns half of the reduced
// price, 45, so buying low and selling high is not possible.
TEST_F(BuyTroopsOverlayTest, CatapultsAtMercantileFourCostNinetyAndSellForFortyFive) {
    giveMercantile(4);
    open();
    toPage(BuyTroopsOverlay::CATAPULT_PAGE);
    EXPECT_EQ(market->goldTF->text(), "Build: 90 gold");
    EXPECT_EQ(pageText("troopNameText"), "Catapult");
    EXPECT_EQ(pageText("troopRankText"), "[ Maximum 3 ]");
    // Four presses against a limit of three: each one is accepted as a press, but only three are
    // paid for, 3 x 90 = 270.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(press("buttonBuy"));
    EXPECT_EQ(player->catapults, 3) << "the fourth press is refused";
    EXPECT_EQ(player->gold, 5000 - 270);
    ASSERT_TRUE(press("buttonSell"));
    EXPECT_EQ(player->catapults, 2);
    EXPECT_EQ(player->gold, 5000 - 270 + 45);
}

TEST_F(BuyTroopsOverlayTest, UpgradingRaisesTheLevelRebuildsThePageAndFlashesTheGlow) {
    auto portal = std::make_shared<RecordingPortal>();
    GlobalVars::gamePortal = portal;
    campaignMission(true, true);
    // The other three troop kinds already stand at rank 1, so raising the light troops to rank 1
    // completes the set. That is why the achievement is expected exactly once after this one
    // upgrade, although rank 2 is still open.
    player->rangedTroopsLevel = player->heavyTroopsLevel = player->cavalryTroopsLevel = 1;
    open();
    EXPECT_EQ(market->upgradeTF->text(), "Upgrade: 200 gold");
    EXPECT_EQ(pageText("rankingText"), "Rank 0");
    sounds.played.clear();
    ASSERT_TRUE(press("buttonUpgrade"));
    EXPECT_EQ(player->lightTroopsLevel, 1);
    EXPECT_EQ(player->gold, 4800);
    EXPECT_EQ(pageText("rankingText"), "Rank I");
    EXPECT_EQ(market->goldTF->text(), "16 gold then 1 gp / turn") << "the hire price follows the new rank";
    EXPECT_EQ(
        std::count(portal->achievements.begin(), portal->achievements.end(), Achievements::FULLY_UPGRADED),
        1);
    for (const char* key : {"CoinsBuyNew", "LevelUpClick", "squadYell1", "lightningStrike"})
        EXPECT_TRUE(sounds.wasPlayed(key)) << key;
    EXPECT_TRUE(sounds.wasStopped("squadYell1"));

    ASSERT_TRUE(market->lightningGlow);
    EXPECT_TRUE(market->lightningGlow->visible());
    // The highest child index is drawn last, so this shows that the glow lies over everything else
    // in the overlay.
    EXPECT_EQ(market->getChildIndex(market->lightningGlow.get()), market->numChildren() - 1) << "on top";
    play(300); // the 0.3 s delay less the press lock
    EXPECT_GT(market->lightningGlow->alpha(), 0.5);
    play(600);
    EXPECT_FALSE(market->lightningGlow->visible());

    ASSERT_TRUE(press("buttonUpgrade"));
    EXPECT_EQ(player->lightTroopsLevel, 2);
    EXPECT_EQ(states().back(), 'd') << "rank 2 is the last";
    // The portal is a global, so it is cleared again to keep this test's recorder from reaching
    // the next one.
    GlobalVars::gamePortal = nullptr;
}

// The boulder page sells only an upgrade, so its price stands in the line that names the hire
// price on other pages, and the upgrade and number lines stay empty. Mercantile 1 takes a tenth
// off 400, giving 360.
TEST_F(BuyTroopsOverlayTest, TheBoulderPageNamesItsPriceAndStopsAtLevelSeven) {
    giveMercantile(1);
    open();
    toPage(BuyTroopsOverlay::BOULDER_PAGE);
    EXPECT_EQ(market->goldTF->text(), "Upgrade: 360 gold");
    EXPECT_EQ(market->upgradeTF->text(), "");
    EXPECT_EQ(market->troopNumbersTF->text(), "");
    EXPECT_EQ(pageText("troopRankText"), "Boulder [ Rank 1 ] ");
    EXPECT_EQ(pageText("damageText"), "50");
    ASSERT_TRUE(press("buttonUpgrade"));
    EXPECT_EQ(player->catapultTroopsLevel, 2);
    EXPECT_EQ(player->gold, 5000 - 360);
    EXPECT_EQ(pageText("damageText"), "70");

    // The level is set directly on the captain, which does not redraw the page. Leaving it and
    // coming back rebuilds the texts from the new value.
    player->catapultTroopsLevel = 7;
    ASSERT_TRUE(press("buttonPrev"));
    ASSERT_TRUE(press("buttonNext"));
    EXPECT_EQ(market->goldTF->text(), "Maximum level.");
    EXPECT_EQ(states(), "hhhhd");
}

// Buying updates the button states at once but not the price line, which is written when a page is
// built. The trip to the next page and back is what turns it into "Already summoned."
TEST_F(BuyTroopsOverlayTest, TheColossusIsSummonedOnceAndNeverUpgradedOrSold) {
    open();
    toPage(BuyTroopsOverlay::COLOSSUS_PAGE);
    EXPECT_EQ(market->upgradeTF->text(), "Cannot Upgrade");
    EXPECT_EQ(market->goldTF->text(), "Summon: 800 gold");
    EXPECT_EQ(pageText("troopRankText"), "Colossus");
    EXPECT_EQ(button("buttonBuy")->butText, "Summon");
    ASSERT_TRUE(press("buttonBuy"));
    EXPECT_EQ(player->troopsColossus, 1);
    EXPECT_EQ(market->goldTF->text(), "Summon: 800 gold") << "the price line waits for the next page build";
    EXPECT_EQ(states(), "dhhhd");
    sounds.played.clear();
    ASSERT_TRUE(press("buttonBuy"));
    EXPECT_TRUE(sounds.wasPlayed("CannotBuyNew"));
    // 5000 - 800 = 4200, still the same after the second press, so the refused one cost nothing.
    EXPECT_EQ(player->gold, 4200);
    ASSERT_TRUE(press("buttonNext"));
    EXPECT_EQ(button("buttonBuy")->butText, "Build");
    ASSERT_TRUE(press("buttonPrev"));
    EXPECT_EQ(market->goldTF->text(), "Already summoned.");
}

TEST_F(BuyTroopsOverlayTest, CampaignMissionsHoldBackPagesAndOtherModesOpenThemAll) {
    struct Case {
        bool campaign, siege, colossus;
        int maxNum;
    };
    // The pages open in order and stop at the first kind held back. The colossus has page 5 and
    // the siege pages are 6 and 7, so siege without colossus still ends at 4, and only both
    // together give 7.
    for (const Case& c : std::vector<Case>{{true, false, true, 5},
                                           {true, true, false, 4},
                                           {true, false, false, 4},
                                           {true, true, true, 7},
                                           {false, false, false, 7}}) {
        SCOPED_TRACE(testing::Message() << c.campaign << c.siege << c.colossus);
        campaignMission(c.siege, c.colossus);
        // The mission flags stay false when the mode is changed here, so the checks below show
        // that opening the market outside a campaign turns them on.
        if (!c.campaign) GlobalVars::saveGameObject->gameMode = GameModes::CONQUER_THE_REALM;
        open();
        EXPECT_EQ(market->maxNum, c.maxNum);
        ASSERT_TRUE(press("buttonPrev"));
        EXPECT_EQ(market->sNum, c.maxNum) << "Previous on page 1 shows the last page";
        ASSERT_TRUE(press("buttonNext"));
        EXPECT_EQ(market->sNum, 1) << "Next on the last page shows page 1";
        EXPECT_EQ(static_cast<bool>(market->missionObjectivesImage), c.campaign);
        if (!c.campaign) {
            EXPECT_TRUE(game->currentQuestObject->siegeTroopsAvailable);
            EXPECT_TRUE(game->currentQuestObject->evilSiegeTroopsAvailable);
            EXPECT_TRUE(game->currentQuestObject->colossusTroopsAvailable);
        }
        ASSERT_TRUE(press("buttonCancel"));
    }
}

// The doubling covers hiring, 12 to 24, upgrading, 200 to 400, and selling: half of the doubled 24
// is 12, so one sale brings 5000 to 5012.
TEST_F(BuyTroopsOverlayTest, AntimidasDoublesPricesAndSalesAndShowsItsNotice) {
    game->specialEventObject = std::make_shared<SpecialEventRecord>();
    game->specialEventObject->eventNumber = tomeOfSpecialEvents::SPECIAL_EVENT_ANTIMIDAS;
    player->troopsLight = 1;
    player->countCrew(false);
    open();
    EXPECT_TRUE(market->antimidasIsHere);
    ASSERT_TRUE(market->buyTroopsPanelMC->part("antimidas"));
    EXPECT_TRUE(market->buyTroopsPanelMC->part("antimidas")->visible());
    EXPECT_EQ(market->goldTF->text(), "24 gold then 1 gp / turn");
    EXPECT_EQ(market->upgradeTF->text(), "Upgrade: 400 gold");
    ASSERT_TRUE(press("buttonSell"));
    EXPECT_EQ(player->gold, 5012);
}

TEST_F(BuyTroopsOverlayTest, TheUnpaidArmysLeaderSeesNoUpkeep) {
    auto death = std::make_shared<SailorObject>(10, CharacterTypes::CAPTAIN);
    death->setIsPlayer(true);
    death->gold = 100;
    // Both references are set to the same captain, so the market sees this leader whether it asks
    // for the player's captain or for the one whose turn it is.
    game->myCaptainObject = game->currentCaptainObject = death;
    open();
    EXPECT_EQ(market->goldTF->text(), "12 gold. No upkeep cost.");
    EXPECT_EQ(market->buyTroopsPanelMC->part("troopPic")->currentFrame(), 10);
}

// The opening with the voice off must not use up the single narration, so the line is still
// expected once over the two openings with the voice on.
TEST_F(BuyTroopsOverlayTest, TheNarratorSpeaksOnceAGameAndClosingSavesTheSettings) {
    auto backEnd = std::make_shared<CountingBackEnd>();
    GlobalVars::backEnd = backEnd;
    GlobalVars::voiceOn = false;
    open();
    EXPECT_FALSE(sounds.wasPlayed("BuyArmy"));
    EXPECT_TRUE(sounds.wasStopped("BuyArmy"));
    ASSERT_TRUE(press("buttonCancel"));
    EXPECT_EQ(backEnd->saves, 1);
    EXPECT_TRUE(market->isDisposed());
    EXPECT_TRUE(panels->overworldButtonsPanel->visible());

    GlobalVars::voiceOn = true;
    open();
    ASSERT_TRUE(press("buttonCancel"));
    open();
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "BuyArmy"), 1);
    // A glow running when the market closes touches nothing after.
    ASSERT_TRUE(press("buttonUpgrade"));
    ASSERT_TRUE(press("buttonCancel"));
    play(1000);
    // Three closings make three saves; the upgrade in between adds none. The 1000 ms before this
    // line outlast the glow, so anything it still did to the closed market would come out here.
    EXPECT_EQ(backEnd->saves, 3);
    GlobalVars::backEnd = nullptr;
}

TEST_F(BuyTroopsOverlayTest, TheButtonRowFitsTheNarrowestScreenAboutTheOverlaysCentre) {
    open();
    // The overlay's origin is at the centre of the screen, so a width of 1024 reaches from -512 to
    // 512 in its own coordinates, which are the ones the bounds are measured in.
    const double halfScreen = 1024.0 / 2;
    for (const char* name : {"buttonPrev", "buttonNext", "buttonBuy", "buttonBuy10", "buttonSell",
                             "buttonSell10", "buttonUpgrade", "buttonCancel"}) {
        SCOPED_TRACE(name);
        twsBtn* b = button(name);
        ASSERT_TRUE(b);
        const platform::Rect r = b->getBounds(market.get());
        EXPECT_GE(r.x, -halfScreen) << "cut at the screen's left edge";
        EXPECT_LE(r.x + r.width, halfScreen) << "cut at the screen's right edge";
    }
    // Previous and Cancel are the two ends of the row, so equal distances from 0 on opposite sides
    // mean that it is centred.
    EXPECT_DOUBLE_EQ(button("buttonPrev")->x(), -button("buttonCancel")->x()) << "the row is centred";
}

TEST_F(BuyTroopsOverlayTest, TheMissionCardLeavesTheTroopsNameInSight) {
    // With both kinds held back the market has four pages, which is why the loop below stops at 4;
    // toPage could not reach a fifth.
    campaignMission(false, false);
    open();
    ASSERT_TRUE(market->missionObjectivesImage);
    const platform::Rect card = market->missionObjectivesImage->getBounds(market.get());
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        toPage(page);
        const platform::ClipText* name = market->buyTroopsPanelMC->text("troopNameText");
        ASSERT_TRUE(name);
        // The page's picture keeps its art's origin at the overlay's centre.
        EXPECT_GE(name->box.y, card.y + card.height) << "the card hides the name";
    }
}
