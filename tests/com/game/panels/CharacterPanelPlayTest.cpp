// The level-up ceremony in the running game: the turn engine opens it at
// the round after the leader became ready, the player picks by button name,
// and the round goes on; the map button meanwhile raises nothing.
#include "com/game/misc/GameModes.h"
#include "com/game/panels/CharacterPanel.h"
#include "com/game/panels/CrewPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ShipScreen.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "support/PlayerTurn.h"

namespace {

// Drives the leader page inside a played game rather than a staged screen. A test first plays to
// the player's turn, which the other helpers rely on, then either clicks the map button or marks
// the leader ready and ends the round. The ceremony is then found by polling the overlay phase,
// stepped through by button name, and the hand-back to the turn engine is checked on the game's
// own flags. The helpers use ASSERT, which returns only from the helper itself, so a test must
// check HasFatalFailure before it goes on.
class CharacterPanelPlayTest : public PlayerTurnFixture {
protected:
    void toThePlayersTurn() { playToThePlayersTurn(GameModes::CAMPAIGN, 1, 2); }
    SailorObject& me() { return *game->myCaptainObject; }
    // Ends the player's turn and plays on until the ceremony stands alone on the screen.
    void toTheCeremony() {
        // The flag must be up before the round ends, because the ceremony is opened for it at the
        // start of the next one.
        me().readyToLevelUp = true;
        game->playerActed = true;
        game->endCurrentRound();
        // A negative result means the limit ran out before the condition held. Both parts are
        // needed: the phase alone would not prove that there is a screen to read.
        ASSERT_GE(
            until([&] { return panels().overlayPhase == OverlayPanel::PHASE_CAPTAIN && panels().shipScreen; },
                  60000),
            0)
            << "the next round opens the ceremony";
        EXPECT_FALSE(panels().buttonLeaders) << "no tabs";
        ASSERT_TRUE(panels().shipScreen->characterPanel);
        EXPECT_TRUE(panels().shipScreen->characterPanel->ceremony);
    }
    // The round after the ceremony is under way: the host holds no screen, play is on.
    void expectTheRoundGoesOn() {
        // The screen must be gone and the pause lifted at the same moment; either one alone would
        // also match a ceremony that is only half closed.
        EXPECT_GE(until([&] { return !panels().shipScreen && !GlobalVars::gamePaused; }, 2000), 0);
        EXPECT_EQ(panels().overlayPhase, OverlayPanel::PHASE_DEFAULT);
        EXPECT_FALSE(me().readyToLevelUp);
        EXPECT_TRUE(game->playerActed) << "the slot ended unplayed";
    }
};

} // namespace

TEST_F(CharacterPanelPlayTest, TheMapButtonWhileReadyShowsTheArmyPageAndRaisesNoLevel) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    me().readyToLevelUp = true;
    // Kept to compare twice, after the army page and after the Leader tab, since a ceremony raises
    // the level as soon as it opens.
    const int level = me().characterLevel;
    ASSERT_TRUE(h->clickButton("buttonShip"));
    ASSERT_TRUE(panels().shipScreen);
    EXPECT_EQ(panels().shipScreen->shipPhase, ShipScreen::PHASE_DECK);
    EXPECT_TRUE(panels().shipScreen->crewPanel);
    EXPECT_EQ(me().characterLevel, level);
    h->advance(200);
    ASSERT_TRUE(h->clickButton("buttonCaptain"));
    EXPECT_FALSE(panels().shipScreen->characterPanel->ceremony) << "the Leader tab's plain sheet";
    EXPECT_EQ(me().characterLevel, level);
    // The flag survives the visit, so the ceremony is still due at a later round.
    EXPECT_TRUE(me().readyToLevelUp);
    h->advance(200);
    ASSERT_TRUE(h->clickButton("buttonExit"));
}

TEST_F(CharacterPanelPlayTest, TheCeremonyAtTheNextRoundRaisesLevelBonusAndPowerThenPlayGoesOn) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    // Taken before the ceremony opens: the level is raised on opening, ahead of any click, so a
    // later reading would already be one too high.
    const int level = me().characterLevel, attack = me().bonusAttack;
    const int archery = me().checkSpells(tomeOfSpells::ARCHERY);
    toTheCeremony();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(me().characterLevel, level + 1);
    // The waits follow the steps of the page: the stat buttons come after 900 ms, the powers after
    // the fade that follows the stat click, and the ending 300 ms after the learn click.
    h->advance(1000);
    ASSERT_TRUE(h->clickButton("buttonAttack"));
    h->advance(1500);
    // Power buttons are named by power number, and btn10 is ARCHERY, whose level is checked below.
    ASSERT_TRUE(h->clickButton("btn10"));
    h->advance(400);
    ASSERT_TRUE(h->clickButton("buttonLearnSpell"));
    h->advance(400);
    expectTheRoundGoesOn();
    EXPECT_EQ(me().characterLevel, level + 1);
    EXPECT_EQ(me().bonusAttack, attack + 1);
    EXPECT_EQ(me().checkSpells(tomeOfSpells::ARCHERY), archery + 1);

    h->advance(200);
    // The round may have moved on to another slot by now, so the map button is tried only while it
    // is the player's turn.
    if (game->playerTurn) {
        ASSERT_TRUE(h->clickButton("buttonShip")) << "a fresh screen on the army page";
        EXPECT_EQ(panels().shipScreen->shipPhase, ShipScreen::PHASE_DECK);
    }
}

TEST_F(CharacterPanelPlayTest, AllCappedAndMasteredTheCeremonyEndsWithGoldAndCrusadeOn) {
    toThePlayersTurn();
    ASSERT_FALSE(HasFatalFailure());
    SailorObject& leader = me();
    // 16 is the cap of each bonus, so the stat step has nothing to offer and ends without a click.
    leader.bonusAttack = leader.bonusDefence = leader.bonusDamage = leader.bonusMaxHealth = 16;
    // Emptied first so that the four additions below bring each power to exactly level 4.
    leader.spellsArray = std::vector<SpellRecord>{};
    // The bound is inclusive because maxSpells is itself a power number. RAISE_DEAD is left out,
    // and the page still counts the book as complete.
    for (int p = 0; p <= tomeOfSpells::maxSpells; ++p)
        if (p != tomeOfSpells::RAISE_DEAD)
            for (int i = 0; i < 4; ++i)
                leader.addSpell(p);
    leader.gold = 1000;
    toTheCeremony();
    ASSERT_FALSE(HasFatalFailure());
    // Read after the ceremony has raised it, because the bonus is ten times the new level: a
    // leader going from 4 to 5 gets 50, and 1000 gold becomes 1050.
    const int level = leader.characterLevel;
    h->advance(900);
    EXPECT_FALSE(h->find("buttonAttack")) << "no stat to raise";
    h->advance(3500);
    CharacterPanel& page = *panels().shipScreen->characterPanel;
    ASSERT_TRUE(page.noMoreSpells);
    EXPECT_EQ(leader.gold, 1000 + 10 * level);
    h->advance(400);
    ASSERT_TRUE(h->clickButton("buttonLearnSpell"));
    h->advance(400);
    expectTheRoundGoesOn();
    // Checked again because the closing click must not pay the bonus a second time.
    EXPECT_EQ(leader.gold, 1000 + 10 * level);
    EXPECT_EQ(leader.bonusAttack, 16);
}
