// Building a game for its mode: the mode's settings, the leaders in turn
// order with the player's leader first, the mission record and every
// leader's start.
#include <algorithm>
#include <utility>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"

namespace {

const std::vector<int> ALL_LEADERS = {1, 2, 3, 4, 7, 8, 9, 10};

// The campaign plays under fixed settings, whatever the realm settings say.
constexpr int CAMPAIGN_DIFFICULTY = 1;
constexpr int CAMPAIGN_GAME_LENGTH = 1;
constexpr int CAMPAIGN_DAYS = 52;

constexpr int FIRST_YEAR = 592;

// The saved progress the set-up reads and writes; a fresh one when the game has none yet.
SaveGameObject& savedProgress() {
    if (!GlobalVars::saveGameObject) GlobalVars::saveGameObject = std::make_shared<SaveGameObject>();
    return *GlobalVars::saveGameObject;
}

// A mission's leaders; its player's leader always takes part, even where
// the mission's list leaves him out.
std::vector<int> missionLineUp(const QuestObject& quest) {
    std::vector<int> line = quest.leadersInGame;
    if (quest.playerLeader > 0 && std::find(line.begin(), line.end(), quest.playerLeader) == line.end())
        line.insert(line.begin(), quest.playerLeader);
    return line;
}

} // namespace

void GameDataObject::initGameObject() {
    SaveGameObject& saved = savedProgress();
    totalCaptains = 0;
    daysUntilEndGame = gameLengthDays;
    tomeOfTime::initClock();
    currentDay = tomeOfTime::currentDay;
    currentHour = tomeOfTime::currentHour;

    const bool campaign = saved.gameMode == GameModes::CAMPAIGN;
    if (campaign) {
        gameDifficulty = saved.gameDifficulty = CAMPAIGN_DIFFICULTY;
        startingCrusaderLevel = saved.startingCrusaderLevel = 0;
        gameLengthDays = saved.gameLengthDays = CAMPAIGN_DAYS;
        daysUntilEndGame = saved.daysUntilEndGame = CAMPAIGN_DAYS;
        alliesOn = saved.alliesOn = true;
        permadeath = saved.permadeath = false;
        destroyAllEnemies = saved.destroyAllEnemies = true;
        monstersExist = true;
        saved.gameComplete = false;
        gameLength = saved.gameLength = CAMPAIGN_GAME_LENGTH;

        currentQuestObject = tomeOfQuests::getQuestObject(saved.currentChapter, saved.currentMission);
        maxCaptains = static_cast<int>(missionLineUp(*currentQuestObject).size());
        isColossusQuest = currentQuestObject->isColossusQuest;
        createAllCaptains();
        // A held record of another leader cannot play this mission: the
        // mission's own leader takes the part.
        const int playerLeader = currentQuestObject->playerLeader;
        if (!myCaptainObject || myCaptainObject->characterNum != playerLeader) {
            myCaptainObject.reset();
            for (const auto& leader : captainsArray)
                if (leader->characterNum == playerLeader) {
                    myCaptainObject = leader;
                    break;
                }
        }
    } else {
        // The settings come first: a new leader record reads the difficulty.
        loadConquerSettings();
        createAllCaptains();
        setMyCaptain(saved.myCaptainNum);
        currentQuestObject = tomeOfQuests::getQuestObject(0, 0);
        traceParams();
    }

    shuffleCaptains();
    if (myCaptainObject) {
        moveMyCaptainToFront();
    } else if (!captainsArray.empty()) {
        // No leader chosen yet: the first in turn order stands for the player.
        setMyCaptain(captainsArray.front()->characterNum);
    }

    specialEventObject = std::make_shared<SpecialEventRecord>();

    if (static_cast<int>(captainsArray.size()) > maxCaptains) captainsArray.resize(std::max(maxCaptains, 0));
    maxCaptains = static_cast<int>(captainsArray.size()); // a shorter line-up plays as it is
    totalCaptains = maxCaptains;

    if (campaign) {
        setMyCaptain(currentQuestObject->playerLeader);
    } else if (saved.gameMode == GameModes::CONQUER_THE_REALM) {
        setMyCaptain(saved.myCaptainNum);
        currentQuestObject = tomeOfQuests::getQuestObject(0, 0);
    }
    if (campaign || saved.gameMode == GameModes::CONQUER_THE_REALM)
        for (const auto& leader : captainsArray)
            leader->setupCampaign();
}

void GameDataObject::setupNewCampaign() {
    SaveGameObject& saved = savedProgress();
    saved.chapterComplete = false;
    saved.chapterEndShown = false;
    saved.showChapterStart = true;
    currentChapter = 1;
    currentMission = 1;
    currentTurn = 1;
    currentDay = 1;
    currentYear = FIRST_YEAR;
    currentSeason = 1;
    // The hero of the first chapter stands for the player until the set-up places him.
    myCaptainObject =
        std::make_shared<SailorObject>(tomeOfQuests::getChapterLeader(1), CharacterTypes::CAPTAIN);
}

void GameDataObject::createAllCaptains() {
    const SaveGameObject& saved = savedProgress();
    std::vector<int> line;
    if (saved.gameMode == GameModes::CONQUER_THE_REALM && saved.cArray && !saved.cArray->empty())
        line = *saved.cArray;
    else if (saved.gameMode == GameModes::CAMPAIGN && currentQuestObject)
        line = missionLineUp(*currentQuestObject);
    else
        line = ALL_LEADERS;

    captainsArray.clear();
    std::vector<int> made;
    for (int number : line) {
        // A leader takes one place in the line-up however often the list names him.
        if (std::find(made.begin(), made.end(), number) != made.end()) continue;
        made.push_back(number);
        addCaptain(number);
    }
}

void GameDataObject::addCaptain(int cNum) {
    auto leader = std::make_shared<SailorObject>(cNum, CharacterTypes::CAPTAIN);
    captainsArray.push_back(leader);
    totalCaptains += 1;
    if (currentQuestObject && cNum == currentQuestObject->playerLeader) leader->setIsPlayer(true);
}

void GameDataObject::shuffleCaptains() {
    RandomSource& source = RandomStreams::game();
    for (std::size_t m = captainsArray.size(); m > 0;) {
        auto i = static_cast<std::size_t>(UNumber::toInt(source.next() * static_cast<double>(m)));
        if (i >= m) i = m - 1;
        --m;
        std::swap(captainsArray[m], captainsArray[i]);
    }
}

void GameDataObject::moveMyCaptainToFront() {
    if (!myCaptainObject) return;
    const int number = myCaptainObject->characterNum;
    std::erase_if(captainsArray, [number](const auto& leader) { return leader->characterNum == number; });
    captainsArray.insert(captainsArray.begin(), myCaptainObject);
}

void GameDataObject::loadConquerSettings() {
    SaveGameObject& saved = savedProgress();
    monstersExist = true;
    xpGrowth = saved.xpGrowth;
    maxCaptains = saved.maxCaptains;
    gameDifficulty = saved.gameDifficulty;
    startingCrusaderLevel = saved.startingCrusaderLevel;
    gameLength = saved.gameLength;
    gameLengthDays = saved.gameLengthDays;
    alliesOn = saved.alliesOn;
    permadeath = saved.permadeath;
    destroyAllEnemies = saved.destroyAllEnemies;
    daysUntilEndGame = saved.daysUntilEndGame;
    // A conquest starts its leader afresh.
    saved.myCaptainAttack = 0;
    saved.myCaptainDefence = 0;
    saved.myCaptainDamage = 0;
    saved.myCaptainMaxHealth = 0;
    saved.myCaptainXP = 0;
}

void GameDataObject::traceParams() {}

void GameDataObject::setMyCaptain(int cNum) {
    myCaptainNum = cNum;
    for (const auto& leader : captainsArray)
        leader->setIsPlayer(false);
    for (const auto& leader : captainsArray)
        if (leader->characterNum == cNum) {
            myCaptainObject = leader;
            leader->setIsPlayer(true);
            return;
        }
}
