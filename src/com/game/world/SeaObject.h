#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SeaItem;

// One record of the world map: a province, a leader's marker or a cloud.
// A province keeps a small garrison counted by garrison code, an order of its
// own: 1 light, 2 ranged, 3 heavy, 4 cavalry.
class SeaObject {
public:
    static constexpr int GARRISON_LIGHT = 1;
    static constexpr int GARRISON_RANGED = 2;
    static constexpr int GARRISON_HEAVY = 3;
    static constexpr int GARRISON_CAVALRY = 4;

    explicit SeaObject(int id = 0, std::string kind = "");

    int idNum = 0;           // province id 1-33, 0 the placeholder; a marker's turn-order index
    std::string seaItemType; // a SeaItemTypes value
    std::string itemName;
    int itemValue = 0; // gold per turn
    int itemOwner = 0; // leader number, 0 unowned
    std::string terrainInfo;
    std::string tribeName;
    int crewHere = 0; // garrison total as last tallied
    int spriteLayer = 0;
    bool isSprite = true;
    int itemFrame = 0;
    int xpos = 0;
    int ypos = 0;
    SeaItem* mySeaItem = nullptr; // the token that draws this record (it binds itself)
    bool dugHere = false;
    int specialHere = 0; // above 0: something of note lies here, and the map marks it
    std::uint32_t provinceColor = 0xFFFFFF;
    bool isStronghold = false;
    int troopsLight = 0;
    int troopsRanged = 0;
    int troopsHeavy = 0;
    int troopsCavalry = 0;
    bool improved = false;
    std::string improveTextA;
    std::string improveTextB;
    std::vector<int> neighboursArray;
    int bgFrame = 6; // BG_DESERT until the province table fills it
    std::vector<int> leadersHere;
    bool isPlayer = false; // a marker of the player's leader

    // Garrison soldiers that found no room in their commander's army when the
    // province was attacked. They never left the province: they rejoin the
    // garrison when the defence holds and fall with it when it is taken.
    int waitingTroopsLight = 0;
    int waitingTroopsRanged = 0;
    int waitingTroopsHeavy = 0;
    int waitingTroopsCavalry = 0;

    // Marks a leader's home castle and gives it its first garrison: four
    // batches of 3 soldiers of random codes.
    void createStronghold();
    // Adds soldiers of one garrison code (0 a random code 1-4), then tallies.
    void addTroops(int troopType, int crewToTransfer);
    void tallyTroops();
    // Empties the garrison, waiting soldiers included.
    void destroyArmy();
    // Called when a leader's marker is made; nothing to prepare.
    void setShipProperties() {}

    // The garrison count of a code, or null for a code outside 1-4.
    int* garrisonCount(int troopType);
};
