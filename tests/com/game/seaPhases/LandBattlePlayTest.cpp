// The land battle from the real game: a conquest, the player's march on a
// neighbour's stronghold, and the battle the parley's attack opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BattleOrders.h"
#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/BattleStances.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/misc/InfoText.h"
#include "com/game/misc/MiniSpeechBubble.h"
#include "com/game/misc/Special.h"
#include "com/game/misc/StatusBar.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ParleyPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/panels/TestYourLuckPanel.h"
#include "com/game/seaItems/BoilingOil.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/knowledge/BattleChatterTexts.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/animation/particles/GameParticleLayer.h"
#include "com/twsTools/animation/particles/SpecialFX.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "support/LuckRoll.h"
#include "support/PlayerTurn.h"
#include "support/PresentationSettings.h"

namespace {

class LandBattlePlayTest : public PlayerTurnFixture {
protected:
    // The battle plays at the game's own frame rate: every wait goes a frame at a time.
    double until(const std::function<bool()>& done, double maxMs) { return untilFrames(done, maxMs); }

    LandButtonsPanel* commandBar() const {
        return hub && hub->overlayPanel ? hub->overlayPanel->landButtonsPanel.get() : nullptr;
    }
    // A button of the bar, once it has faded in; then `settleMs` of play.
    void pressOnTheBar(const std::string& name, double settleMs = 20) {
        const double waited = until(
            [&] {
                twsBtn* b = commandBar() ? commandBar()->buttonNamed(name) : nullptr;
                return b && b->visible() && b->alpha() >= 1;
            },
            60000);
        EXPECT_GE(waited, 0) << name << " is offered";
        EXPECT_TRUE(h->clickButton(name)) << name;
        if (settleMs > 0) h->advance(settleMs);
    }
    // A button of the bar that has faded in and stands on the stage.
    bool offeredOnTheBar(const std::string& name) const {
        twsBtn* b = commandBar() ? commandBar()->buttonNamed(name) : nullptr;
        return b && b->visible() && b->alpha() >= 1 && b->onStage();
    }
    // The first of the buttons that the bar offers is pressed, if any is.
    void pressTheFirstOffered(std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (offeredOnTheBar(name)) {
                h->clickButton(name);
                return;
            }
    }
    static int soldiersOf(const SailorObject& leader) {
        return leader.troopsLight + leader.troopsHeavy + leader.troopsRanged + leader.troopsCavalry;
    }
    static int deadBookedFor(const BattleSideRecord& side) {
        return side.deadTroopsLight + side.deadTroopsHeavy + side.deadTroopsRanged + side.deadTroopsCavalry;
    }

    // A new conquest on a clock of 1 ms a frame, played to the player's
    // first turn; the player then marches on a neighbour's stronghold and
    // takes the field from the parley. Returns the battle's set-up in words.
    std::string marchToASiege() { return marchToBattle(true); }
    // beforeBattle runs as the parley hands over, before the battle is built.
    std::string marchToBattle(bool stronghold, const std::function<void()>& beforeBattle = {}) {
        if (h) {
            hub.reset();
            game.reset();
            sounds.reset();
            h.reset();
        }
        playToThePlayersTurn(GameModes::CONQUER_THE_REALM);
        if (HasFatalFailure()) return {};

        // The rival holds the province next door as a stronghold.
        auto player = game->myCaptainObject;
        auto rival = game->captainsArray.at(1);
        auto target = giveTheNextProvinceTo(*rival);
        EXPECT_TRUE(target) << "the player's province has a neighbour";
        if (!target) return {};
        target->isStronghold = stronghold;
        if (!stronghold) {
            player->troopsLight = 8;
            player->troopsCavalry = 3;
        }
        rival->laurels = 3;
        rival->troopsLight = 6;
        rival->troopsHeavy = 4;
        rival->troopsRanged = 3;
        player->catapults = 2;

        game->moveToProvince(true, target->idNum);
        EXPECT_GE(until([&] { return game->parleyInProgress; }, 20000), 0) << "the march ends in a parley";

        // The parley's main button ("Begin Siege" at a stronghold, else
        // "Take the Field") hands the battle over.
        game->playerWizardInBattle = true;
        EXPECT_GE(until(
                      [&] {
                          const auto& parley = hub->overlayPanel->parleyPanel;
                          return parley && parley->buttonAttack && parley->buttonAttack->alpha() >= 1;
                      },
                      2000),
                  0)
            << "the parley's buttons come";
        if (beforeBattle) beforeBattle();
        // The battle at the game's own frame rate: its command bar's watchdog counts frames.
        h->app().setFrameRate(60);
        EXPECT_TRUE(h->clickButton("buttonAttack"));
        EXPECT_EQ(game->computerCaptainObject, rival);
        EXPECT_EQ(game->isSiegeBattle, target->isStronghold);
        EXPECT_TRUE(player->checkEnemies(rival->characterNum));
        EXPECT_TRUE(game->battleResultObj && game->battleResultObj->provinceIdNum == target->idNum);
        EXPECT_GE(
            until([&] { return hub->landBattle && hub->landBattle->onStage() && !GlobalVars::gamePaused; },
                  2000),
            0)
            << "the battle's field is ready";
        auto battle = hub->landBattle;
        if (!battle) return {};
        std::ostringstream words;
        words << "siege " << battle->isSiegeBattle << " picture " << battle->bgFrame << " castle "
              << battle->castlePictureNumber() << " walls " << battle->leftWallStrength << "/"
              << battle->middleWallStrength << " first " << battle->playerGoesFirst << " catapults "
              << battle->maxLandCatapults << " fort " << battle->fortWalls << " laurels " << rival->laurels
              << " essence " << player->currentEssence << "/" << rival->currentEssence;
        // (The hour is a look, drawn from the cosmetic stream.)
        return words.str();
    }
};

} // namespace

TEST_F(LandBattlePlayTest, AMarchOnANeighboursStrongholdOpensTheSiegeInOurArt) {
    const std::string first = marchToASiege();
    ASSERT_FALSE(HasFatalFailure());
    auto battle = hub->landBattle;
    ASSERT_TRUE(battle);
    EXPECT_EQ(GlobalVars::gamePhase, GamePhases::LAND_BATTLE);
    EXPECT_TRUE(battle->isSiegeBattle);
    EXPECT_TRUE(game->battleInProgress);
    EXPECT_EQ(battle->fortWalls, game->computerCaptainObject->characterNum);
    EXPECT_TRUE(battle->playerLeaderInBattle && battle->computerLeaderInBattle);
    EXPECT_EQ(game->computerCaptainObject->laurels, 0) << "the rival brought his wizard";
    ASSERT_TRUE(battle->castle && battle->castleBack && battle->boilingOil1 && battle->catapultMiddle);
    EXPECT_TRUE(battle->castle->onStage());
    EXPECT_TRUE(battle->boilingOil2->onStage());
    ASSERT_TRUE(battle->playerWizard);
    EXPECT_TRUE(battle->playerWizard->onStage());
    h->advance(7500); // the wizards have faded in
    EXPECT_DOUBLE_EQ(battle->playerWizard->alpha(), 1);
    for (auto& catapult : {battle->catapultLand1, battle->catapultLand2})
        catapult->setVisible(true); // as the battle's start shows them
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(h->screenshot("screenshots/land-battle-siege.png"));

    const std::string again = marchToASiege();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(again, first) << "the same seed builds the same battle";
}

TEST_F(LandBattlePlayTest, BothArmiesMarchInAndTheFirstTurnWaitsForOrders) {
    auto fight = [&] {
        const std::string setup = marchToBattle(false);
        auto battle = hub->landBattle;
        EXPECT_TRUE(battle);
        if (!battle) return std::string();
        EXPECT_FALSE(battle->isSiegeBattle);
        EXPECT_GE(until([&] { return battle->armiesLoaded; }, 2000), 0) << "both armies stand";
        EXPECT_TRUE(battle->armiesLoaded);
        EXPECT_EQ(battle->mySailorsArray.size(), std::size_t(game->myCaptainObject->currentCrew));
        EXPECT_EQ(battle->enemySailorsArray.size(), std::size_t(game->computerCaptainObject->currentCrew));
        EXPECT_GE(until([&] { return battle->battlePhase == BattlePhases::TACTICAL; }, 8000), 0)
            << "the bar starts the battle and the first turn follows";
        h->advance(2500); // the armies have marched in
        EXPECT_EQ(battle->combatRound, 1);
        EXPECT_EQ(battle->battleStage, 1) << "waiting at order selection";
        EXPECT_EQ(battle->battlePhase, BattlePhases::TACTICAL);
        for (const auto& f : battle->enemySailorsArray) {
            if (f->cType == CharacterTypes::CAPTAIN) continue;
            EXPECT_NEAR(f->x(), f->startX, 1) << "at its post";
            EXPECT_TRUE(f->characterReady) << "drawn in our art";
        }
        std::ostringstream words;
        words << setup;
        for (const auto* side : {&battle->mySailorsArray, &battle->enemySailorsArray})
            for (const auto& f : *side)
                words << " " << f->cType << "@" << f->startX << "," << f->startY;
        for (const auto& stage : battle->stageTrace)
            words << " " << stage;
        return words.str();
    };
    const std::string first = fight();
    ASSERT_FALSE(HasFatalFailure());
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(h->screenshot("screenshots/land-battle-first-turn.png"));
    const std::string again = fight();
    EXPECT_EQ(again, first) << "the same seed gives the same places and stage trace";
}

// The player's presses on the battle's command bar, over two turns, become
// the battle's orders: the archers at the enemy's light troops, the light
// troops' tactical attack in the melee, then a stance. The same seed and
// presses play the same battle, whatever is shown or heard.
TEST_F(LandBattlePlayTest, PressesOnTheCommandBarOverTwoTurnsBecomeTheBattlesOrders) {
    auto fight = [&](bool looks) {
        marchToBattle(false, [&] {
            game->myCaptainObject->troopsRanged = 4;
            GlobalVars::fancyEffectsOn = GlobalVars::musicOn = GlobalVars::voiceOn = looks;
            GlobalVars::soundOn = GlobalVars::particlesOn = GlobalVars::weatherFXOn = looks;
        });
        auto battle = hub->landBattle;
        EXPECT_TRUE(battle);
        if (!battle) return std::string();
        auto bar = [&] { return commandBar(); };
        auto press = [&](const std::string& name) { pressOnTheBar(name); };
        std::ostringstream words;
        auto note = [&](const std::string& what) {
            words << what << ": " << battle->heroOrders << " " << battle->heroTroopsSelected << ">"
                  << battle->heroTroopsTargeted << " " << battle->battleStancePlayer << " round "
                  << battle->combatRound << "; ";
        };

        // The intro: the heading and both portraits in our art.
        EXPECT_GE(
            until([&] { return bar() && bar()->bigHeading && std::abs(bar()->bigHeading->y() + 330) < 0.5; },
                  4000),
            0)
            << "the heading drops in";
        if (looks) {
            EXPECT_FALSE(bar()->headingClip->isPlaceholder());
            EXPECT_TRUE(h->screenshot("screenshots/land-battle-intro.png"));
        }

        press("buttonRanged");
        EXPECT_EQ(battle->battlePhase, BattlePhases::RANGED_PHASE) << "the archers' target page";
        if (looks) {
            EXPECT_TRUE(h->screenshot("screenshots/land-battle-archers-page.png"));
        }
        press("buttonLight");
        EXPECT_EQ(battle->heroOrders, BattleOrders::RANGED_FIRE);
        EXPECT_EQ(battle->heroTroopsTargeted, CharacterTypes::LIGHT_TROOP);
        note("volley");

        press("buttonLight"); // the melee choice
        press("buttonAttackNormal");
        EXPECT_EQ(battle->heroOrders, BattleOrders::ATTACK_NORMAL);
        EXPECT_EQ(battle->heroTroopsSelected, CharacterTypes::LIGHT_TROOP);
        note("melee");

        press("buttonDefensiveStance");
        EXPECT_EQ(battle->combatRound, 2);
        EXPECT_EQ(battle->heroOrders, BattleOrders::ARMY_ATTACK);
        EXPECT_EQ(battle->battleStancePlayer, BattleStances::DEFENSIVE);
        EXPECT_TRUE(bar()->buttons.empty()) << "the bar waits for the next decision";
        note("stance");
        for (const auto& stage : battle->stageTrace)
            words << stage << " ";
        return words.str();
    };
    std::filesystem::create_directories("screenshots");
    const std::string first = fight(true);
    ASSERT_FALSE(HasFatalFailure());
    const std::string again = fight(false);
    EXPECT_EQ(again, first) << "one seed and the same presses, whatever is shown or heard";
}

namespace {

// The fighting from the real game: the player's archers and the computer's
// announced order lead to volleys, then both sides' chosen troops meet in a
// melee, paired by rotation. One seed gives the same lists and pairs,
// whatever is shown or heard.
TEST_F(LandBattlePlayTest, OrdersLeadToVolleysAndAMeleeOfTheSamePairsForOneSeed) {
    auto fight = [&](bool looks) {
        marchToBattle(false, [&] {
            game->myCaptainObject->troopsRanged = 4;
            GlobalVars::fancyEffectsOn = GlobalVars::musicOn = GlobalVars::soundOn = looks;
        });
        auto battle = hub->landBattle;
        EXPECT_TRUE(battle);
        if (!battle) return std::string();
        auto press = [&](const std::string& name) { pressOnTheBar(name, 0); };
        std::ostringstream words;
        press("buttonRanged");
        EXPECT_FALSE(battle->enemyOrders.empty()) << "the computer decided as the turn opened";
        words << "computer " << battle->enemyOrders << " " << battle->enemyTroopsSelected << ">"
              << battle->enemyTroopsTargeted << "; ";
        press("buttonLight");
        EXPECT_GE(until([&] { return battle->heroArchersFiredThisTurn; }, 5000), 0) << "our archers loose";
        EXPECT_EQ(battle->myBattlersArray.size(), 4u) << "the four archers";
        for (const auto& target : battle->enemyBattlersArray)
            EXPECT_EQ(target->cType, CharacterTypes::LIGHT_TROOP) << "at the light troops";
        const double melee = until([&] { return battle->battlePhase == BattlePhases::MELEE_PHASE; }, 20000);
        EXPECT_GE(melee, 0) << "the volleys hand on to the melee choice";
        words << "volleys " << battle->heroArchersFiredThisTurn << battle->enemyArchersFiredThisTurn << "; ";
        press("buttonLight");
        press("buttonAttackNormal");
        EXPECT_GE(
            until(
                [&] { return !battle->myBattlersArray.empty() && battle->myBattlersArray.front()->myTarget; },
                5000),
            0)
            << "the melee pairs its fighters";
        auto indexOf = [&](const Sailor* s) {
            for (std::size_t i = 0; i < battle->enemySailorsArray.size(); ++i)
                if (battle->enemySailorsArray[i].get() == s) return int(i);
            for (std::size_t i = 0; i < battle->mySailorsArray.size(); ++i)
                if (battle->mySailorsArray[i].get() == s) return 100 + int(i);
            return -1;
        };
        words << "melee " << battle->enemyOrders << " " << battle->enemyTroopsSelected << ": ";
        for (const auto& fighter : battle->myBattlersArray) {
            EXPECT_EQ(fighter->cType, CharacterTypes::LIGHT_TROOP);
            words << indexOf(fighter.get()) << ">" << indexOf(fighter->myTarget) << " ";
        }
        for (const auto& fighter : battle->enemyBattlersArray)
            words << indexOf(fighter.get()) << ">" << indexOf(fighter->myTarget) << " ";
        if (looks) {
            h->advance(600);
            EXPECT_TRUE(h->screenshot("screenshots/land-battle-melee.png"));
        }
        return words.str();
    };
    std::filesystem::create_directories("screenshots");
    const std::string first = fight(true);
    ASSERT_FALSE(HasFatalFailure());
    const std::string again = fight(false);
    EXPECT_EQ(again, first) << "one seed, the same lists and pairs";
}

// The two scrolls of a battle from the real game: who fights, with what,
// and counts that follow the battle as soldiers leave the field; then the
// walls on the castle's scroll at a siege.
TEST_F(LandBattlePlayTest, TheScrollsNameBothSidesAndTheirCountsFollowTheBattle) {
    marchToBattle(false);
    ASSERT_FALSE(HasFatalFailure());
    auto battle = hub->landBattle;
    ASSERT_TRUE(battle);
    auto hero = hub->overlayPanel->heroScrollBattle;
    auto foe = hub->overlayPanel->enemyScrollBattle;
    ASSERT_TRUE(hero && foe);
    auto player = game->myCaptainObject;
    auto rival = game->computerCaptainObject;
    EXPECT_EQ(hero->scrollFrame, ScrollBattle::SCROLL_PLAYER);
    EXPECT_EQ(foe->scrollFrame, ScrollBattle::SCROLL_OPPONENT);
    EXPECT_EQ(hero->shownName, player->characterName);
    EXPECT_EQ(foe->shownName, rival->characterName);
    EXPECT_EQ(foe->portraitFrame, rival->characterNum);
    EXPECT_EQ(hero->shownStats[0], std::to_string(player->attack));
    EXPECT_EQ(foe->shownStats[1], std::to_string(rival->defence));
    ASSERT_TRUE(foe->heartBar);
    EXPECT_TRUE(foe->heartBar->flip);
    EXPECT_EQ(foe->shownRows, (std::array<std::string, 4>{"Ranged 3 / 3", "Light 6 / 6", "Heavy 4 / 4", ""}))
        << "the rival's strength as the battle opened";
    EXPECT_EQ(hero->shownRows[1], "Light 8 / " + std::to_string(player->maxTroopsLight));

    EXPECT_GE(until([&] { return battle->battlePhase == BattlePhases::TACTICAL; }, 8000), 0);
    ASSERT_TRUE(hero->moraleIcon) << "the battle's start shows morale";
    EXPECT_EQ(hero->moraleFrameShown,
              ScrollBattle::moraleFrame(player->crewMorale, true, player->characterNum));
    EXPECT_EQ(hero->shownMorale, std::to_string(player->crewMorale));
    h->advance(4000);
    EXPECT_DOUBLE_EQ(hero->moraleIcon->alpha(), 1) << "faded in";

    // Two of the rival's light troops leave the field: the scroll follows
    // within half a second, and not a frame of drawing before then.
    const int drawn = foe->countDrawings;
    h->advanceFrames(60);
    EXPECT_EQ(foe->countDrawings, drawn) << "nothing changed, nothing drawn";
    rival->troopsLight -= 2;
    const double seen = until([&] { return foe->shownRows[1] == "Light 4 / 6"; }, 1000);
    EXPECT_GE(seen, 0);
    EXPECT_LE(seen, 30 * 1000.0 / 60 + 1);
    EXPECT_EQ(foe->countDrawings, drawn + 1);
    rival->troopsHeavy = 0;
    EXPECT_GE(until([&] { return foe->shownRows[2].empty(); }, 1000), 0)
        << "the last heavy gone, his row empties";
    EXPECT_FALSE(foe->thirdBar->visible());
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(h->screenshot("screenshots/land-battle-scrolls.png"));

    marchToASiege();
    ASSERT_FALSE(HasFatalFailure());
    foe = hub->overlayPanel->enemyScrollBattle;
    hero = hub->overlayPanel->heroScrollBattle;
    ASSERT_TRUE(foe && hero);
    EXPECT_TRUE(foe->isSiegeBattle);
    EXPECT_EQ(foe->countFrameShown, ScrollBattle::COUNT_OPPONENT_SIEGE);
    battle = hub->landBattle;
    EXPECT_EQ(foe->shownRows[0], "Far Tower " + std::to_string(battle->leftWallStrength));
    EXPECT_EQ(foe->shownRows[1], "Main Wall " + std::to_string(battle->middleWallStrength));
    EXPECT_EQ(hero->countFrameShown, ScrollBattle::COUNT_PLAYER_ATTACKING);
    EXPECT_EQ(hero->shownRows[1], "Catapults x" + std::to_string(game->myCaptainObject->catapults));
    EXPECT_GE(until([&] { return battle->battlePhase == BattlePhases::TACTICAL; }, 8000), 0);
    h->advance(1000); // the scrolls have slid in
    battle->leftWallStrength = 0;
    EXPECT_GE(until([&] { return foe->shownRows[0] == "Tower Destroyed"; }, 1000), 0) << "a tower falls";
    EXPECT_TRUE(h->screenshot("screenshots/land-battle-siege-scrolls.png"));
}

} // namespace

// A power picked and cast from the bar shows its picture over the field, and
// a soldier's chatter rises over him on the stage's top, to go at the pause.
// What is shown never changes the battle: one seed, fancy effects on or off.
TEST_F(LandBattlePlayTest, APowerCastFromTheBarShowsAndASoldierChatters) {
    auto fight = [&](bool looks) {
        marchToBattle(false, [&] {
            auto player = game->myCaptainObject;
            player->addSpell(tomeOfSpells::CAUSE_FEAR);
            player->maxEssence = player->currentEssence = 3;
            GlobalVars::fancyEffectsOn = GlobalVars::particlesOn = looks;
        });
        auto battle = hub->landBattle;
        EXPECT_TRUE(battle);
        if (!battle) return std::string();
        auto press = [&](const std::string& name) { pressOnTheBar(name); };
        press("buttonCastSpell"); // the powers page
        press("buttonCauseFear");
        press("buttonCastSpell"); // cast!
        auto reaper = [&]() -> std::shared_ptr<Special> {
            for (int i = 0; i < battle->specialsLayer->numChildren(); ++i)
                if (auto s = std::dynamic_pointer_cast<Special>(battle->specialsLayer->childAt(i)))
                    if (s->specialType == Special::SPECIAL_REAPER) return s;
            return nullptr;
        };
        EXPECT_GE(until([&] { return reaper() != nullptr; }, 20000), 0) << "the reaper is called";
        auto shade = reaper();
        EXPECT_TRUE(shade);
        if (!shade) return std::string();
        EXPECT_EQ(shade->iNum, game->myCaptainObject->characterNum);
        EXPECT_TRUE(shade->isHero);
        EXPECT_FALSE(shade->visible());
        h->advance(3500);
        EXPECT_TRUE(shade->visible());
        EXPECT_TRUE(shade->specialImage && shade->specialImage->texture());
        if (looks) {
            std::filesystem::create_directories("screenshots");
            EXPECT_TRUE(h->screenshot("screenshots/land-battle-reaper.png"));
        }
        h->advance(3000);
        EXPECT_TRUE(shade->killed()) << "gone once across";
        std::ostringstream words;
        words << "orders " << battle->heroOrders << " round " << battle->combatRound << " essence "
              << game->myCaptainObject->currentEssence << " troops " << game->myCaptainObject->currentCrew
              << "/" << game->computerCaptainObject->currentCrew << " stages";
        for (const auto& stage : battle->stageTrace)
            words << " " << stage;
        if (!looks) return words.str();

        // Chatter, once the battle is past its first turn.
        battle->combatRound = std::max(battle->combatRound, 2);
        EXPECT_GT(battle->mySailorsArray.size(), 1u);
        battle->mySailorsArray.front()->doChatter();
        EXPECT_EQ(battle->chatterText, nullptr) << "the leader never chatters";
        for (int i = 0; i < 200 && !battle->chatterText; ++i)
            battle->doBattleChatter();
        auto bubble = battle->chatterText;
        EXPECT_TRUE(bubble);
        if (!bubble) return words.str();
        const auto& lines = BattleChatterTexts::genericLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), bubble->miniString), lines.end());
        EXPECT_EQ(bubble->miniFrame, 2);
        EXPECT_EQ(bubble->parent(), &h->stage()) << "on the stage itself, above every screen";
        EXPECT_EQ(h->stage().childAt(h->stage().numChildren() - 1).get(), bubble.get());
        EXPECT_TRUE(bubble->miniTextImage);
        h->advance(1000);
        EXPECT_TRUE(bubble->onStage());
        hub->pauseGame();
        EXPECT_FALSE(bubble->onStage()) << "a pause ends it";
        return words.str();
    };
    const std::string first = fight(true);
    ASSERT_FALSE(HasFatalFailure());
    const std::string again = fight(false);
    EXPECT_EQ(again, first) << "one seed and the same presses, whatever is shown";
}

namespace {

// A melee from the real game, ordered by clicks: the soldiers close in,
// strike, bleed, are thrown and fall in our art; every soldier lost is
// booked once on the battle's record; and one seed gives the same
// casualties whether fancy effects are on or off.
// Every soldier's frames and the first blows' effects are drawn ahead while
// the battle loads, and the effects kept: the melee's blows and wounds draw
// none of them on the spot, each of which cost a battle frame of 10 to 60 ms.
TEST_F(LandBattlePlayTest, TheBlowsAndWoundsOfAMeleeDrawNoSoldierOrEffectOnTheSpot) {
    const std::vector<std::string> pools = {"characters", "enemies", GameParticleLayer::SECTION};
    auto drawnOnTheSpot = [&] {
        std::vector<long long> counts;
        for (const auto& pool : pools)
            counts.push_back(GameAssets::packsDrawnOnTheSpot(pool));
        return counts;
    };
    const std::vector<long long> before = drawnOnTheSpot();
    marchToBattle(false, [&] {
        game->myCaptainObject->troopsHeavy = 6;
        GlobalVars::fancyEffectsOn = true;
    });
    auto battle = hub->landBattle;
    ASSERT_TRUE(battle);
    auto* effects = GlobalVars::gameParticleLayer.get();
    ASSERT_TRUE(effects);
    for (int kind : {SpecialFX::BATTLE_SLASH, SpecialFX::BLOOD_DAMAGE1, SpecialFX::BLOOD_DAMAGE2,
                     SpecialFX::BLOOD_DAMAGE3, SpecialFX::BLOOD_DAMAGE4}) {
        const std::string sequence = GameParticleLayer::sequenceFor(kind);
        EXPECT_TRUE(TexturePack::getTexturePack(effects->section, sequence) ||
                    PicturesAhead::waiting(effects->section, sequence))
            << sequence << " is on its way by the time the field is ready";
    }
    auto press = [&](const std::string& name) { pressOnTheBar(name, 0); };
    press("buttonAggressiveStance");
    press("buttonHeavy");
    press("buttonAttackFurious");
    EXPECT_GE(until([&] { return battle->battlePhase == BattlePhases::MELEE_PHASE; }, 20000), 0);
    // The melee's turn: its blows, wounds and the effects that come again.
    EXPECT_GE(until([&] { return battle->combatRound >= 2; }, 8000), 0) << "the next turn comes";
    int wounded = 0;
    for (const auto& s : battle->enemySailorsArray)
        if (s->injuredThisTurn || s->isDead) ++wounded;
    EXPECT_GT(wounded, 0) << "the blows landed";
    EXPECT_EQ(drawnOnTheSpot(), before) << "packs of the soldiers' and effects' pools drawn on the spot";
}

// The command bar is built anew at each of the battle's stages: its first
// page is drawn over the intro, and pages it has shown before come back in
// the pictures their buttons left, so a turn
// that offers the same orders again draws none of its buttons on the spot
// (each cost a battle frame of 45 to 70 ms).
TEST_F(LandBattlePlayTest, TheNextTurnsCommandBarDrawsNoButtonItHasShownBefore) {
    marchToBattle(false, [&] { game->myCaptainObject->troopsHeavy = 6; });
    auto battle = hub->landBattle;
    ASSERT_TRUE(battle);
    // The first turn's orders were drawn over the intro.
    const long long drawnBeforeTheBar = GameAssets::packsDrawnOnTheSpot(twsBtn::POOL);
    EXPECT_GE(until([&] { return offeredOnTheBar("buttonAggressiveStance"); }, 20000), 0);
    EXPECT_EQ(GameAssets::packsDrawnOnTheSpot(twsBtn::POOL), drawnBeforeTheBar);
    auto orderAMelee = [&] {
        pressOnTheBar("buttonAggressiveStance");
        pressOnTheBar("buttonHeavy");
        pressOnTheBar("buttonAttackFurious");
        EXPECT_GE(until([&] { return battle->battlePhase == BattlePhases::MELEE_PHASE; }, 20000), 0);
    };
    orderAMelee();
    const long long drawnInTheFirstTurn = GameAssets::packsDrawnOnTheSpot(twsBtn::POOL);
    const int barsBuilt = commandBar()->miniPanelBuilds;
    ASSERT_GE(until([&] { return battle->combatRound >= 2; }, 20000), 0) << "the next turn comes";
    orderAMelee();
    EXPECT_GT(commandBar()->miniPanelBuilds, barsBuilt) << "the bar was built anew";
    EXPECT_EQ(GameAssets::packsDrawnOnTheSpot(twsBtn::POOL), drawnInTheFirstTurn);
    for (const auto& button : commandBar()->buttons)
        EXPECT_EQ(button->buttonMovieClip->texture() && !button->buttonMovieClip->texture()->disposed(), true)
            << button->name();
}

TEST_F(LandBattlePlayTest, AMeleeByClicksStrikesBleedsThrowsAndBooksEachDeadOnce) {
    auto fight = [&](bool looks) {
        marchToBattle(false, [&] {
            game->myCaptainObject->troopsHeavy = 6;
            GlobalVars::fancyEffectsOn = GlobalVars::musicOn = GlobalVars::soundOn = looks;
        });
        auto battle = hub->landBattle;
        EXPECT_TRUE(battle);
        if (!battle) return std::string();
        auto press = [&](const std::string& name) { pressOnTheBar(name, 0); };
        press("buttonAggressiveStance");
        press("buttonHeavy"); // the melee choice
        press("buttonAttackFurious");
        EXPECT_GE(until([&] { return battle->battlePhase == BattlePhases::MELEE_PHASE; }, 20000), 0);
        EXPECT_GE(until(
                      [&] {
                          for (const auto& s : battle->enemySailorsArray)
                              if (s->injuredThisTurn || s->isDead || s->airBorne) return true;
                          return false;
                      },
                      6000),
                  0)
            << "the first blows land";
        if (looks) {
            EXPECT_TRUE(h->screenshot("screenshots/land-battle-blows.png"));
        }
        // The melee's turn ends 2500 ms after it began, with the morale check.
        EXPECT_GE(until([&] { return battle->combatRound >= 2; }, 8000), 0) << "the next turn comes";
        h->advance(3000); // the last bodies land and lie in the sand
        if (looks) {
            EXPECT_TRUE(h->screenshot("screenshots/land-battle-after-melee.png"));
        }

        std::ostringstream words;
        const BattleResultRecord& record = *game->battleResultObj;
        auto tally = [&](bool mine) {
            const auto& side = mine ? battle->mySailorsArray : battle->enemySailorsArray;
            int gone = 0;
            for (const auto& s : side) {
                if (s->cType == CharacterTypes::CAPTAIN) continue;
                if (s->fledTheBattle || (s->isDead && !s->isFleeing)) ++gone;
                words << (s->isDead ? "d" : s->airBorne ? "a" : "-") << s->myCaptainObject->currentHealth;
            }
            words << " | ";
            return gone;
        };
        const int heroGone = tally(true), enemyGone = tally(false);
        const BattleSideRecord& heroBook = record.currentCaptainObject;
        const BattleSideRecord& enemyBook = record.enemyCaptainObject;
        const int heroBooked = deadBookedFor(heroBook);
        const int enemyBooked = deadBookedFor(enemyBook);
        EXPECT_EQ(heroBooked, heroGone) << "each of the player's dead booked once";
        EXPECT_EQ(enemyBooked, enemyGone) << "each of the computer's dead booked once";
        EXPECT_GT(heroGone + enemyGone, 0) << "the melee cost lives";
        words << "booked " << heroBooked << "/" << enemyBooked << " morale "
              << game->myCaptainObject->crewMorale << "/" << game->computerCaptainObject->crewMorale;
        return words.str();
    };
    std::filesystem::create_directories("screenshots");
    const std::string first = fight(true);
    ASSERT_FALSE(HasFatalFailure());
    const std::string again = fight(false);
    EXPECT_EQ(again, first) << "one seed, the same casualties, whatever is shown";
}

} // namespace

namespace {

// A field battle from the real game, fought by clicks to its end: the
// banner comes up, the battle hands back to the map, and the next round
// applies the record: the winner holds the province and every soldier lost
// was booked once. One seed and the same clicks give the same result.
TEST_F(LandBattlePlayTest, AFieldBattleFoughtToItsEndHandsBackAndTheRecordIsApplied) {
    auto fight = [&](bool looks) {
        marchToBattle(false, [&] {
            game->myCaptainObject->troopsHeavy = 10;
            GlobalVars::fancyEffectsOn = GlobalVars::musicOn = GlobalVars::soundOn = looks;
        });
        auto battle = hub->landBattle;
        EXPECT_TRUE(battle);
        if (!battle) return std::string();
        auto player = game->myCaptainObject;
        auto rival = game->computerCaptainObject;
        const int provinceId = game->battleResultObj->provinceIdNum;
        const int heroBefore = soldiersOf(*player);
        const int rivalBefore = soldiersOf(*rival);
        auto record = game->battleResultObj;
        bool bannerSeen = false;
        const double took = until(
            [&] {
                if (hub->landBattle && hub->landBattle->victoryBanner) bannerSeen = true;
                if (GlobalVars::gamePhase == GamePhases::SAIL) return true;
                if (!commandBar() || !hub->landBattle) return false;
                pressTheFirstOffered({"buttonAttackFurious", "buttonHeavy", "buttonAggressiveStance",
                                      "buttonLight", "buttonAttackNormal"});
                return false;
            },
            240000);
        EXPECT_GE(took, 0) << "the battle ends and hands back to the map";
        EXPECT_TRUE(bannerSeen) << "the result banner came up";
        EXPECT_TRUE(record->battleComplete);
        const bool won = record->battleWonByPlayer;
        const int heroBooked = deadBookedFor(record->currentCaptainObject);
        const int rivalBooked = deadBookedFor(record->enemyCaptainObject);
        const int heroAfter = soldiersOf(*player);
        const int rivalAfter = soldiersOf(*rival);
        EXPECT_EQ(heroBefore - heroAfter, heroBooked) << "every soldier of ours accounted for";
        EXPECT_EQ(rivalBefore - rivalAfter, rivalBooked) << "every soldier of theirs accounted for";
        // The next round applies the record through the round engine.
        const auto& winner = won ? player : rival;
        auto holds = [&] {
            return std::find(winner->islandsOwnedArray.begin(), winner->islandsOwnedArray.end(),
                             provinceId) != winner->islandsOwnedArray.end();
        };
        EXPECT_GE(until(holds, 60000), 0) << "the winner holds the province";
        EXPECT_FALSE(game->isSiegeBattle || game->siegeBroken || game->siegeInCastlePhase);
        std::ostringstream words;
        words << "won " << won << " booked " << heroBooked << "/" << rivalBooked << " left " << heroAfter
              << "/" << rivalAfter;
        return words.str();
    };
    const std::string first = fight(true);
    ASSERT_FALSE(HasFatalFailure());
    const std::string again = fight(false);
    EXPECT_EQ(again, first) << "one seed and the same clicks, fancy effects on or off";
}

// A siege from the real game: the wall and the arc clicked on the bar, the
// catapults' stones at the far tower, the castle's answer, and a repair
// from the bar once the catapults are broken. One seed throws the same
// stones and pays the same gold, whatever is seen and heard.
TEST_F(LandBattlePlayTest, ASiegeByCatapultClicksBreaksATowerAndIsRepairedAlikeForOneSeed) {
    auto besiege = [&](bool looks) {
        marchToBattle(true, [&] {
            for (const auto& setting : testsupport::presentations())
                setting.set(looks);
            game->myCaptainObject->currentEssence = game->myCaptainObject->maxEssence = 2;
        });
        auto battle = hub->landBattle;
        EXPECT_TRUE(battle);
        if (!battle) return std::string();
        auto player = game->myCaptainObject;
        auto rival = game->computerCaptainObject;
        // The far tower stands by a thread: one stone that hits brings it down.
        battle->leftWallStrength = 1;
        // The rival's powers would cost our side its siege stage: his wizard's essence is spent.
        rival->currentEssence = 0;
        const int goldBefore = player->gold, rivalGoldBefore = rival->gold;
        std::ostringstream words;
        int turns = 0;
        for (; turns < 6 && battle->leftTowerStanding; ++turns) {
            pressOnTheBar("buttonCatapult");
            pressOnTheBar("buttonCatapultLeft");
            pressOnTheBar("buttonCatapultPowerLow");
            EXPECT_EQ(battle->heroSiegeOrders, "landCatapults");
            EXPECT_EQ(battle->heroCatapultTarget, "left");
            EXPECT_GE(until([&] { return battle->catapultLand1->currentFrame() == 1; }, 20000), 0)
                << "our catapults move up and throw";
            until([&] { return !battle->leftTowerStanding; }, 3000);
            if (looks && turns == 0) {
                EXPECT_TRUE(h->screenshot("screenshots/land-battle-boulders.png"));
            }
        }
        EXPECT_FALSE(battle->leftTowerStanding) << "the far tower falls";
        EXPECT_GE(until([&] { return player->gold != goldBefore; }, 2000), 0) << "and pays";
        if (looks) {
            h->advance(400);
            EXPECT_TRUE(h->screenshot("screenshots/land-battle-tower-gold.png"));
        }
        EXPECT_GT(player->gold, goldBefore);
        EXPECT_EQ(player->gold - goldBefore, rivalGoldBefore - rival->gold) << "the castle's owner pays";
        words << "turns " << turns << " walls " << battle->leftWallStrength << "/"
              << battle->middleWallStrength << "/" << battle->rightWallStrength << " gold "
              << player->gold - goldBefore << " castle fired " << battle->castleFiredCatapults << "; armour "
              << battle->catapultStrength1 << "/" << battle->catapultStrength2 << " troops "
              << player->currentCrew;

        // Many stones later the catapults are broken: the bar offers the repair among the powers.
        for (const char* struck : {"catapultLand2", "catapultLand1"})
            battle->boulderDamageCrew(1000, struck);
        EXPECT_EQ(battle->catapultStrength, 0);
        EXPECT_EQ(player->catapults, 0);
        const int essence = player->currentEssence;
        pressOnTheBar("buttonCastSpell");
        pressOnTheBar("buttonRepairCatapult");
        EXPECT_EQ(player->currentEssence, essence - 1) << "one essence";
        EXPECT_EQ(battle->catapultStrength, 100);
        EXPECT_GE(until([&] { return player->catapults == 1; }, 1000), 0);
        // The repair was this turn's siege action: the turn goes on without a throw.
        const int round = battle->combatRound;
        bool thrown = false;
        EXPECT_GE(until(
                      [&] {
                          thrown = thrown || battle->catapultLand1->currentFrame() == 1;
                          return battle->combatRound > round;
                      },
                      60000),
                  0)
            << "the turn goes on";
        EXPECT_FALSE(thrown) << "no stones thrown in the repair's turn";
        pressOnTheBar("buttonCatapult");
        pressOnTheBar("buttonCatapultMiddle");
        pressOnTheBar("buttonCatapultPowerHigh");
        EXPECT_GE(until([&] { return battle->catapultLand1->currentFrame() == 1; }, 20000), 0)
            << "the mended catapult throws";
        words << "; walls " << battle->middleWallStrength << "/" << battle->rightWallStrength;
        return words.str();
    };
    std::filesystem::create_directories("screenshots");
    const std::string first = besiege(true);
    ASSERT_FALSE(HasFatalFailure());
    const std::string again = besiege(false);
    EXPECT_EQ(again, first) << "one seed: the same hits and the same gold";
}

} // namespace

namespace {

// A field battle left by a retreat: the player presses the bar's retreat
// button and rolls on the dice panel. The first roll falls short and costs
// morale, the turn goes on to the melee; the second attempt, easier, gets
// away, and the battle is lost and handed back. One seed and the same
// rolls give the same battle, whatever is shown or heard.
TEST_F(LandBattlePlayTest, AFieldBattleIsLeftByARetreatRolledOnThePanel) {
    auto fight = [&](bool looks) {
        marchToBattle(
            false, [&] { GlobalVars::fancyEffectsOn = GlobalVars::musicOn = GlobalVars::soundOn = looks; });
        auto battle = hub->landBattle;
        EXPECT_TRUE(battle);
        if (!battle) return std::string();
        auto player = game->myCaptainObject;
        auto record = game->battleResultObj;
        std::ostringstream words;
        int moraleAtRoll = 0;
        // Rolls on the panel's own button; the stopping draw is scripted.
        auto rollOnThePanel = [&](int roll, const std::string& shot) {
            EXPECT_GE(until(
                          [&] {
                              return hub->testYourLuckPanel && hub->testYourLuckPanel->buttonRandomize &&
                                     hub->testYourLuckPanel->buttonRandomize->onStage();
                          },
                          30000),
                      0)
                << "the dice panel opens and rolls";
            if (!hub->testYourLuckPanel) return;
            EXPECT_TRUE(battle->testingLuck);
            EXPECT_EQ(hub->testYourLuckPanel->headingString, "You attempt to flee the battle.");
            words << "least " << hub->testYourLuckPanel->minRoll << " rolled " << roll << "; ";
            if (looks && !shot.empty()) {
                EXPECT_TRUE(h->screenshot(shot));
            }
            auto draw = std::make_shared<ScriptedRandomSource>();
            draw->push((roll - 0.5) / 20.0);
            RandomStreams::Override guard(draw);
            auto panel = hub->testYourLuckPanel;
            EXPECT_TRUE(h->clickButton("buttonRandomize"));
            h->advanceFrames(1); // the tap lands in the next frame
            EXPECT_EQ(panel->playerRoll, roll);
            moraleAtRoll = player->crewMorale;
        };

        pressOnTheBar("buttonRetreatLand");
        EXPECT_EQ(battle->heroOrders, BattleOrders::FLEE);
        rollOnThePanel(3, "screenshots/land-battle-retreat-dice.png");
        // Awaited in one stretch: single frames stepped from off the frame grid
        // give the tweens less than the clock's time.
        h->advance(LUCK_RESULT_MS + 300);
        EXPECT_FALSE(battle->testingLuck) << "the roll reports";
        EXPECT_EQ(player->crewMorale, std::max(0, moraleAtRoll - 20)) << "the failure's cost";
        EXPECT_FALSE(battle->youFledTheBattle);
        EXPECT_EQ(battle->heroOrders, "");
        EXPECT_TRUE(hub->infoText &&
                    hub->infoText->infoString == "Your attempt to flee failed! [ -20 MORALE ]");

        // The turn goes on to the melee; the next turn's retreat is easier.
        pressOnTheBar("buttonLight");
        pressOnTheBar("buttonAttackNormal");
        words << "melee " << battle->combatRound << "; ";
        pressOnTheBar("buttonRetreatLand");
        rollOnThePanel(9, "");
        h->advance(LUCK_RESULT_MS + 300);
        EXPECT_TRUE(battle->youFledTheBattle) << "the army gets away";
        EXPECT_FALSE(battle->testingLuck);
        EXPECT_GE(until([] { return GlobalVars::gamePhase == GamePhases::SAIL; }, 60000), 0)
            << "the battle ends and hands back to the map";
        EXPECT_TRUE(record->battleComplete);
        EXPECT_FALSE(record->battleWonByPlayer) << "a retreat loses the battle";
        words << "attempts " << battle->fleeAttempts << " morale " << player->crewMorale << " won "
              << record->battleWonByPlayer;
        return words.str();
    };
    std::filesystem::create_directories("screenshots");
    const std::string first = fight(true);
    ASSERT_FALSE(HasFatalFailure());
    const std::string again = fight(false);
    EXPECT_EQ(again, first) << "one seed and the same rolls, whatever is shown or heard";
}

// A siege from the parley at a neighbour's stronghold, fought by clicks: the
// ladders up to the gate roll, the storming, the castle battle after it and
// the hand-back to the map; the same seed climbs the same walls with the
// looks and sounds on or off.
TEST_F(LandBattlePlayTest, ASiegeClimbedByClicksStormsTheCastleAndItsBattleHandsBackToTheMap) {
    auto siegeRun = [&](bool looks) {
        marchToBattle(true, [&] {
            game->myCaptainObject->troopsLight = 40;
            game->myCaptainObject->troopsHeavy = 6;
            GlobalVars::fancyEffectsOn = GlobalVars::musicOn = GlobalVars::soundOn = looks;
        });
        auto siege = hub->landBattle;
        EXPECT_TRUE(siege && siege->isSiegeBattle);
        if (!siege) return std::string();
        std::ostringstream trace;
        // The ladders, one order a turn, until the climbers try the gate.
        const double climbed = until(
            [&] {
                if (hub->testYourLuckPanel || hub->landBattle != siege || siege->battleIsOver) return true;
                if (offeredOnTheBar("buttonRunToWall")) {
                    trace << siege->ladderPhase << " ";
                    h->clickButton("buttonRunToWall");
                }
                return false;
            },
            600000);
        EXPECT_GE(climbed, 0) << "the climbers reach the gate";
        EXPECT_TRUE(hub->testYourLuckPanel) << "the gate roll opens";
        if (!hub->testYourLuckPanel) return trace.str();
        EXPECT_EQ(hub->testYourLuckPanel->headingString,
                  "Your soldiers attempt to unlock the gate from within!");
        EXPECT_EQ(siege->ladderPhase, LandBattle::GATE_PHASE);
        EXPECT_TRUE(siege->testingLuck);
        trace << "gate " << hub->testYourLuckPanel->minRoll << " walls " << siege->leftWallStrength << "/"
              << siege->middleWallStrength << "/" << siege->rightWallStrength;
        stopLuckRollAt(*hub->testYourLuckPanel, 20);
        EXPECT_GE(until([&] { return siege->stormingTheCastle; }, 5000), 0)
            << "the gate opens and they storm";
        EXPECT_FALSE(siege->castleDoorLocked);

        EXPECT_GE(
            until([&] { return hub->landBattle && hub->landBattle != siege && hub->landBattle->onStage(); },
                  60000),
            0)
            << "the castle battle follows";
        auto castleBattle = hub->landBattle;
        if (!castleBattle || castleBattle == siege) return trace.str();
        EXPECT_TRUE(castleBattle->siegeBroken);
        const double fought = until(
            [&] {
                if (GlobalVars::gamePhase == GamePhases::SAIL) return true;
                // Tactical first: a fury is refused once the army's morale is low.
                pressTheFirstOffered({"buttonAttackNormal", "buttonHeavy", "buttonAggressiveStance",
                                      "buttonLight", "buttonCaptain"});
                return false;
            },
            240000);
        EXPECT_GE(fought, 0) << "the castle battle ends and hands back to the map";
        trace << " won " << game->battleResultObj->battleWonByPlayer;
        return trace.str();
    };
    const std::string first = siegeRun(true);
    ASSERT_FALSE(HasFailure());
    const std::string again = siegeRun(false);
    EXPECT_EQ(again, first) << "one seed, the same clicks and walls, looks and sounds on or off";
}

// A defended siege: the player holds the castle; the player boils and pours
// the oil by clicks while the computer climbs, rams and shoots, until the
// siege is decided.
TEST_F(LandBattlePlayTest, ADefendedSiegeByClicksPoursTheOilUntilTheSiegeIsDecided) {
    marchToBattle(true, [&] {
        // The castle is held by the player and stormed by the rival.
        game->playerBeingInvaded = true;
        game->captainsArray.at(1)->troopsLight = 30;
        game->captainsArray.at(1)->troopsHeavy = 8;
        game->myCaptainObject->troopsRanged = 6;
    });
    auto siege = hub->landBattle;
    ASSERT_TRUE(siege);
    EXPECT_TRUE(siege->isSiegeBattle);
    EXPECT_TRUE(siege->playerBesieged);
    int pours = 0, heats = 0;
    const double decided = until(
        [&] {
            if (GlobalVars::gamePhase == GamePhases::SAIL || siege->battleIsOver) return true;
            if (hub->landBattle != siege) return true;
            if (offeredOnTheBar("buttonBoilingOil")) {
                (siege->boilingOilLevel > 0 ? pours : heats) += 1;
                h->clickButton("buttonBoilingOil");
            }
            return false;
        },
        600000);
    EXPECT_GE(decided, 0) << "the defended siege is decided";
    EXPECT_GE(heats, 1);
    EXPECT_GE(pours, 1) << "the oil was heated, then poured";
    EXPECT_TRUE(siege->battleIsOver || hub->landBattle != siege);
}

// Both leaders know their powers: the player casts every one of his nine by
// clicks (pick, then cast), one a turn, over as many battles as it takes;
// the computer casts as its decisions take it; each battle is fought to
// the hand-back with every soldier booked once. One seed and the same
// clicks give the same battles, fancy effects on or off.
TEST_F(LandBattlePlayTest, BothSidesCastTheirPowersInConquestBattlesFoughtToTheHandBack) {
    struct Known {
        const char* button;
        int power;
    };
    // The gentle ones first, so that the first battle lasts.
    const Known nine[] = {
        {"buttonLeadership", tomeOfSpells::LEADERSHIP},
        {"buttonMassHeal", tomeOfSpells::MASS_HEAL},
        {"buttonRaiseDead", tomeOfSpells::RAISE_DEAD},
        {"buttonIronGauntlet", tomeOfSpells::IRON_GAUNTLETS},
        {"buttonCallLightning", tomeOfSpells::CALL_LIGHTNING},
        {"buttonSummonCritters", tomeOfSpells::SUMMON_CRITTERS},
        {"buttonAirstrike", tomeOfSpells::AIRSTRIKE},
        {"buttonWarDrums", tomeOfSpells::WAR_DRUMS},
        {"buttonCauseFear", tomeOfSpells::CAUSE_FEAR},
    };
    constexpr int MOST_BATTLES = 5;
    auto fight = [&](bool looks) {
        std::ostringstream words;
        std::size_t next = 0;
        std::set<std::string> heroKinds;
        int rivalCastsAll = 0;
        for (int battleNo = 0; battleNo < MOST_BATTLES && next < std::size(nine); ++battleNo) {
            marchToBattle(false, [&] {
                auto player = game->myCaptainObject;
                auto rival = game->captainsArray.at(1);
                player->troopsHeavy = 60;
                rival->troopsLight = rival->troopsHeavy = 20;
                // Every power but fear for the computer: its fear breaks our
                // army in a turn or two.
                for (const Known& k : nine) {
                    player->addSpell(k.power);
                    if (k.power != tomeOfSpells::LEADERSHIP && k.power != tomeOfSpells::CAUSE_FEAR)
                        rival->addSpell(k.power);
                }
                game->playerWizardInBattle = false; // no wizard to refill the essence
                player->maxEssence = player->currentEssence = 9;
                rival->maxEssence = rival->currentEssence = 2;
                GlobalVars::fancyEffectsOn = GlobalVars::particlesOn = looks;
            });
            auto battle = hub->landBattle;
            EXPECT_TRUE(battle);
            if (!battle) return words.str();
            auto player = game->myCaptainObject;
            auto rival = game->computerCaptainObject;
            const int heroBefore =
                player->troopsLight + player->troopsHeavy + player->troopsRanged + player->troopsCavalry;
            const int rivalBefore =
                rival->troopsLight + rival->troopsHeavy + rival->troopsRanged + rival->troopsCavalry;
            const int essenceBefore = player->currentEssence;
            auto record = game->battleResultObj;
            std::map<int, std::string> heroCasts, rivalCasts; // by turn
            bool picked = false;
            int castHere = 0, voidHere = 0;
            int returned = 0, rivalReturned = 0;
            auto shown = [&](const char* name) {
                LandButtonsPanel* b = commandBar();
                twsBtn* button = b ? b->buttonNamed(name) : nullptr;
                return button && button->visible() && button->alpha() >= 1 && button->onStage();
            };
            const double took = until(
                [&] {
                    if (GlobalVars::gamePhase == GamePhases::SAIL) return true;
                    const auto b = hub->landBattle;
                    if (!b || !commandBar()) return false;
                    // Who ran goes home with the hand-back (a leader is no soldier).
                    returned = rivalReturned = 0;
                    for (const auto* fled : {&b->playerTroopsFledArray, &b->computerTroopsFledArray})
                        for (int kind : *fled)
                            if (kind != CharacterTypes::CAPTAIN && kind != CharacterTypes::COLOSSUS_TROOP)
                                ++(fled == &b->playerTroopsFledArray ? returned : rivalReturned);
                    if (b->heroSpecialUsedThisTurn && b->checkSpecialOrders(b->heroOrders))
                        heroCasts[b->combatRound] = b->heroOrders;
                    if (b->enemySpecialUsedThisTurn && b->checkSpecialOrders(b->enemyOrders))
                        rivalCasts[b->combatRound] = b->enemyOrders;
                    if (next < std::size(nine)) {
                        if (picked && shown("buttonCastSpell")) {
                            h->clickButton("buttonCastSpell"); // cast!
                            if (nine[next].power == tomeOfSpells::LEADERSHIP) ++voidHere;
                            picked = false;
                            ++next;
                            ++castHere;
                            return false;
                        }
                        if (!picked && shown(nine[next].button)) {
                            h->clickButton(nine[next].button);
                            picked = true;
                            return false;
                        }
                        if (!picked && shown("buttonCastSpell")) {
                            h->clickButton("buttonCastSpell"); // the powers page
                            return false;
                        }
                    }
                    for (const char* name :
                         {"buttonAttackCautious", "buttonCavalry", "buttonLight", "buttonHeavy",
                          "buttonAttackNormal", "buttonAggressiveStance", "buttonCaptain"})
                        if (shown(name)) {
                            h->clickButton(name);
                            break;
                        }
                    return false;
                },
                600000);
            EXPECT_GE(took, 0) << "battle " << battleNo << " ends and hands back to the map";
            if (took < 0) return words.str();
            for (const auto& [turn, order] : heroCasts)
                heroKinds.insert(order);
            EXPECT_EQ(static_cast<int>(heroCasts.size()), castHere) << "each carried out in its own turn";
            EXPECT_EQ(essenceBefore - player->currentEssence, castHere - voidHere)
                << "one essence a cast, none for the void leadership of a conquest";
            rivalCastsAll += static_cast<int>(rivalCasts.size());
            for (const auto& [turn, order] : rivalCasts) {
                EXPECT_NE(order, BattleOrders::LEADERSHIP);
            }
            EXPECT_TRUE(record->battleComplete);
            const int heroBooked = record->currentCaptainObject.deadTroopsLight +
                                   record->currentCaptainObject.deadTroopsHeavy +
                                   record->currentCaptainObject.deadTroopsRanged +
                                   record->currentCaptainObject.deadTroopsCavalry;
            const int rivalBooked =
                record->enemyCaptainObject.deadTroopsLight + record->enemyCaptainObject.deadTroopsHeavy +
                record->enemyCaptainObject.deadTroopsRanged + record->enemyCaptainObject.deadTroopsCavalry;
            const int heroAfter =
                player->troopsLight + player->troopsHeavy + player->troopsRanged + player->troopsCavalry;
            const int rivalAfter =
                rival->troopsLight + rival->troopsHeavy + rival->troopsRanged + rival->troopsCavalry;
            EXPECT_EQ(heroBefore - heroAfter, heroBooked) << "every soldier of ours accounted for";
            EXPECT_EQ(rivalBefore - rivalAfter, rivalBooked) << "every soldier of theirs accounted for";
            words << "battle " << battleNo << ": turns " << battle->combatRound << " fled " << returned << "/"
                  << rivalReturned << " won " << record->battleWonByPlayer << " booked " << heroBooked << "/"
                  << rivalBooked << " left " << heroAfter << "/" << rivalAfter << " casts";
            for (const auto& [turn, order] : heroCasts)
                words << " " << turn << ":" << order;
            words << " |";
            for (const auto& [turn, order] : rivalCasts)
                words << " " << turn << ":" << order;
            words << "\n";
        }
        EXPECT_EQ(next, std::size(nine)) << "every power was picked and cast";
        EXPECT_EQ(heroKinds.size(), std::size(nine)) << "and carried out";
        EXPECT_GT(rivalCastsAll, 0) << "the computer casts too";
        return words.str();
    };
    const std::string first = fight(true);
    ASSERT_FALSE(HasFatalFailure());
    const std::string again = fight(false);
    EXPECT_EQ(again, first) << "one seed and the same clicks, fancy effects on or off";
}

} // namespace
