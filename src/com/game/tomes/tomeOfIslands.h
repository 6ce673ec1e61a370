#pragma once

#include <array>
#include <string>
#include <vector>

class SeaObject;

// The world map's provinces. Each battle-background code is also the frame of
// the battle's background art and of the province pictures.
class tomeOfIslands {
public:
    static constexpr int BG_FALSEWOOD = 1;
    static constexpr int BG_BEACH = 2;
    static constexpr int BG_FOREST = 3;
    static constexpr int BG_WOODS = 4;
    static constexpr int BG_HILL = 5;
    static constexpr int BG_DESERT = 6;
    static constexpr int BG_CLIFF = 7;
    static constexpr int BG_JUNGLE = 8;
    static constexpr int BG_HILL2 = 9;
    static constexpr int BG_FIELDS = 10;
    static constexpr int BG_ICE = 11;
    static constexpr int BG_TOWN = 12;
    static constexpr int BG_SWAMP = 13;
    static constexpr int BG_DESERT2 = 14;
    static constexpr int BG_SANDSTONE = 15;

    // The terrain word of each background code; code 0 has none.
    static inline const std::array<std::string, 16> terrainStrings{
        "",       "forest", "coastal", "forest",    "forest", "hills", "desert", "canyons",
        "jungle", "hills",  "fields",  "mountains", "urban",  "swamp", "desert", "canyons"};

    // The gold per turn of the listed provinces on the running game's map, each
    // province counted once however often it is listed.
    static int tallyIslandIncome(const std::vector<int>& islandsArray);

    // Fills a province record from its idNum: name, texts, people, background,
    // gold per turn, neighbours and, for the leaders' homes, improved. Ids
    // outside 1-33 get the default record.
    static void defineIsland(SeaObject& sObj);

    // Whether a battle on this background shows the sky.
    static bool showSky(int bgFrame);
};
