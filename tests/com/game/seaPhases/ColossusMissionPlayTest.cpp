// A colossus mission of the campaign in the real game: each round's card,
// "To battle!", the colossus duel fought on the bar, the next card, the
// mission won; and once lost.
#include <gtest/gtest.h>

#include <filesystem>

#include "com/game/seaPhases/DuelFixture.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/BattleResultRecord.h"
#include "platform/display/Quad.h"

namespace {

// Plays a campaign's colossus mission from the map to its end on the virtual clock, through the
// same buttons a player presses. Each round runs in a fixed order: the card opens, its button
// starts the duel, the duel is fought on the bar, and the game returns to the sailing phase before
// the next card. The first test wins all four duels and checks the state at each step, while the
// second loses its duel and expects the quest to end. The until() waits give the elapsed
// milliseconds, and a result below zero fails the assertion around them.
class ColossusMissionPlayTest : public duel::DuelFixture {
protected:
    // Looked up afresh on each call, because the overlay is gone as soon as its button is pressed.
    // Gives null while the hub, the overlay panel or the card is missing.
    ColossusQuestOverlay* card() const {
        return hub && hub->overlayPanel ? hub->overlayPanel->colossusQuestOverlay.get() : nullptr;
    }
    bool cardShown() const { return card() && card()->buttonNext && card()->onStage(); }

    // The card's button, then the duel to its first turn.
    void toBattle() {
        ASSERT_GE(until([&] { return cardShown(); }, 20000), 0) << "the round opens the card";
        h->advance(400);
        ASSERT_TRUE(h->clickButton("buttonNext"));
        ASSERT_GE(until([&] { return duelReady(); }, 2000), 0) << "the colossus duel loads";
        ASSERT_GE(until([&] { return barOpen(); }, 6000), 0) << "the fighters arrive by themselves";
    }
    // Five landed slashes, the computer's answers parried.
    void winTheDuel() {
        // duel() is asked again on each pass, so the loop also ends if the hub has let go of the
        // duel.
        while (duel() && !duel()->battleOver) {
            // The slash is scripted to hit with a draw of (1 - 0.5) / 100 = 0.005, and the last
            // draw, 0.1, makes the computer's answer fail.
            exchange("buttonSlash", true, false);
            // A failed ASSERT inside exchange() leaves that helper and no more, so without this
            // check the loop would go on with a broken duel.
            if (HasFatalFailure()) return;
            // The final slash ends the battle and the bar does not open again, so waiting for the
            // bar alone would time out on a won duel.
            ASSERT_GE(until([&] { return barOpen() || duel()->battleOver; }, 4000), 0);
        }
    }
};

TEST_F(ColossusMissionPlayTest, EachRoundsCardStartsTheNextDuelUntilEveryColossusIsVanquished) {
    startGame(GameModes::CAMPAIGN, 4, 4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->isColossusQuest);
    // A copy, so the order of opponents stays fixed for the loop whatever happens to the quest
    // object during the mission.
    const std::vector<int> list = game->currentQuestObject->leadersMustKill;
    ASSERT_EQ(list.size(), 4u);
    auto player = game->myCaptainObject;
    // Kept from before the first duel, to show after each one that the captain has his land pose
    // back.
    const int landStanding = player->ANIMFRAME_STANDING;

    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE("duel " + std::to_string(i + 1));
        ASSERT_GE(until([&] { return cardShown(); }, 20000), 0) << "the round opens the card";
        // Valid up to the click on buttonNext, which removes the card. All checks through this
        // reference therefore come before it.
        ColossusQuestOverlay& c = *card();
        auto foe = game->getCaptain(list[i]);
        ASSERT_TRUE(foe);
        // Counts the duels already won: 0 on the first card, 3 on the last.
        EXPECT_EQ(game->colossiDefeated, int(i));
        EXPECT_EQ(c.headingText, "Battle " + std::to_string(i + 1) + " of 4: " + foe->colossusName);
        EXPECT_EQ(c.mainText, "Colossus of the " + foe->characterTitle);
        EXPECT_EQ(c.descText, tomeOfKnowledge::getSoldierDescription(foe->characterNum, "colossus"));
        EXPECT_EQ(c.romanNumerals, "II") << "the fourth chapter's colossi";
        EXPECT_EQ(c.troopPicFrame, foe->characterNum);
        EXPECT_EQ(c.missionTitleText, game->currentQuestObject->missionTitle);
        EXPECT_EQ(c.smearColour, tomeOfKnowledge::getProvinceColor(player->characterNum))
            << "the player's colour, not the opponent's";
        // The pairing is already set while the card is up, before the button is pressed.
        EXPECT_EQ(game->arenaVillainGladiator, foe);
        EXPECT_EQ(game->arenaHeroGladiator, player);
        EXPECT_EQ(game->currentCaptainObject, player);
        EXPECT_TRUE(c.blueQuad && c.blueQuad->touchable()) << "the map beneath is blocked";
        if (i == 0) {
            std::filesystem::create_directories("screenshots");
            h->advance(400);
            EXPECT_TRUE(h->screenshot("screenshots/colossus-card.png"));
        }

        h->advance(400);
        ASSERT_TRUE(h->clickButton("buttonNext"));
        EXPECT_FALSE(card()) << "gone at once: one card starts one duel";
        EXPECT_TRUE(player->checkEnemies(foe->characterNum) && foe->checkEnemies(player->characterNum));
        ASSERT_TRUE(game->battleResultObj);
        // From the second round on, the previous duel left this flag true, so false here shows
        // that the result was started anew.
        EXPECT_FALSE(game->battleResultObj->battleComplete);
        ASSERT_GE(until([&] { return duelReady(); }, 2000), 0) << "the colossus duel loads";
        // Held through the fight and last read before the wait for the sailing phase, when the
        // duel is taken down.
        CaptainBattle& phase = *duel();
        EXPECT_TRUE(phase.colossusDuel);
        EXPECT_TRUE(phase.greatestLogo) << "the title art, not the instructions";
        EXPECT_FALSE(phase.instructionsPanel);
        EXPECT_TRUE(sounds->sounds->wasPlayed("reverseWind"));
        EXPECT_EQ(tomeOfTime::currentHour, 12);
        ASSERT_TRUE(phase.heroCharacter && phase.villainCharacter);
        EXPECT_TRUE(phase.heroCharacter->colossusDuel());
        EXPECT_DOUBLE_EQ(phase.heroCharacter->charScale, 1.5) << "the colossus, drawn larger";
        EXPECT_EQ(phase.heroCharacter->forcedCombatDistance, 70);
        // Every colossus stands at one height, on the colossus field's raised
        // floor: the art has their feet at one depth, clear of the command bar.
        EXPECT_DOUBLE_EQ(phase.villainCharacter->y(), 748 - 280)
            << "colossus of leader " << foe->characterNum;
        EXPECT_DOUBLE_EQ(phase.heroCharacter->y(), 748 - 280);
        // Measured from the moment the duel is ready: 200 ms and then 4000 ms of title make 4200.
        const double arrival = until([&] { return phase.heroCharacter->visible(); }, 6000);
        EXPECT_NEAR(arrival, 4200, 20) << "0.2 s and the 4 s title";
        EXPECT_FALSE(phase.greatestLogo);
        // Counted from the arrival, not from the start of the duel.
        const double firstTurn = until([&] { return barOpen(); }, 2000);
        EXPECT_NEAR(firstTurn, 500, 2);
        if (i == 0) {
            h->advance(700);
            EXPECT_TRUE(h->screenshot("screenshots/colossus-duel.png"));
        }

        winTheDuel();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(phase.victory);
        EXPECT_FALSE(foe->isAlive) << "the beaten colossus's leader stays dead";
        EXPECT_TRUE(sounds->sounds->wasPlayed(player->colossusSound)) << "the winner's colossus sound";
        // The next round's wait for its card starts from here, with the duel closed and its result
        // complete.
        ASSERT_GE(until([&] { return GlobalVars::gamePhase == GamePhases::SAIL; }, 4000), 0);
        EXPECT_TRUE(game->battleResultObj && game->battleResultObj->battleComplete);
        EXPECT_TRUE(game->battleResultObj->battleWonByPlayer);
        EXPECT_EQ(player->ANIMFRAME_STANDING, landStanding) << "the duel's pose set lasts for the duel only";
    }
    ASSERT_GE(until([&] { return game->questIsOver; }, 20000), 0) << "the mission's check ends it";
    EXPECT_TRUE(sounds->sounds->wasPlayed("ButtonSpecial4")) << "a success";
    // Gives a surplus card time to open, since a check made at once could miss it.
    h->advance(3000);
    EXPECT_FALSE(cardShown()) << "no card after the last colossus";
}

TEST_F(ColossusMissionPlayTest, ALostDuelLosesTheMission) {
    startGame(GameModes::CAMPAIGN, 2, 6);
    ASSERT_FALSE(HasFatalFailure());
    toBattle();
    ASSERT_FALSE(HasFatalFailure());
    while (duel() && !duel()->battleOver) {
        // The reverse of winTheDuel(): the slash misses on a draw of (100 - 0.5) / 100 = 0.995 and
        // the computer's answer lands on 0.9.
        exchange("buttonSlash", false, true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_GE(until([&] { return barOpen() || duel()->battleOver; }, 4000), 0);
    }
    // Read before the wait below, while the duel is still in the hub.
    EXPECT_FALSE(duel()->victory);
    // Unlike a beaten colossus's leader, the player's captain survives a lost duel.
    EXPECT_TRUE(game->myCaptainObject->isAlive);
    ASSERT_GE(until([&] { return game->questIsOver; }, 20000), 0);
    EXPECT_TRUE(sounds->sounds->wasPlayed("ButtonSpecial2")) << "a failure";
    // Passes with no result record as well as with one that names another winner.
    EXPECT_FALSE(game->battleResultObj && game->battleResultObj->battleWonByPlayer);
}

} // namespace
