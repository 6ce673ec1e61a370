/*
 * Checks a leader's campaign bookkeeping: money and morale, income, provinces won and lost,
 * alliances, land improvement, experience, level-ups and the power score. The tests get leaders
 * from the fixture's leader and addLeader, set the shared game, saved, menu and map state by hand,
 * call the leader's methods and read back fields, popups and redraws. Where a method draws random
 * numbers, script queues the results beforehand, so the entries must stand in the order in which
 * the method draws.
 */
#include <gtest/gtest.h>

#include "com/game/menu/GamePortal.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/CampaignFixture.h"
#include "com/twsTools/utils/UNumber.h"
#include "support/RecordingServices.h"

using CT = CharacterTypes;

class SailorEconomy : public CampaignFixture {
protected:
    // A fresh record replaces the previous one, so nothing carries over from one case to the next.
    // Number 0 gives the plain income in the table further down.
    void setEvent(int number) {
        game->specialEventObject = std::make_shared<SpecialEventRecord>();
        game->specialEventObject->eventNumber = number;
    }
    // Gives the listed provinces these gold values.
    void worth(std::vector<std::pair<int, int>> values) {
        // Provinces that aren't listed keep the value the map gave them, so a test that sums
        // income has to list each province it lets a leader own.
        for (auto [id, gold] : values)
            province(id)->itemValue = gold;
    }
};

// Each counter is pushed past both ends: gold is held to 0..99999, laurels to 0..999 and Ocean
// Hearts to 0..99. The excess is dropped, not remembered: once 150000 is cut to 99999, taking
// 200000 gives 0 and leaves no debt.
TEST_F(SailorEconomy, goldLaurelsAndHeartsStayInBounds) {
    auto s = leader(2);
    s->changeGold(150000);
    EXPECT_EQ(s->gold, 99999);
    s->changeGold(-200000);
    EXPECT_EQ(s->gold, 0);
    s->changeLaurels(5000);
    EXPECT_EQ(s->laurels, 999);
    s->changeLaurels(-1000);
    EXPECT_EQ(s->laurels, 0);
    s->changeOceanHearts(120);
    EXPECT_EQ(s->oceanHearts, 99);
    s->changeOceanHearts(-120);
    EXPECT_EQ(s->oceanHearts, 0);
    EXPECT_FALSE(s->merchantPrince); // not the player's
    EXPECT_TRUE(menu->popups.empty());
}

// The second argument asks for a popup, which appears only if the leader is the player and the
// amount isn't zero. Laurels show none even when asked. One heart gives the singular text, two
// give the plural. The whole list is compared, so an extra popup or a changed order fails too.
TEST_F(SailorEconomy, onlyThePlayerSeesGoldAndHeartPopups) {
    auto player = addLeader(2, true);
    auto other = addLeader(4);
    player->changeGold(40, true);
    player->changeGold(-15, true);
    player->changeGold(0, true);
    player->changeGold(5);
    other->changeGold(40, true);
    player->changeOceanHearts(1, true);
    player->changeOceanHearts(-2, true);
    player->changeLaurels(3, true);
    const std::vector<std::pair<std::string, int>> expected{
        {"You gained 40 gold.", PopupTypes::GOLD},
        {"You lost 15 gold.", PopupTypes::GOLD},
        {"You gained 1 Ocean Heart!", PopupTypes::GOLD},
        {"You lost 2 Ocean Hearts!", PopupTypes::GOLD},
    };
    EXPECT_EQ(menu->popups, expected);
}

using testsupport::RecordingPortal;

// The mark is set when gold reaches 3000: 2999 is one short and one more coin sets it. Falling to
// 0 and climbing back to 3000 neither clears the mark nor reports the achievement a second time.
TEST_F(SailorEconomy, theMerchantPrinceIsMarkedOnce) {
    auto portal = std::make_shared<RecordingPortal>();
    GlobalVars::gamePortal = portal;
    auto player = addLeader(2, true);
    player->changeGold(2999);
    EXPECT_FALSE(player->merchantPrince);
    player->changeGold(1);
    EXPECT_TRUE(player->merchantPrince);
    player->changeGold(-3000);
    player->changeGold(3000);
    EXPECT_TRUE(player->merchantPrince);
    EXPECT_EQ(portal->achievements, std::vector<std::string>{"MERCHANT_PRINCE"});
    // The portal is a global and would outlive this test. EXPECT checks carry on after a failure,
    // so this line is reached even when one above fails.
    GlobalVars::gamePortal.reset();
}

// Two morale effects add up when gold runs out: the policy's own change (+10, +2 or -10 for
// policies 0, 1 and 2) and a flat -25 for the shortfall. From 50 that gives 35, 27 and 15. The 10
// gold still held is spent as well, so gold ends at 0.
TEST_F(SailorEconomy, payWhenTheTreasuryFallsShort) {
    struct Case {
        int policy, expectedMorale;
    };
    for (const Case& c : std::vector<Case>{{0, 50 + 10 - 25}, {1, 50 + 2 - 25}, {2, 50 - 10 - 25}}) {
        saved->armySalarySetting = c.policy;
        // Gold and morale must come out the same for the player and for a computer leader; only
        // the popup differs. The popups are cleared on each pass because menu lasts through the
        // whole loop.
        for (bool isPlayer : {true, false}) {
            menu->popups.clear();
            auto s = leader(3);
            s->setIsPlayer(isPlayer);
            setArmy(*s, 30, 0, 0, 0);
            s->gold = 10;
            s->crewMorale = 50;
            s->payCrew();
            EXPECT_EQ(s->gold, 0);
            EXPECT_EQ(s->crewMorale, c.expectedMorale) << "policy " << c.policy;
            if (isPlayer) {
                // ASSERT leaves the test here if the list is empty, before popups[0] is read.
                ASSERT_EQ(menu->popups.size(), 1u);
                EXPECT_EQ(menu->popups[0].first, "Iron Republic cannot afford to pay the army! -25 morale");
                EXPECT_EQ(menu->popups[0].second, PopupTypes::MORALE);
            } else {
                EXPECT_TRUE(menu->popups.empty());
            }
        }
    }
}

// The first payday takes 20 of the 100 gold and lifts morale from 50 to 52. Policy 3 pays nothing:
// gold stays at 80 and morale drops by 20 to 32, without the extra -25 of a shortfall.
TEST_F(SailorEconomy, payInFullAndTheUnpaidArmy) {
    auto s = leader(3);
    setArmy(*s, 20, 0, 0, 0, 1);
    s->gold = 100;
    s->crewMorale = 50;
    s->payCrew();
    EXPECT_EQ(s->gold, 80);
    EXPECT_EQ(s->crewMorale, 52);
    saved->armySalarySetting = 3;
    s->payCrew();
    EXPECT_EQ(s->gold, 80);
    EXPECT_EQ(s->crewMorale, 32);

    // Payday passes an eliminated leader by. Policy 0 is chosen because it would otherwise raise
    // morale by 10, so a payment made by mistake would show.
    s->eliminated = true;
    saved->armySalarySetting = 0;
    s->payCrew();
    EXPECT_EQ(s->gold, 80);
    EXPECT_EQ(s->crewMorale, 32);
}

// Provinces 3 and 4 are worth 4 + 3 = 7; 5 is worth 14 but isn't held and must not count. Event 11
// doubles 7 to 14, event 12 halves it to 3.5, rounded up to 4, and the player gets just that. The
// computer's figures fit the same base x 1.5, cut to a whole number, then x difficulty: 7 becomes
// 10, hence 10, 20 and 40 at difficulties 1, 2 and 4.
TEST_F(SailorEconomy, incomeByOwnerEventAndDifficulty) {
    worth({{3, 4}, {4, 3}, {5, 14}});
    struct Case {
        bool player;
        int event, difficulty, income;
    };
    const std::vector<Case> cases{
        {false, 0, 2, 20}, {false, 11, 2, 42}, {false, 12, 2, 12}, {false, 0, 1, 10},
        {false, 0, 4, 40}, {true, 0, 4, 7},    {true, 11, 2, 14},  {true, 12, 2, 4},
    };
    for (const Case& c : cases) {
        setEvent(c.event);
        game->gameDifficulty = c.difficulty;
        auto s = leader(7);
        s->setIsPlayer(c.player);
        s->islandsOwnedArray = {3, 4};
        EXPECT_EQ(s->getIncome(), c.income) << "event " << c.event << " difficulty " << c.difficulty;
        // getIncome also stores its result in currentIncome, so calling it changes the leader.
        EXPECT_EQ(s->currentIncome, c.income);
    }
}

// updateIncome adds the income to gold, 14 + 8 = 22, and also refreshes the marching power, which
// is 200 + 19 x 40 = 960 with morale at 40. After elimination the call adds nothing, although both
// provinces are still listed.
TEST_F(SailorEconomy, updateIncomePaysInAndSkipsTheEliminated) {
    worth({{15, 14}, {14, 8}});
    auto s = addLeader(2, true);
    s->islandsOwnedArray = {15, 14};
    s->crewMorale = 40;
    s->updateIncome();
    EXPECT_EQ(s->gold, 22);
    EXPECT_EQ(s->armyMarchingPower, 200 + 19 * 40);
    s->eliminated = true;
    s->updateIncome();
    EXPECT_EQ(s->gold, 22);
}

// A claimed province must end up in one list only: ownIsland strikes it from the rival's list,
// adds it to the taker's, sets itemOwner and redraws it in the taker's colour. Claiming a province
// already held adds no second entry.
TEST_F(SailorEconomy, takingProvinces) {
    auto player = addLeader(2, true);
    auto rival = addLeader(4);
    rival->islandsOwnedArray = {13, 14};
    player->ownIsland(province(14));
    EXPECT_EQ(player->islandsOwnedArray, std::vector<int>{14});
    EXPECT_EQ(rival->islandsOwnedArray, std::vector<int>{13});
    EXPECT_EQ(province(14)->itemOwner, 2);
    EXPECT_EQ(player->currentIsland, province(14));
    EXPECT_EQ(player->currentXP, 0); // before the game starts claims give no experience
    ASSERT_EQ(map->redraws.size(), 1u);
    EXPECT_EQ(map->redraws[0], std::make_pair(14, tomeOfKnowledge::getProvinceColor(2)));

    // Once the game has started, a new claim is worth 25 experience and a repeated claim of an own
    // province 5, hence 25 and then 30. nextXP is put at 125 so that neither claim reaches a
    // level-up, which would set currentXP back to 0.
    game->gameStarted = true;
    player->nextXP = 125;
    player->ownIsland(province(13));
    EXPECT_EQ(player->currentXP, 25);
    player->ownIsland(province(13));
    EXPECT_EQ(player->currentXP, 30);
    EXPECT_EQ(player->islandsOwnedArray, (std::vector<int>{14, 13}));
    EXPECT_TRUE(rival->islandsOwnedArray.empty());
}

// loseIsland wipes the garrison, sets the owner to 0, redraws the province in white and takes it
// off the list. Losing 14 is survivable, but losing the home, 15 for leader 2, is not. Leader 4 is
// out on losing the only province it lists. eliminatedBy keeps the name passed in.
TEST_F(SailorEconomy, losingProvincesAndElimination) {
    auto s = addLeader(2);
    s->islandsOwnedArray = {15, 14, 13};
    province(14)->troopsLight = 5;
    province(14)->tallyTroops();
    province(14)->itemOwner = 2;
    s->loseIsland(province(14), "Rebels");
    EXPECT_EQ(province(14)->crewHere, 0);
    EXPECT_EQ(province(14)->troopsLight, 0);
    EXPECT_EQ(province(14)->itemOwner, 0);
    EXPECT_EQ(s->islandsOwnedArray, (std::vector<int>{15, 13}));
    EXPECT_FALSE(s->eliminated);
    EXPECT_EQ(map->redraws.back(), std::make_pair(14, 0xFFFFFFu));

    s->loseIsland(province(15), "The Legion of H");
    EXPECT_TRUE(s->eliminated); // the home fell, though 13 is still held
    EXPECT_EQ(s->eliminatedBy, "The Legion of H");

    auto t = addLeader(4);
    t->islandsOwnedArray = {21};
    t->loseIsland(province(21), "Rebels");
    EXPECT_TRUE(t->eliminated);
    EXPECT_EQ(t->eliminatedBy, "Rebels");
}

// Passing true widens both questions to allies. Leader 8 is an ally of leader 2, so its province
// 23 and its vanquished leader 1 count; leader 10 is an enemy, so its province 33 and vanquished
// leader 4 do not. addToVanquished ignores a repeated number.
TEST_F(SailorEconomy, ownershipWithAllies) {
    auto lionel = addLeader(2);
    auto belgrave = addLeader(8);
    auto antares = addLeader(10);
    belgrave->islandsOwnedArray = {23};
    antares->islandsOwnedArray = {33};
    EXPECT_FALSE(lionel->checkOwnsIsland(23));
    EXPECT_TRUE(lionel->checkOwnsIsland(23, true));
    EXPECT_FALSE(lionel->checkOwnsIsland(33, true));

    antares->vanquishedArray = {4};
    belgrave->addToVanquished(1);
    belgrave->addToVanquished(1);
    EXPECT_EQ(belgrave->vanquishedArray, std::vector<int>{1});
    EXPECT_TRUE(lionel->checkVanquishedLeader(1, true));
    EXPECT_FALSE(lionel->checkVanquishedLeader(1));
    EXPECT_FALSE(lionel->checkVanquishedLeader(4, true));
}

// addToEnemies appends 8 behind the wars the leader starts with, and the second call leaves the
// list as it is.
TEST_F(SailorEconomy, enemies) {
    auto antares = leader(10);
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    auto lionel = leader(2);
    lionel->addToEnemies(8);
    lionel->addToEnemies(8);
    EXPECT_EQ(lionel->enemiesArray, (std::vector<int>{1, 3, 4, 7, 10, 8}));
    EXPECT_TRUE(lionel->checkEnemies(8));
    EXPECT_FALSE(lionel->checkEnemies(9));

    // With its list emptied, leader 10 has no quarrel with leader 4 in chapter 7. In chapter 8
    // checkEnemies answers true for leader 4 without a list entry, but still false for leader 10
    // itself.
    antares->enemiesArray.clear();
    game->currentChapter = 7;
    EXPECT_FALSE(antares->checkEnemies(4));
    game->currentChapter = 8;
    EXPECT_TRUE(antares->checkEnemies(4));
    EXPECT_FALSE(antares->checkEnemies(10));
}

// improveLand draws an index into the leader's provinces, then a roll out of 100 that must not
// exceed 4 x difficulty. At difficulty 2 the limit is 8, so a roll of 8 improves province 18 and
// doubles its value from 6 to 12, while a 9 leaves 21 alone. Being short of gold doesn't stop the
// work: the price takes what there is, down to 0.
TEST_F(SailorEconomy, computerImprovements) {
    auto s = addLeader(4);
    s->islandsOwnedArray = {18, 21};
    worth({{18, 6}, {21, 4}});
    s->gold = 20;
    province(18)->provinceColor = 0x123456;
    game->gameDifficulty = 2;
    script({drawFor(0, 0, 1), drawFor(8, 1, 100)});
    s->improveLand();
    EXPECT_TRUE(province(18)->improved);
    EXPECT_EQ(province(18)->itemValue, 12);
    EXPECT_EQ(s->gold, 0); // 30 asked, 20 held
    // The redraw uses the province's own stored colour. It was given an unusual value above so
    // that a colour taken from the owner would fail here.
    EXPECT_EQ(map->redraws.back(), std::make_pair(18, 0x123456u));

    script({drawFor(1, 0, 1), drawFor(9, 1, 100)}); // above 4 x difficulty
    s->improveLand();
    EXPECT_FALSE(province(21)->improved);
    script({drawFor(0, 0, 1), drawFor(1, 1, 100)}); // already improved
    s->improveLand();
    EXPECT_EQ(province(18)->itemValue, 12);
}

// The campaign cap is 6 levels per chapter, so chapter 3 gives 18. The threshold fits 125 x level:
// 125 at level 1 and 250 at level 2.
TEST_F(SailorEconomy, levelCapsAndThresholds) {
    game->currentChapter = 3;
    auto s = leader(2);
    s->checkLevelCap();
    EXPECT_EQ(s->maxCharacterLevel, 18);
    EXPECT_EQ(s->getNextXP(), 125);
    s->characterLevel = 2;
    EXPECT_EQ(s->getNextXP(), 250);

    saved->gameMode = GameModes::CONQUER_THE_REALM;
    // In a conquest xpGrowth picks the threshold. Setting 7 is outside the listed ones and gets
    // the same 250 as setting 1. checkLevelCap isn't called again here, so a cap of 50 instead of
    // the earlier 18 shows that getNextXP refreshes the cap itself.
    const std::vector<std::pair<int, int>> growth{{0, 500}, {1, 250}, {2, 125}, {3, 50}, {7, 250}};
    for (auto [setting, xp] : growth) {
        game->xpGrowth = setting;
        s->characterLevel = 1;
        EXPECT_EQ(s->getNextXP(), xp) << setting;
        EXPECT_EQ(s->maxCharacterLevel, 50);
    }
}

// 100 of 125 is 80 percent. Another 60 makes 160 and passes the threshold: the flag goes up and
// currentXP returns to 0. addXP doesn't perform the level-up, it only marks it as due.
TEST_F(SailorEconomy, experienceTowardALevelUp) {
    auto s = leader(2);
    s->nextXP = 125;
    s->addXP(100);
    EXPECT_EQ(s->getXPpercent(), 80);
    s->addXP(60); // 35 over the threshold, lost
    EXPECT_TRUE(s->readyToLevelUp);
    EXPECT_EQ(s->currentXP, 0);
    EXPECT_EQ(s->nextXP, 125); // for the level before the level-up
    s->addXP(50);
    EXPECT_EQ(s->currentXP, 0); // lost while a level-up waits

    // A level above the cap is pulled down by the next addXP: 9 becomes 6, and the 50 points
    // aren't kept. At the cap doCPULevelUp leaves the level alone, and no draws are scripted for
    // it.
    s->readyToLevelUp = false;
    s->characterLevel = 9; // above the campaign cap of chapter 1
    s->addXP(50);
    EXPECT_EQ(s->characterLevel, 6);
    EXPECT_EQ(s->currentXP, 0);
    s->doCPULevelUp();
    EXPECT_EQ(s->characterLevel, 6);
}

// A level-up raises one bonus and one power, then clears the experience and the waiting flag. A
// closed power uses up its draw and another is taken, which is why the 7 has to stand before the
// 10.
TEST_F(SailorEconomy, aComputerLevelUp) {
    saved->gameMode = GameModes::CONQUER_THE_REALM;
    auto s = leader(4);
    s->nextXP = 250;
    s->readyToLevelUp = true;
    s->currentXP = 40;
    // Bonus draw 1 (attack), then power draws: 7 (closed), 10 (archery, held at 1: raised).
    script({drawFor(1, 1, 4), drawFor(7, 0, 16), drawFor(10, 0, 16)});
    s->doCPULevelUp();
    EXPECT_EQ(s->characterLevel, 2);
    EXPECT_EQ(s->currentXP, 0);
    EXPECT_FALSE(s->readyToLevelUp);
    EXPECT_EQ(s->bonusAttack, 1);
    EXPECT_EQ(s->attack, 6); // tallied again
    EXPECT_EQ((*s->spellsArray)[0].spellNumber, tomeOfSpells::ARCHERY);
    EXPECT_EQ((*s->spellsArray)[0].spellLevel, 2);
}

// Bonuses at 16 take no more points, so the stat draw keeps failing until it gives up after 250
// tries. Exactly that many refused draws must be queued: with more or fewer, stat draws and power
// draws would be read in each other's place. The level and the powers still advance.
TEST_F(SailorEconomy, aFullyTrainedComputerStillLevelsAndLearns) {
    saved->gameMode = GameModes::CAMPAIGN;
    game->currentChapter = 8;
    auto s = leader(10);
    s->bonusAttack = s->bonusDefence = s->bonusDamage = s->bonusMaxHealth = 16;
    auto source = script({});
    for (int i = 0; i < 250; ++i)
        source->push(drawFor(1 + i % 4, 1, 4));
    source->push({drawFor(8, 0, 16), drawFor(2, 0, 16)}); // leadership is closed to leader 10
    s->doCPULevelUp();
    EXPECT_EQ(s->characterLevel, 2);
    EXPECT_EQ(s->bonusAttack, 16);
    EXPECT_EQ(s->bonusMaxHealth, 16);
    ASSERT_EQ(s->spellsArray->size(), 3u);
    EXPECT_EQ((*s->spellsArray)[2].spellNumber, tomeOfSpells::WEAPONSMITH);
    EXPECT_EQ((*s->spellsArray)[1].spellNumber, tomeOfSpells::RAISE_DEAD);
    EXPECT_EQ((*s->spellsArray)[1].spellLevel, 2); // raised by the Imperium's own rule
}

// In a quick battle the level-up puts the powers back to the leader's own two, so only the stat
// draw is scripted. The catapult rank is worked out from the new level, 10 and not 9: 3.3 rounds
// up to 4.
TEST_F(SailorEconomy, outsideCampaignAndConquestALevelUpResetsThePowers) {
    saved->gameMode = GameModes::QUICK_BATTLE;
    auto s = leader(2);
    s->characterLevel = 9;
    s->addSpell(tomeOfSpells::ARCHERY);
    script({drawFor(2, 1, 4)});
    s->doCPULevelUp();
    EXPECT_EQ(s->bonusDefence, 1);
    EXPECT_EQ(s->spellsArray->size(), 2u);
    EXPECT_EQ(s->catapultTroopsLevel, 4); // ceil(0.33 x 10)
}

// The score fits a tenth of a sum, plus 30. Here 100 for the gold, 500 for five provinces, 20 for
// two battles, 1800 for 60 soldiers and a further 1000 make 3420, so 342 + 30 = 372. A colossus
// adds 100 to the finished score.
TEST_F(SailorEconomy, powerScoreAndStatistics) {
    auto s = addLeader(2);
    s->gold = 1000;
    s->islandsOwnedArray = {1, 2, 3, 4, 5};
    s->totalBattlesWon = 2;
    s->totalSoldiers = 60;
    s->characterLevel = 3;
    EXPECT_EQ(s->getPowerScore(), 372);
    s->troopsColossus = 1;
    EXPECT_EQ(s->getPowerScore(), 472);

    s->troopsColossus = 0;
    s->landBattlesWon = 4;
    setArmy(*s, 9, 0, 0, 0);
    // updateStats replaces the totals set by hand above. The army's 9 soldiers, the leader and the
    // 10 in province 1 make 20, and the score becomes 2240 x 0.1 + 30 = 254.
    province(1)->troopsHeavy = 10;
    s->updateStats();
    EXPECT_EQ(s->totalBattlesWon, 4);
    EXPECT_EQ(s->totalSoldiers, 20);
    EXPECT_EQ(s->powerScore, UNumber::ceilToInt((100 + 500 + 40 + 600 + 1000) * 0.1) + 30);
}

// The player flag is set before the ship is handed over, so that the marker can take it from its
// leader.
TEST_F(SailorEconomy, theMarker) {
    auto s = leader(8);
    game->captainsArray.push_back(s);
    s->setIsPlayer(true);
    auto marker = std::make_shared<SeaObject>(0, "ship");
    s->setCurrentShip(marker);
    EXPECT_EQ(s->myShip, marker);
    EXPECT_TRUE(marker->isPlayer);
    EXPECT_EQ(game->myCaptainObject, s);
}
