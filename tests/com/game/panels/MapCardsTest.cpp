// The province card and the leader card: their texts and when they are seen.
#include "com/game/panels/MapDisplaysFixture.h"

#include "com/game/panels/EventsPanel.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/SpecialEventRecord.h"
#include "platform/assets/Clip.h"

namespace {

// Both cards live in the panels object, and the helpers read their clips without a null check, so
// a card must have been drawn before its text is asked for.
class MapCardsTest : public MapDisplaysFixture {
protected:
    ProvincesOverlay& card() { return *panels->provincesOverlay; }
    CaptainOverlay& leaderCard() { return *panels->captainOverlay; }
    std::string cardText(const std::string& name) { return card().provincesOverlayMC->textOf(name); }
    std::string leaderText(const std::string& name) { return leaderCard().captainOverlayMC->textOf(name); }
    // Replaces the whole event record, so nothing remains of an earlier one. The new record
    // belongs to the current game, so a test that rebuilds its world has to call this again.
    void event(int number, bool instant = false) {
        game->specialEventObject = std::make_shared<SpecialEventRecord>();
        game->specialEventObject->eventNumber = number;
        game->specialEventObject->eventName = "Fair Winds";
        game->specialEventObject->eventEffect = "Every march goes further.";
        game->specialEventObject->instantEvent = instant;
    }
};

TEST_F(MapCardsTest, TheGarrisonLineDependsOnTheStrongholdTheCountAndWhoLooks) {
    struct Case {
        bool stronghold;
        int garrison;
        bool own;
        std::string line;
    };
    // The count is told only to the owner: 12 in a stronghold reads "12 in Stronghold" to him and
    // just "Stronghold" to others. An ungarrisoned province without a stronghold reads "Not
    // defended".
    const std::vector<Case> cases{{true, 12, true, "12 in Stronghold"}, {true, 12, false, "Stronghold"},
                                  {true, 0, true, "Empty Stronghold"},  {false, 7, true, "7 in Garrison"},
                                  {false, 7, false, "Garrisoned"},      {false, 0, false, "Not defended"}};
    for (const Case& c : cases)
        EXPECT_EQ(ProvincesOverlay::garrisonLine(c.stronghold, c.garrison, c.own), c.line) << c.line;

    // The player's own garrisoned stronghold and an enemy's, through the card.
    home()->crewHere = 9;
    // Whether the home province is a stronghold depends on the world set up, so the expectation
    // follows its flag.
    card().updateOverlay(home());
    EXPECT_EQ(cardText("garrisonText"), home()->isStronghold ? "9 in Stronghold" : "9 in Garrison");
    EXPECT_EQ(cardText("factionText"), player->characterTitle);
    auto theirs = enemy->currentIsland;
    // The garrison of 4 must not show in the text, since the viewer does not own the province.
    theirs->crewHere = 4;
    card().updateOverlay(theirs);
    EXPECT_EQ(cardText("garrisonText"), theirs->isStronghold ? "Stronghold" : "Garrisoned");
}

TEST_F(MapCardsTest, TheGoldLineUnderThePlentyAndTheBlightAndTheOtherTexts) {
    EXPECT_EQ(ProvincesOverlay::goldLine(5, 0), "5 gp / turn");
    EXPECT_EQ(ProvincesOverlay::goldLine(5, tomeOfSpecialEvents::SPECIAL_EVENT_LAND_OF_PLENTY),
              "10gp [DOUBLE]");
    // Half of 5 is 2.5 and reads as 3, so the half is not cut down to 2.
    EXPECT_EQ(ProvincesOverlay::goldLine(5, tomeOfSpecialEvents::SPECIAL_EVENT_LAND_OF_BLIGHT), "3gp [HALF]");

    auto land = province(neighbour());
    // Owner 0 means unclaimed, which also hides the paint smear. The 77 used further down belongs
    // to no leader, and so gives the unknown faction instead.
    land->itemOwner = 0;
    land->improved = false;
    card().updateOverlay(land);
    EXPECT_EQ(cardText("provinceNameText"), land->itemName);
    EXPECT_EQ(cardText("factionText"), "Unclaimed");
    EXPECT_FALSE(card().provincesOverlayMC->part("paintSmear")->visible());
    EXPECT_EQ(cardText("improvedText"), "Unimproved");
    EXPECT_EQ(card().provincesOverlayMC->text("improvedText")->color, 0xFFFFFFu);
    std::string terrain = tomeOfIslands::terrainStrings.at(static_cast<std::size_t>(land->bgFrame));
    // The card shows terrain in capitals. The cast to unsigned char is needed because toupper is
    // undefined for a negative char value.
    for (char& ch : terrain)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(cardText("terrainType"), terrain);

    land->itemOwner = 77;
    land->improved = true;
    card().updateOverlay(land);
    EXPECT_EQ(cardText("factionText"), "An unknown faction");
    EXPECT_EQ(cardText("improvedText"), "Improved [x2 gp]");
    EXPECT_EQ(card().provincesOverlayMC->text("improvedText")->color, 0x33CC00u);
}

TEST_F(MapCardsTest, TheProvinceCardIsSeenOnlyOnThePlayersTurnAndNeverInAColossusQuest) {
    card().updateOverlay(home());
    EXPECT_TRUE(card().visible()) << "the player acts";
    // Visibility follows the acting leader, not the province's owner: the same home province is
    // drawn both times, and only currentCaptainObject differs.
    game->currentCaptainObject = enemy;
    card().updateOverlay(home());
    EXPECT_FALSE(card().visible()) << "drawn but hidden while a computer leader acts";
    game->currentCaptainObject = player;
    select(neighbour());
    EXPECT_TRUE(card().visible()) << "the player's next selection";
    GlobalVars::gamePaused = true;
    // Nothing is redrawn here; the card notices the pause by itself as frames pass, so some time
    // has to run before the check.
    play(20);
    EXPECT_FALSE(card().visible()) << "paused";
    // The pause is lifted first, so that the colossus quest alone accounts for the hidden card.
    GlobalVars::gamePaused = false;
    game->isColossusQuest = true;
    card().updateOverlay(home());
    EXPECT_FALSE(card().visible()) << "a colossus quest";

    // The binding is emptied beforehand, otherwise a leader left from an earlier drawing would
    // look like one bound by this init.
    leaderCard().selectedCaptainObject = nullptr;
    leaderCard().init(player);
    EXPECT_FALSE(leaderCard().selectedCaptainObject) << "no leader is bound in a colossus quest";
}

TEST_F(MapCardsTest, TheProvinceCardSitsClearBelowTheLeaderDisplayOnTheSmallestScreen) {
    panels->leadersOverlay->init(player);
    card().updateOverlay(home());
    // Both pictures must exist before their bounds are taken through the pointers.
    ASSERT_TRUE(panels->leadersOverlay->leadersOverlayPic && card().picture);
    // Both bounds are measured in stage coordinates, as the two pictures may have different
    // parents. Touching edges pass, an overlap of any size fails.
    const platform::Rect display = panels->leadersOverlay->leadersOverlayPic->getBounds(&harness.stage());
    const platform::Rect province = card().picture->getBounds(&harness.stage());
    EXPECT_GE(province.y, display.y + display.height) << "the card hid the display's experience line";
}

TEST_F(MapCardsTest, TheLeaderCardShowsLevelNamePowerAndLaurels) {
    // With no laurels both texts are blank and the picture is hidden, so no "0" is ever shown.
    player->laurels = 0;
    leaderCard().init(player);
    platform::Clip& c = *leaderCard().captainOverlayMC;
    EXPECT_EQ(c.currentFrame(), CaptainOverlay::FRAME_PLAYER);
    EXPECT_EQ(leaderText("characterLevel"), std::to_string(player->characterLevel));
    EXPECT_EQ(leaderText("captainNameText"), player->characterName);
    EXPECT_EQ(leaderText("powerScore.powerScoreText"), std::to_string(player->getPowerScore()));
    EXPECT_EQ(leaderText("laurelsText"), "");
    EXPECT_EQ(leaderText("laurels"), "");
    EXPECT_FALSE(c.part("laurelsPic")->visible());
    EXPECT_TRUE(c.part("tapToView")->visible()) << "the player's turn";
    EXPECT_EQ(c.part("captainPortraitMC")->currentFrame(), player->characterNum);
    EXPECT_EQ(c.part("battleBG")->currentFrame(), home()->bgFrame);
    EXPECT_FALSE(c.part("specialEventPanelMini")->visible());

    player->laurels = 4;
    // Without a province there is no bgFrame to take the background from, and the card falls back
    // to frame 9. The refresh goes through updateComanderOverlay, so the leader already bound is
    // redrawn without another init.
    player->currentIsland = nullptr;
    leaderCard().updateComanderOverlay();
    EXPECT_EQ(leaderText("laurelsText"), "LAURELS");
    EXPECT_EQ(leaderText("laurels"), "4");
    EXPECT_EQ(leaderCard().captainOverlayMC->part("battleBG")->currentFrame(), 9) << "standing on none";

    leaderCard().init(enemy);
    EXPECT_EQ(leaderCard().captainOverlayMC->currentFrame(), CaptainOverlay::FRAME_OTHER);
}

TEST_F(MapCardsTest, TheSpecialEventBoxCountsItsTurns) {
    // One and zero turns left read alike, so a finished count never shows as "0 Turns remain." A
    // true first argument blanks the line whatever the number.
    EXPECT_EQ(CaptainOverlay::turnsLine(false, 1), "This turn only.");
    EXPECT_EQ(CaptainOverlay::turnsLine(false, 0), "This turn only.");
    EXPECT_EQ(CaptainOverlay::turnsLine(false, 4), "4 Turns remain.");
    EXPECT_EQ(CaptainOverlay::turnsLine(true, 4), "");

    event(11);
    game->specialEventTurnsRemaining = 3;
    leaderCard().init(player);
    platform::Clip* box = leaderCard().captainOverlayMC->part("specialEventPanelMini");
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(box->textOf("headingText"), "Fair Winds");
    EXPECT_EQ(box->textOf("mainText"), "Every march goes further.");
    EXPECT_EQ(box->textOf("turnsText"), "3 Turns remain.");
    // Kept as a plain number because the box does not outlive the TearDown below.
    const double conquestY = box->y();
    TearDown();
    setUpWith(GameModes::CAMPAIGN);
    event(11);
    leaderCard().init(player);
    // y grows downwards, so the campaign's box has the larger value, and taking the lift from it
    // must give the conquest position.
    EXPECT_DOUBLE_EQ(leaderCard().captainOverlayMC->part("specialEventPanelMini")->y() -
                         CaptainOverlay::CONQUEST_EVENT_LIFT,
                     conquestY)
        << "40 units higher in a conquest";
}

TEST_F(MapCardsTest, EachDrawingOfThePlayersCardDrawsANewHour) {
    int changes = 0;
    for (int i = 0; i < 6; ++i) {
        // -1 is a marker no drawn hour equals. It is put back before each init, so all six
        // drawings must write the hour themselves for the count to reach 6.
        tomeOfTime::currentHour = -1;
        leaderCard().init(player);
        if (tomeOfTime::currentHour != -1) ++changes;
    }
    EXPECT_EQ(changes, 6);
    // The marker has to survive this init, which shows that drawing another leader leaves the
    // shared hour alone.
    tomeOfTime::currentHour = -1;
    leaderCard().init(enemy);
    EXPECT_EQ(tomeOfTime::currentHour, -1) << "no sky for another leader";
}

} // namespace
