// The army page: its cards and header as tables over the army, the
// highlight and the bubble, and presses before the areas have appeared.
#include "com/game/panels/CrewPanel.h"
#include "com/game/panels/InfoScreenFixture.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/twsTools/animation/twsBtn.h"

using namespace infoscreen;

namespace {
// Checks the army page by setting up the player's troops, opening the page from the map and
// reading the texts and frames of its clips. The cards are filled on opening, while the header is
// built 100 ms later, so header checks must let time pass first. Army changes made after open()
// can reach the header but not the cards. Tests that compare several armies close the overlay
// between passes and open a new page.
class CrewPanelTest : public InfoScreenFixture {
protected:
    CrewPanel& open() {
        ShipScreen& screen = openFromMap();
        return *screen.crewPanel;
    }
    // The index counts from 1: leader, light, ranged, heavy, cavalry, colossus, then catapults at
    // 7 and their ammunition at 8.
    static platform::Clip& card(CrewPanel& page, int index) {
        return *page.soldierOptionsMC->part("soldierOptions" + std::to_string(index));
    }
    // The order here is the order of every Stats literal below: attack, defence, damage, health,
    // morale, attacks per round.
    static std::vector<std::string> stats(const platform::Clip& c) {
        std::vector<std::string> out;
        for (const char* f :
             {"attackText", "defenceText", "damageText", "healthText", "moraleText", "attacksPerRoundText"})
            out.push_back(c.textOf(f));
        return out;
    }
};
using Stats = std::vector<std::string>;
} // namespace

TEST_F(CrewPanelTest, CardsShowEachKindsStatsAtLevelZeroWithoutPowers) {
    player->troopsLight = 3;
    player->troopsRanged = 4;
    player->troopsHeavy = 5;
    player->troopsCavalry = 6;
    player->troopsColossus = 1;
    player->spellsArray = std::vector<SpellRecord>{};
    // The leader's stats are tallied after the powers are cleared, so that no power's bonus enters
    // the numbers on the card.
    player->tallyStats(CharacterTypes::CAPTAIN, *player);
    CrewPanel& page = open();
    EXPECT_EQ(stats(card(page, 1)), (Stats{"5", "5", "5", "80", "10", "8"})) << "the leader";
    EXPECT_EQ(stats(card(page, 2)), (Stats{"4", "2", "5", "8", "4", "1"})) << "light";
    EXPECT_EQ(stats(card(page, 3)), (Stats{"3", "1", "3", "6", "3", "1"})) << "ranged";
    EXPECT_EQ(stats(card(page, 4)), (Stats{"6", "4", "8", "12", "6", "2"})) << "heavy";
    EXPECT_EQ(stats(card(page, 5)), (Stats{"8", "4", "10", "24", "8", "1"})) << "cavalry";
    EXPECT_EQ(stats(card(page, 6)), (Stats{"11", "4", "20", "500", "10", "8"})) << "colossus";
    EXPECT_EQ(card(page, 2).textOf("troopNumbers"), "x3");
    // The count is left out only when a colossus is there; without one the card reads "x 0", as
    // the next test shows.
    EXPECT_EQ(card(page, 6).textOf("troopNumbers"), "") << "a colossus shows no count";
    EXPECT_EQ(card(page, 1).textOf("titleText"), player->characterName);
    EXPECT_EQ(card(page, 5).textOf("titleText"), "Cavalry");
    EXPECT_EQ(card(page, 1).textOf("descText"), "Leader");
    EXPECT_EQ(card(page, 6).textOf("descText"), "Unique");
    EXPECT_FALSE(card(page, 1).part("rank")->visible());
    EXPECT_FALSE(card(page, 6).part("rank")->visible());
}

TEST_F(CrewPanelTest, AnEmptyKindShowsACountWithASpaceAndNoStats) {
    CrewPanel& page = open();
    const platform::Clip& colossus = card(page, 6);
    // The space sets an empty kind apart: three light troops read "x3", none read "x 0".
    EXPECT_EQ(colossus.textOf("troopNumbers"), "x 0");
    EXPECT_EQ(stats(colossus), (Stats{"", "", "", "", "", ""}));
    EXPECT_EQ(colossus.textOf("descText"), "");
    EXPECT_FALSE(colossus.part("SoldierOptionIcons")->visible());
    EXPECT_EQ(colossus.textOf("titleText"), "Colossus") << "its heading stays";
}

TEST_F(CrewPanelTest, RankBadgeTitleAndPictureFollowTheKindsLevel) {
    struct Case {
        int level;
        int badge;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}}) {
        // At least one soldier is needed, as a card without troops has an empty description.
        player->troopsHeavy = 2;
        player->heavyTroopsLevel = c.level;
        CrewPanel& page = open();
        const platform::Clip& heavy = card(page, 4);
        // Frames count from 1 and levels from 0, so the badge frame is the level plus one.
        EXPECT_EQ(heavy.part("rank")->currentFrame(), c.badge) << c.level;
        EXPECT_EQ(heavy.textOf("descText"), tomeOfKnowledge::getSoldierRanks("heavy", 1, c.level)) << c.level;
        // Levels 0 and 1 share frame 112; only level 2 moves on by 60, to 172.
        EXPECT_EQ(heavy.part("sailorMiniPic.sailorPic")->currentFrame(),
                  100 + 11 + 1 + (c.level > 1 ? 60 : 0));
        panels->prepareExitOverlay();
    }
    // If both levels had the same title, the comparison in the loop could not tell them apart.
    EXPECT_NE(tomeOfKnowledge::getSoldierRanks("heavy", 1, 2),
              tomeOfKnowledge::getSoldierRanks("heavy", 1, 1));
}

TEST_F(CrewPanelTest, LeaderTenShowsMorale100OnEveryCardWithStats) {
    auto ten = std::make_shared<SailorObject>(10, CharacterTypes::CAPTAIN);
    ten->setIsPlayer(true);
    ten->troopsLight = 2;
    // The page follows the game's leader, so both pointers are replaced. The fixture's player
    // still names the old one and is not used here.
    game->myCaptainObject = game->currentCaptainObject = ten;
    CrewPanel& page = open();
    EXPECT_EQ(card(page, 1).textOf("moraleText"), "100");
    EXPECT_EQ(card(page, 2).textOf("moraleText"), "100");
    EXPECT_EQ(card(page, 3).textOf("moraleText"), "") << "no ranged: no stats at all";
}

TEST_F(CrewPanelTest, CatapultCardsAndTheHeaderCountCatapultsAndAmmunition) {
    struct Case {
        int catapults, level;
        const char *header, *card, *ammoHeading, *ammoName, *damage;
    };
    // Only a count of one is singular in the header, while the card keeps the plural throughout.
    // Damage grows by 20 a level: 50 at level 1, 90 at level 3, 170 at level 7, where the heading
    // changes as well.
    const Case cases[] = {
        {1, 1, "1 catapult", "1x Catapults", "Catapult Ammo", "Stone Boulder", "50"},
        {0, 7, "0 catapults", "0x Catapults", "Maxxed Out", "Molten Rock", "170"},
        {3, 3, "3 catapults", "3x Catapults", "Catapult Ammo", "Mad Cow", "90"},
    };
    for (const Case& c : cases) {
        player->catapults = c.catapults;
        player->catapultTroopsLevel = c.level;
        CrewPanel& page = open();
        // The header is not there until 100 ms after the cards, and its clip is read next.
        play(150);
        ASSERT_TRUE(page.foodIconMC);
        EXPECT_EQ(page.foodIconMC->textOf("catapultsText"), c.header);
        EXPECT_EQ(card(page, 7).textOf("titleText"), c.card);
        EXPECT_EQ(card(page, 8).textOf("titleText"), c.ammoHeading);
        EXPECT_EQ(card(page, 8).textOf("descText"), c.ammoName);
        EXPECT_EQ(card(page, 8).textOf("damageText"), c.damage);
        panels->prepareExitOverlay();
    }
}

TEST_F(CrewPanelTest, TheHeaderComes100msAfterTheCardsFromTheArmyThen) {
    player->troopsLight = 12;
    player->gold = 12345;
    CrewPanel& page = open();
    EXPECT_FALSE(page.foodIcon) << "not with the cards";
    // Added between cards and header to show which is read when: the total stays at the 12 counted
    // with the cards, while the heavy troops' own line already says x1.
    player->troopsHeavy = 1; // what the header finds 100 ms later
    play(99);
    EXPECT_FALSE(page.foodIcon);
    play(2);
    ASSERT_TRUE(page.foodIcon);
    const platform::Clip& h = *page.foodIconMC;
    EXPECT_EQ(h.textOf("crewText"), "12 of 100 soldiers") << "the count taken with the cards";
    EXPECT_EQ(h.textOf("goldText"), "12,345 gold");
    EXPECT_EQ(h.textOf("lightTroopsText"), "x12");
    EXPECT_EQ(h.textOf("heavyTroopsText"), "x1");
    EXPECT_EQ(h.textOf("factionText"), player->characterName + " and the " + player->characterTitle);
}

TEST_F(CrewPanelTest, APageGoneBeforeItsHeaderBuildsNone) {
    ShipScreen& screen = openFromMap();
    // A copy of the pointer keeps the old page readable after the screen has moved on to another
    // tab.
    auto first = screen.crewPanel;
    screen.changePhase(ShipScreen::PHASE_LEADERS);
    // Twice the header's delay, so a header still pending for the old page would have been built
    // by now.
    play(200);
    EXPECT_FALSE(first->foodIcon);
    EXPECT_FALSE(first->parent());
}

TEST_F(CrewPanelTest, PressesShowTheHighlightAndTheBubbleOnceTheAreasHaveAppeared) {
    player->troopsLight = 12;
    CrewPanel& page = open();
    // The press finds its area and reports true, but an area that is still appearing does not
    // react, so the bubble must be missing.
    EXPECT_TRUE(press("buttonCaptainTroops")) << "the area is there";
    EXPECT_FALSE(page.infoBubble) << "pressed while still appearing: nothing";
    play(300);
    ASSERT_TRUE(press("buttonCaptainTroops"));
    ASSERT_TRUE(page.infoBubble);
    // The bubble counts 13 for 12 light troops, one more than the header gives for the same
    // number.
    EXPECT_EQ(page.infoBubbleMC->textOf("shopText"), "You are " + player->characterName + " of the " +
                                                         player->characterTitle +
                                                         ".\n\nYour army stands at 13 of 100 soldiers.");
    // The highlight takes its place from the array slot of the pressed area: slot 1 for the
    // leader, slot 8 for the catapult upgrade.
    EXPECT_EQ(page.highlightSilverImage->x(), page.highlightButtonsArray[1].x);
    EXPECT_GT(page.highlightSilverImage->alpha(), 0.99);
    // Past the one-second fade, which stops at half and does not go on to nothing.
    play(1100);
    EXPECT_DOUBLE_EQ(page.highlightSilverImage->alpha(), 0.5) << "faded to half in 1 s";
    ASSERT_TRUE(press("buttonCaptainTroops"));
    EXPECT_GT(page.highlightSilverImage->alpha(), 0.99) << "the fade starts again";

    play(150);
    ASSERT_TRUE(press("buttonUpgradeCatapult"));
    EXPECT_EQ(page.highlightSilverImage->x(), page.highlightButtonsArray[8].x);
    EXPECT_NE(page.infoBubbleMC->textOf("shopText").find("projectiles"), std::string::npos);
    play(150);
    ASSERT_TRUE(press("buttonColossusTroops"));
    EXPECT_EQ(page.infoBubbleMC->textOf("shopText"), tomeOfKnowledge::getSoldierDescription(1, "colossus"))
        << "described with no colossus";
}

TEST_F(CrewPanelTest, ThePageSilencesTheSpokenPlaceAndPauses) {
    // Cleared first so that a true afterwards can only come from opening the page.
    GlobalVars::gamePaused = false;
    open();
    // Stops the test on an empty list, since back() on an empty vector is undefined. The last
    // entry being false is the request for silence.
    ASSERT_FALSE(game->rankNarrations.empty());
    EXPECT_FALSE(game->rankNarrations.back());
    EXPECT_TRUE(GlobalVars::gamePaused);
}
