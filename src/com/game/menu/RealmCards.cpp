#include "com/game/menu/RealmCards.h"

#include "com/game/world/SaveGameObject.h"

namespace {

struct CardStart {
    int base, max, current;
};
// The frames of each card, and the frames of the new-game defaults.
constexpr std::array<CardStart, RealmCards::CARDS + 1> START = {{
    {0, 0, 0},
    {1, 7, 3},    // leaders 2-8: frame = leaders - 1
    {10, 13, 11}, // difficulty 1-4: frame = 9 + difficulty
    {35, 44, 35}, // crusader level 0-9: frame = 35 + level
    {17, 18, 18}, // lands: 17 small, 18 large
    {19, 20, 20}, // allies: 19 on, 20 off
    {21, 22, 22}, // destroy all enemies: 21 on, 22 off
    {24, 27, 25}, // game length 0-3: frame = 24 + length
    {28, 31, 29}, // experience growth 0-3: frame = 28 + growth
}};

constexpr std::array<int, 4> GAME_LENGTH_DAYS = {26, 52, 104, 260};

// One step up a cycle of values, back to the first after the last.
int cycled(int value, int first, int last) {
    return value >= last || value < first ? first : value + 1;
}

} // namespace

RealmCards::RealmCards() {
    for (int card = 1; card <= CARDS; ++card) {
        settingBase[card] = START[card].base;
        settingMax[card] = START[card].max;
        settingCurrent[card] = START[card].current;
    }
}

int RealmCards::daysOfGameLength(int gameLength) {
    if (gameLength < 0 || gameLength >= static_cast<int>(GAME_LENGTH_DAYS.size())) return GAME_LENGTH_DAYS[1];
    return GAME_LENGTH_DAYS[static_cast<std::size_t>(gameLength)];
}

void RealmCards::nextFrame(int sNum) {
    int& frame = settingCurrent[sNum];
    frame = frame >= settingMax[sNum] ? settingBase[sNum] : frame + 1;
}

std::vector<int> RealmCards::changeSetting(int sNum, bool playerActioned, SaveGameObject& saved) {
    if (sNum < 1 || sNum > CARDS) return {};
    if (playerActioned) {
        switch (sNum) {
        case 1:
            saved.maxCaptains = cycled(saved.maxCaptains, 2, 8);
            break;
        case 2:
            saved.gameDifficulty = cycled(saved.gameDifficulty, 1, 4);
            break;
        case 3:
            saved.startingCrusaderLevel = cycled(saved.startingCrusaderLevel, 0, 9);
            break;
        case 4:
            saved.startingAreasLarge = !saved.startingAreasLarge;
            break;
        case 6:
            saved.destroyAllEnemies = !saved.destroyAllEnemies;
            break;
        case 7:
            saved.gameLength = cycled(saved.gameLength, 0, 3);
            saved.gameLengthDays = daysOfGameLength(saved.gameLength);
            saved.daysUntilEndGame = saved.gameLengthDays;
            break;
        case 8:
            saved.xpGrowth = cycled(saved.xpGrowth, 0, 3);
            break;
        default:
            break; // the allies card is written from its frame below
        }
        nextFrame(sNum);
    }
    if (sNum == 5) saved.alliesOn = settingCurrent[5] != ALLIES_OFF_FRAME;

    std::vector<int> drawn = {sNum};
    if (settingCurrent[5] == ALLIES_ON_FRAME && settingCurrent[1] < FEWEST_LEADERS_FRAME_FOR_ALLIES) {
        const std::vector<int> more = changeSetting(5, true, saved);
        drawn.insert(drawn.end(), more.begin(), more.end());
    }
    return drawn;
}
