/*
 * Checks the numbers a SailorObject derives: tallied battle stats, power levels, health, morale,
 * army power, tomes and ammunition. The tests build leaders through the fixture, set ranks,
 * bonuses or powers by hand, call the method in question and compare the fields it leaves behind.
 * The fixture's game, saved and menu objects are shared input: game mode, difficulty, wizard flags
 * and the special event change what the same call returns. They have to be set before that call,
 * and several tests switch them midway to show the difference.
 */
#include <gtest/gtest.h>

#include "com/game/misc/GameModes.h"
#include "com/game/misc/GamePhases.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/CampaignFixture.h"

using CT = CharacterTypes;
using S = tomeOfSpells;

class SailorStats : public CampaignFixture {
protected:
    // A leader that knows exactly the given powers at the given levels.
    std::shared_ptr<SailorObject> knowing(int number, std::vector<std::pair<int, int>> powers) {
        // A leader arrives with its own starting powers, so the list is swapped for an empty one.
        // An empty list still counts as present, unlike the missing list of a garrison commander.
        auto s = leader(number);
        s->spellsArray = std::vector<SpellRecord>{};
        for (auto [power, level] : powers) {
            SpellRecord r;
            tomeOfSpells::getSpell(r, power, level);
            s->spellsArray->push_back(r);
        }
        return s;
    }

    // Installs a fresh event record, so nothing set on an earlier one carries over.
    void setEvent(int number) {
        game->specialEventObject = std::make_shared<SpecialEventRecord>();
        game->specialEventObject->eventNumber = number;
    }
};

TEST_F(SailorStats, tallyWorkedExamples) {
    auto plain = knowing(2, {});
    plain->tallyStats(CT::CAPTAIN, *plain);
    EXPECT_EQ(plain->attack, 5);
    EXPECT_EQ(plain->defence, 5);
    EXPECT_EQ(plain->damage, 5);
    EXPECT_EQ(plain->maxHealth, 80);
    EXPECT_EQ(plain->maxAttacks, 8);

    // Power level and leader bonus both add to the base attack of 5: 5 + 2 + 3 = 10.
    auto tactician = knowing(2, {{S::OFFENSIVE_TACTICS, 2}});
    tactician->bonusAttack = 3;
    tactician->tallyStats(CT::CAPTAIN, *tactician);
    EXPECT_EQ(tactician->attack, 10);

    auto archer = knowing(4, {{S::ARCHERY, 3}});
    archer->rangedTroopsLevel = 1;
    // The second argument of tallyStats is the one whose powers count, so the archery known by the
    // leader reaches the troop through *archer.
    SailorObject ranged(4, CT::RANGED_TROOP, archer.get());
    ranged.tallyStats(CT::RANGED_TROOP, *archer);
    EXPECT_EQ(ranged.attack, 7);
    EXPECT_EQ(ranged.damage, 9);
    EXPECT_EQ(ranged.maxHealth, 7);
}

TEST_F(SailorStats, tallyTable) {
    // The bonus columns go into the leader's own fields and count only when a captain is tallied.
    // The light troop row has 9 in each yet ends with attack 4, while the captain row turns 5, 5,
    // 5 into 6, 7, 8. Its health bonus of 4 adds 40 to the usual 80.
    struct Case {
        int kind, rank;
        std::vector<std::pair<int, int>> powers;
        int bonusA, bonusD, bonusDmg, bonusHealth;
        int attack, defence, damage, health, strikes, morale;
    };
    const std::vector<Case> cases{
        {CT::LIGHT_TROOP, 2, {{S::DEFENSIVE_TACTICS, 4}}, 9, 9, 9, 9, 4, 8, 5, 10, 1, 4},
        {CT::HEAVY_TROOP, 3, {{S::WEAPONSMITH, 1}}, 0, 0, 0, 0, 8, 6, 9, 12, 2, 6}, // rank 3 tallies as 2
        {CT::CAVALRY_TROOP, 1, {{S::ARCHERY, 4}}, 0, 0, 0, 0, 9, 4, 11, 24, 1, 8},  // archery is for ranged
        {CT::COLOSSUS_TROOP, 2, {}, 0, 0, 0, 0, 11, 4, 20, 500, 8, 10},
        {CT::CAPTAIN, 2, {{S::ARMOURER, 4}}, 1, 2, 3, 4, 6, 7, 8, 120, 8, 10}, // armourer adds no health
    };
    for (const Case& c : cases) {
        auto commander = knowing(3, c.powers);
        // Every rank gets the same number, so a row works whichever kind it tallies.
        commander->lightTroopsLevel = commander->heavyTroopsLevel = commander->cavalryTroopsLevel = c.rank;
        commander->colossusTroopsLevel = c.rank;
        commander->bonusAttack = c.bonusA;
        commander->bonusDefence = c.bonusD;
        commander->bonusDamage = c.bonusDmg;
        commander->bonusMaxHealth = c.bonusHealth;
        // The record is built as a light troop for all rows: the kind handed to tallyStats decides
        // the result, not the type from the constructor.
        SailorObject troop(3, CT::LIGHT_TROOP, commander.get());
        troop.tallyStats(c.kind, *commander);
        // All rows share the same assertions, so the trace is what tells a failing row apart.
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        EXPECT_EQ(troop.attack, c.attack);
        EXPECT_EQ(troop.defence, c.defence);
        EXPECT_EQ(troop.damage, c.damage);
        EXPECT_EQ(troop.maxHealth, c.health);
        EXPECT_EQ(troop.currentHealth, c.health);
        EXPECT_EQ(troop.maxAttacks, c.strikes);
        EXPECT_EQ(troop.individualMorale, c.morale);
    }
}

TEST_F(SailorStats, aTroopTalliedWithItselfHasNoPowerBonusButTheWizards) {
    auto player = addLeader(2, true);
    SailorObject troop(2, CT::HEAVY_TROOP, player.get());
    troop.tallyStats(CT::HEAVY_TROOP, troop);
    EXPECT_EQ(troop.attack, 6);
    // Both flags are needed before the wizard's powers join the tally. The troop's own 6 then
    // becomes 6 + 5 = 11, though it still has no leader's powers to draw on.
    game->battleInProgress = true;
    game->playerWizardInBattle = true;
    troop.tallyStats(CT::HEAVY_TROOP, troop);
    EXPECT_EQ(troop.attack, 11); // battle tactics at the wizard's level 5
    EXPECT_EQ(troop.defence, 9); // defender
    EXPECT_EQ(troop.damage, 13); // weaponsmith
}

TEST_F(SailorStats, monstersBySurvivalPassAndDifficulty) {
    saved->gameMode = GameModes::SURVIVAL;
    game->survivalFightsWon = 9;
    auto monster = leader(13);
    EXPECT_EQ(monster->attack, 19);
    EXPECT_EQ(monster->defence, 10);
    EXPECT_EQ(monster->damage, 24);
    EXPECT_EQ(monster->maxHealth, 1545);
    // Stats are fixed when the monster is set up, so a changed win count shows only after another
    // setupMonster. Eleven more wins raise the attack by just 1, from 19 to 20.
    game->survivalFightsWon = 20;
    monster->setupMonster();
    EXPECT_EQ(monster->attack, 20);

    saved->gameMode = GameModes::CONQUER_THE_REALM;
    // Health rises by 375 per difficulty step: 2250 at 1, and 2250 + 3 * 375 = 3375 at 4. Each
    // setup also refills currentHealth.
    const int health[] = {2250, 2625, 3000, 3375};
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
        game->gameDifficulty = difficulty;
        monster->setupMonster();
        EXPECT_EQ(monster->maxHealth, health[difficulty - 1]);
        EXPECT_EQ(monster->currentHealth, health[difficulty - 1]);
    }
}

TEST_F(SailorStats, troopUpgradedArt) {
    auto s = leader(7);
    s->heavyTroopsLevel = 2;
    s->lightTroopsLevel = 1;
    s->colossusTroopsLevel = 2;
    // Rank 2 art is numbered ten above the leader, 7 + 10 = 17. Rank 1 keeps the plain number, and
    // so does the colossus even at rank 2.
    EXPECT_EQ(s->getTroopUpgraded(CT::HEAVY_TROOP), 17);
    EXPECT_EQ(s->getTroopUpgraded(CT::LIGHT_TROOP), 7);
    EXPECT_EQ(s->getTroopUpgraded(CT::COLOSSUS_TROOP), 7);
}

TEST_F(SailorStats, learningAndRaisingPowers) {
    auto s = knowing(2, {{S::ARCHERY, 3}});
    s->addSpell(S::ARCHERY);
    // The first call lifts archery from 3 to 4 and this one changes nothing, as 4 is the highest
    // level that can be learned.
    s->addSpell(S::ARCHERY);
    EXPECT_EQ((*s->spellsArray)[0].spellLevel, 4);
    EXPECT_EQ((*s->spellsArray)[0].hitChance, 3); // the keys keep the level learned at
    s->addSpell(S::MASS_HEAL);
    EXPECT_EQ(s->spellsArray->back().spellLevel, 1);
    // The getters go by the current level, not by the value stored in the record: archery at 4
    // gives 4 and 8. A power the leader lacks gives 0.
    EXPECT_EQ(s->getSpellHitChance(S::ARCHERY), 4);
    EXPECT_EQ(s->getSpellDamage(S::ARCHERY), 8);
    EXPECT_EQ(s->getSpellHitChance(S::CAUSE_FEAR), 0);

    saved->gameMode = GameModes::SURVIVAL;
    // Survival teaches a new power at level 4 straight away, where mass heal above began at 1.
    s->addSpell(S::CAUSE_FEAR);
    EXPECT_EQ(s->spellsArray->back().spellLevel, 4);

    // A garrison commander has no list at all, so a lookup has to answer 0 without reading one.
    SailorObject commander(2, CT::CAPTAIN, nullptr, true);
    EXPECT_EQ(commander.getSpellHitChance(S::ARCHERY), 0);
    EXPECT_EQ(commander.checkSpells(S::ARCHERY), 0);
}

TEST_F(SailorStats, startingPowersReplaceTheList) {
    auto s = knowing(10, {{S::MASS_HEAL, 4}});
    // Mass heal is discarded rather than kept beside the leader's two own powers.
    s->addStartingSpells();
    ASSERT_EQ(s->spellsArray->size(), 2u);
    EXPECT_EQ((*s->spellsArray)[0].spellNumber, S::CAUSE_FEAR);
    EXPECT_EQ((*s->spellsArray)[1].spellNumber, S::RAISE_DEAD);
    // A slot holding -1 stands for no power and adds no entry.
    s->specialSpell1 = -1;
    s->addStartingSpells();
    EXPECT_EQ(s->spellsArray->size(), 1u);
}

TEST_F(SailorStats, theWizardLendsEveryOpenPowerAtLevelFive) {
    auto player = addLeader(2, true);
    SailorObject troop(2, CT::LIGHT_TROOP, player.get());
    auto antares = knowing(10, {});
    antares->isPlayer = true;
    game->battleInProgress = true;
    game->playerWizardInBattle = true;
    for (int power = 0; power <= 16; ++power) {
        // One power is held back per leader: raise dead for leader 2 and the troop under him,
        // leadership for leader 10. The others read 5, one above what learning can reach.
        EXPECT_EQ(player->checkSpells(power), power == S::RAISE_DEAD ? 0 : 5) << power;
        EXPECT_EQ(troop.checkSpells(power), power == S::RAISE_DEAD ? 0 : 5) << power;
        EXPECT_EQ(antares->checkSpells(power), power == S::LEADERSHIP ? 0 : 5) << power;
    }
    EXPECT_EQ(player->getSpellHitChance(S::CALL_LIGHTNING), 73);
    EXPECT_EQ(player->getSpellDamage(S::CALL_LIGHTNING), 10);

    auto enemy = leader(4);
    EXPECT_EQ(enemy->checkSpells(S::ARCHERY), 1); // no wizard on its side
    // The loan lasts only as long as the battle. Without it the troop has no powers of its own,
    // hence 0.
    game->battleInProgress = false;
    EXPECT_EQ(troop.checkSpells(S::ARCHERY), 0);
}

TEST_F(SailorStats, quickBattlePowersOffAndSurvivalLevels) {
    auto s = knowing(4, {{S::ARCHERY, 2}, {S::CALL_LIGHTNING, 1}});
    saved->gameMode = GameModes::QUICK_BATTLE;
    game->quickBattleSpellsOn = false;
    game->battleInProgress = true;
    // This leader is not on the player's side, so it is the computer's wizard flag that applies to
    // him.
    game->computerWizardInBattle = true;
    EXPECT_EQ(s->checkSpells(S::ARCHERY), 0);
    EXPECT_EQ(s->getSpellHitChance(S::ARCHERY), 5); // the wizard's level still counts for the amounts
    game->battleInProgress = false;
    EXPECT_EQ(s->getSpellHitChance(S::ARCHERY), 2);

    saved->gameMode = GameModes::SURVIVAL;
    // The survival level lifts call lightning from 1 to 3 but leaves archery at its learned 2, so
    // it does not reach every power.
    s->survivalSpellLevel = 3;
    EXPECT_EQ(s->checkSpells(S::CALL_LIGHTNING), 3);
    EXPECT_EQ(s->checkSpells(S::ARCHERY), 2);
}

TEST_F(SailorStats, hasAllSpells) {
    std::vector<std::pair<int, int>> sixteen;
    // Numbers 0 to 16 make seventeen powers; without raise dead sixteen remain, and those are
    // enough for a full set.
    for (int power = 0; power <= 16; ++power)
        if (power != S::RAISE_DEAD) sixteen.emplace_back(power, 4);
    EXPECT_TRUE(knowing(2, sixteen)->hasAllSpells());
    // Index 15 is the last entry. A single power below 4 fails the check, and so does dropping it
    // altogether.
    sixteen[15].second = 3;
    EXPECT_FALSE(knowing(2, sixteen)->hasAllSpells());
    sixteen.pop_back();
    EXPECT_FALSE(knowing(2, sixteen)->hasAllSpells());
    SailorObject commander(2, CT::CAPTAIN, nullptr, true);
    EXPECT_FALSE(commander.hasAllSpells());
}

TEST_F(SailorStats, healthDamageAndDeath) {
    auto s = leader(2);
    s->maxHealth = 12;
    // A living leader at zero health is first filled to the maximum, then hit: 12 - 5 = 7. The
    // return value tells whether he survived.
    s->currentHealth = 0;
    EXPECT_TRUE(s->takeDamage(5));
    EXPECT_EQ(s->currentHealth, 7);

    s->currentHealth = 20;
    s->maxHealth = 80;
    s->changeHealth(-5);
    EXPECT_EQ(s->currentHealth, 15);
    s->changeHealth(500);
    EXPECT_EQ(s->currentHealth, 80);

    s->visitingArena = true;
    EXPECT_FALSE(s->takeDamage(200));
    EXPECT_EQ(s->currentHealth, 0);
    EXPECT_FALSE(s->isAlive);
    EXPECT_FALSE(s->visitingArena);
    // Once isAlive is false the refill no longer happens, so a second blow leaves health at 0.
    EXPECT_FALSE(s->takeDamage(3));
    EXPECT_EQ(s->currentHealth, 0);

    s->doFullHeal();
    EXPECT_TRUE(s->isAlive);
    EXPECT_EQ(s->currentHealth, 80);
}

TEST_F(SailorStats, aDeathInADuelKeepsTheArenaVisit) {
    // In this phase a fatal takeDuelDamage keeps visitingArena set, while the fatal takeDamage in
    // the test before clears it.
    menu->gamePhase = GamePhases::CAPTAIN_BATTLE;
    auto s = leader(2);
    s->visitingArena = true;
    EXPECT_FALSE(s->takeDuelDamage(10));
    EXPECT_EQ(s->currentDuelHealth, 0);
    EXPECT_TRUE(s->visitingArena);
    EXPECT_FALSE(s->isAlive);
}

TEST_F(SailorStats, colossusHealthAndEssence) {
    auto player = addLeader(2, true);
    SailorObject colossus(2, CT::COLOSSUS_TROOP, player.get());
    // The bonus comes on top of the colossus's 500, giving 540 in both health fields. The same
    // call on a captain must leave his 80 alone.
    colossus.bonusColossusHealth = 40;
    colossus.healColossus();
    EXPECT_EQ(colossus.colossusHealth, 540);
    EXPECT_EQ(colossus.maxHealth, 540);
    player->healColossus();
    EXPECT_EQ(player->maxHealth, 80);

    player->changeEssence(-1);
    EXPECT_EQ(player->currentEssence, 1);
    player->changeEssence(5);
    EXPECT_EQ(player->currentEssence, 2);
    player->changeEssence(-9);
    EXPECT_EQ(player->currentEssence, 0);
    // Even a value already below the range is pulled back: -4 + 2 = -2 ends as 0.
    player->currentEssence = -4;
    player->changeEssence(2);
    EXPECT_EQ(player->currentEssence, 0);
}

TEST_F(SailorStats, moraleRules) {
    struct Case {
        int event, leaderNum, start, change, expected;
    };
    // Morale normally stays within 1 to 99, but leader 10 is held at 100 whatever the change.
    // Under event 16 a gain of 5 costs 2, a loss of 3 costs 6, and no change costs nothing. Event
    // 15 puts the others at 99 even for a loss.
    const std::vector<Case> cases{
        {0, 2, 50, 10, 60},     {0, 2, 50, -200, 1}, {0, 2, 95, 10, 99}, {0, 10, 50, -30, 100},
        {16, 2, 50, 5, 48},     {16, 2, 50, -3, 44}, {16, 2, 50, 0, 50}, {15, 2, 50, -25, 99},
        {15, 10, 50, -25, 100}, {11, 2, 50, 5, 55},
    };
    for (const Case& c : cases) {
        setEvent(c.event);
        auto s = leader(c.leaderNum);
        s->crewMorale = c.start;
        s->changeMorale(c.change);
        EXPECT_EQ(s->crewMorale, c.expected) << "event " << c.event << " change " << c.change;
        // Marching power follows the new morale at once: 60 gives 200 + 19 * 60 = 1340.
        EXPECT_EQ(s->armyMarchingPower, 200 + 19 * c.expected);
    }
    setEvent(tomeOfSpecialEvents::SPECIAL_EVENT_SPILLED_PUDDING);
    auto s = leader(2);
    s->crewMorale = 50;
    // A full heal touches morale too, and under this event it lowers it.
    s->doFullHeal();
    EXPECT_EQ(s->crewMorale, 48);
}

TEST_F(SailorStats, armyPowerWorkedExamples) {
    auto s = leader(2);
    s->characterLevel = 7;
    s->lightTroopsLevel = 1;
    s->rangedTroopsLevel = 2;
    s->cavalryTroopsLevel = 1;
    // The counts are light, ranged, heavy, cavalry and colossus, in that order.
    setArmy(*s, 10, 5, 10, 2, 1);
    EXPECT_EQ(s->getArmyPower(), 170);

    // A commander gets 6 for three light troops where a level one leader gets 11; the extra 5 is
    // the leader's own part.
    SailorObject commander(0, CT::CAPTAIN, nullptr, true);
    commander.troopsLight = 3;
    EXPECT_EQ(commander.getArmyPower(), 6);
    auto levelOne = leader(3);
    levelOne->troopsLight = 3;
    EXPECT_EQ(levelOne->getArmyPower(), 11);
    EXPECT_EQ(levelOne->currentCrew, 4); // the power recounts

    levelOne->heavyTroopsLevel = 3; // not capped here
    levelOne->troopsHeavy = 2;
    EXPECT_EQ(levelOne->getArmyPower(), 1 + 5 + 20 + 5);

    // A stronghold at the destination adds 75, but only while this leader owns it; with owner 2
    // the sum falls back to 31.
    province(3)->isStronghold = true;
    province(3)->itemOwner = 3;
    game->destProvinceObj = province(3);
    EXPECT_EQ(levelOne->getArmyPower(), 31 + 75);
    province(3)->itemOwner = 2;
    EXPECT_EQ(levelOne->getArmyPower(), 31);
}

TEST_F(SailorStats, tomesAndAmmunition) {
    auto s = leader(2);
    s->addSorcererTomes(2);
    // Essence capacity follows the tomes, two for each, so three tomes hold 6. Current essence is
    // filled up as well.
    EXPECT_EQ(s->currentSorcererTomes, 3);
    EXPECT_EQ(s->maxEssence, 6);
    EXPECT_EQ(s->currentEssence, 6);
    const std::vector<std::pair<int, int>> levels{{1, 1}, {4, 2}, {10, 4}, {21, 7}, {22, 7}, {50, 7}};
    for (auto [level, ammunition] : levels) {
        s->characterLevel = level;
        // With true the ammunition is worked out from the level, not added to the last value:
        // levels 1, 4 and 10 give 1, 2 and 4, and 7 is the limit.
        s->upgradeBoulder(true);
        EXPECT_EQ(s->catapultTroopsLevel, ammunition) << level;
    }
    s->catapultTroopsLevel = 6;
    // With false each call adds one instead, so 6 becomes 7 and the next call stops at the limit.
    s->upgradeBoulder(false);
    s->upgradeBoulder(false);
    EXPECT_EQ(s->catapultTroopsLevel, 7);
}
