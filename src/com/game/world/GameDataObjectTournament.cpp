// The campaign's side of the seasonal tournament: who enters and the prizes.

#include <array>
#include <memory>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/AdventurePanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/TournamentRecord.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

constexpr std::array<int, 8> ENTRANTS{1, 2, 3, 4, 7, 8, 9, 10};
constexpr int ANTARES = 10;
constexpr double ACCEPT_CHANCE = 0.75;
constexpr double ANTARES_ACCEPT_CHANCE = 0.1; // he seldom leaves the Necropolis
constexpr int FEWEST_ENTRANTS = 4;
constexpr int MOST_INVITATION_PASSES = 200;
constexpr double FIRST_PRIZE_SHARE = 0.66;
constexpr double SECOND_PRIZE_SHARE = 0.33;
constexpr int TOURNAMENT_INVITATION = 99;
constexpr int FIRST_TOURNAMENT_MISSION = 4; // of the campaign's first chapter

// The war council's standing order for invitations.
constexpr int INVITE_ASK = 0;
constexpr int INVITE_ACCEPT_ALL = 1;
constexpr int INVITE_DECLINE_ALL = 2;

constexpr int TOURNAMENT_GOAL_OFF = 10; // a mission's place of 10 or more asks for no tournament

OverlayPanel* panelHost() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}

bool invitationAccepted(int cNum) {
    return snippets::coinFlip(cNum == ANTARES ? ANTARES_ACCEPT_CHANCE : ACCEPT_CHANCE);
}

} // namespace

void GameDataObject::setupTournamentObject() {
    auto t = std::make_shared<TournamentRecord>();
    const bool chivalry = RunningGame::specialEventNumber() == tomeOfSpecialEvents::SPECIAL_EVENT_CHIVALRY;
    int accepted = 0;
    for (int cNum : ENTRANTS) {
        auto entrant = std::make_shared<SailorObject>(cNum, CharacterTypes::CAPTAIN);
        const bool playersOwn = cNum == myCaptainNum;
        entrant->tournamentAccepted = cNum == ANTARES && playersOwn ? true : invitationAccepted(cNum);
        if (playersOwn || chivalry) entrant->tournamentAccepted = true;
        if (entrant->tournamentAccepted) ++accepted;
        t->captains.push_back(entrant);
    }
    // Ask again until the lists hold four, finishing each pass.
    for (int pass = 0; accepted < FEWEST_ENTRANTS && pass < MOST_INVITATION_PASSES; ++pass) {
        for (const auto& entrant : t->captains) {
            if (entrant->characterNum == myCaptainNum || entrant->tournamentAccepted) continue;
            entrant->tournamentAccepted = invitationAccepted(entrant->characterNum);
            if (entrant->tournamentAccepted) ++accepted;
        }
    }
    t->antaresHere = t->captains.back()->tournamentAccepted;
    t->totalCaptains = accepted;
    t->goldPrizePool = accepted * t->goldEntryCost;
    t->goldFirstPrize = UNumber::ceilToInt(t->goldPrizePool * FIRST_PRIZE_SHARE);
    t->goldSecondPrize = UNumber::ceilToInt(t->goldPrizePool * SECOND_PRIZE_SHARE);
    tournamentObject = t;
}

bool GameDataObject::offerTournament(bool force) {
    OverlayPanel* panels = panelHost();
    if (panels && panels->parleyPanelShowing()) return false; // asked again at a later turn's start
    const bool campaign = RunningGame::gameMode() == GameModes::CAMPAIGN;
    // A mission decided by a tournament place cannot end without its
    // tournament: the gauntlet and the standing order to decline do not
    // hold it back, and it is offered at the player's own turn, from the
    // tournament day on, so an offer a parley held back still comes.
    const bool missionTournament =
        campaign && currentQuestObject && currentQuestObject->tournamentRankRequired < TOURNAMENT_GOAL_OFF;
    const int event = RunningGame::specialEventNumber();
    if (event == tomeOfSpecialEvents::SPECIAL_EVENT_THE_BROKEN_GAUNTLET && !missionTournament) return false;
    if (campaign) {
        if (currentChapter == 1 && currentMission < FIRST_TOURNAMENT_MISSION) return false;
        if (currentQuestObject && !currentQuestObject->shopsAvailable) return false;
    }
    if (tournamentOffered) return false;
    if (missionTournament && !force) {
        const bool drawn = tournamentDay > 0; // on the player's first turn
        if (!drawn || currentDay < tournamentDay || !currentCaptainObject ||
            currentCaptainObject != myCaptainObject)
            return false;
    } else if (!force && currentDay != tournamentDay) {
        return false;
    }
    tournamentOffered = true;
    if (event == tomeOfSpecialEvents::SPECIAL_EVENT_CHIVALRY) {
        beginTournament();
        return true;
    }
    const int policy = RunningGame::saved().tournamentInviteSetting;
    switch (missionTournament && policy == INVITE_DECLINE_ALL ? INVITE_ASK : policy) {
    case INVITE_ASK:
        doAdventure(TOURNAMENT_INVITATION);
        return true;
    case INVITE_ACCEPT_ALL:
        beginTournament();
        return true;
    default:
        return false; // declined without a card
    }
}

void GameDataObject::beginTournament() {
    OverlayPanel* panels = panelHost();
    if (panels && panels->adventurePanel) {
        panels->adventurePanel->removeFromParent(true);
        panels->adventurePanel = nullptr;
    }
    if (SailingWorld* map = RunningGame::map()) map->killMe();
    if (panels) panels->addArenaPanel();
}

void GameDataObject::continueTournament(bool victory, int points, int enemyPoints) {
    if (tournamentObject) {
        tournamentObject->lastEventVictory = victory;
        tournamentObject->lastEventPoints = points;
        tournamentObject->lastEventEnemyPoints = enemyPoints;
        tournamentObject->resultWaiting = true;
    }
    if (OverlayPanel* panels = panelHost()) panels->addArenaPanel();
}

void GameDataObject::doAdventure(int adventureNumber) {
    if (OverlayPanel* panels = panelHost()) panels->showAdventurePanel(adventureNumber);
}
