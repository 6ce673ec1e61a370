#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// One fighter of the game: a leader, a garrison commander, a land monster or a
// troop record, told apart by its kind and flags. A plain public-field record
// that every part of the game reads and writes.
class SailorObject {
public:
    // Identity and role.
    int characterNum = 0;  // leader number: 1-4 and 7-10 leaders, 0 villager, 12-16 monsters
    int characterType = 0; // a CharacterTypes code
    bool isPlayer = false;
    bool isGarrison = false;
    bool isMonster = false;
    int monsterType = 0; // a MonsterTypes kind
    // The leader whose troop ranks this record's stats use; may be the record itself.
    SailorObject* myCaptainObject = nullptr;

    // Names, texts and looks (the leader table writes these).
    std::string characterName;
    std::string characterNameMiniLeft;
    std::string characterNameMiniRight;
    std::string characterTitle = "Unknown Origin";
    std::string leaderName;
    std::string shortDesc;
    std::string defaultShipName;
    std::string survivalQuote;
    std::string deityString = "the Old Gods";
    std::string alignment = "good";
    int alignmentNum = 1; // 1 good, 2 neutral, 3 evil
    std::uint32_t clothesColorA = 0;
    std::uint32_t clothesColorB = 0;
    std::uint32_t provinceColor = 0;
    int islandBGFrame = 0;
    std::string captainNameSound;
    std::string factionNameSound;
    std::string captainAndFactionNameSound;
    std::string colossusName = "enemy colossus";
    std::string colossusSound = "flashFrameHeavy";
    int specialSpell1 = -1;
    int specialSpell2 = -1;
    int startingIsland = 0;
    std::vector<int> startingVassalIslands;
    std::vector<int> enemiesArray{20, 10}; // 20 is no leader

    // One rank per troop kind, shared by every soldier of that kind:
    // 0 default, 1 base, 2 upgraded.
    int lightTroopsLevel = 0;
    int rangedTroopsLevel = 0;
    int heavyTroopsLevel = 0;
    int cavalryTroopsLevel = 0;
    int colossusTroopsLevel = 0;

    // The army's soldiers by kind, and the leader's level.
    int troopsLight = 0;
    int troopsRanged = 0;
    int troopsHeavy = 0;
    int troopsCavalry = 0;
    int troopsColossus = 0;
    int characterLevel = 1;

    // The army's strength score: troops weighted by kind and rank, plus the
    // leader's own weight unless this is a garrison commander. The stronghold
    // bonus and the recount join with the rest of the army rules.
    int getArmyPower() {
        const double troops = 1.5 * troopsLight * (1 + lightTroopsLevel) +
                              2.5 * troopsHeavy * (1 + heavyTroopsLevel) +
                              1.0 * troopsRanged * (1 + rangedTroopsLevel) +
                              4.0 * troopsCavalry * (1 + cavalryTroopsLevel) + 75.0 * troopsColossus;
        int power = 1 + static_cast<int>(std::ceil(troops));
        if (characterName != "Garrison Commander") power = static_cast<int>(power + 5 + characterLevel * 0.5);
        return power;
    }
};
