// The realm's special events: drawn at the player's turn, counted down, and
// the one-time effects of the instant ones.

#include <memory>
#include <vector>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/EventTypes.h"
#include "com/game/misc/Weather.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaItems/Collectable.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfOceans.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/UNumber.h"

namespace {

constexpr int LAST_PROVINCE = 33;
constexpr int MUTINEERS_LOST = 3;
constexpr int REWARD_SOLDIERS = 10;
// Both lengths count calls of createSpecialEvent that reach the countdown, not calendar days. A
// lasting event set to 9 survives eight of them and ends on the ninth; an instant one ends on the
// first.
constexpr int LASTING_EVENT_TURNS = 9;
constexpr int INSTANT_EVENT_TURNS = 1;
constexpr double CARD_DELAY = 200;

OverlayPanel* panelHost() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}

void refreshLeaderCard() {
    if (OverlayPanel* panels = panelHost(); panels && panels->captainOverlay)
        panels->captainOverlay->updateComanderOverlay();
}

// Every province of the map, by id.
template <class Change> void forEachProvince(GameDataObject& game, Change change) {
    // The callback changes the province and returns whether to redraw it. Ids without a province
    // are skipped, and with no map up the data still changes, only the redraw is left out.
    SailingWorld* map = RunningGame::map();
    for (int id = 1; id <= LAST_PROVINCE; ++id) {
        const auto p = game.getIsland(id);
        if (!p) continue;
        if (!change(*p)) continue;
        if (map) map->redrawIsland(id, p->provinceColor);
    }
}

} // namespace

void GameDataObject::createEmptySpecialEvent() {
    specialEventObject = tomeOfSpecialEvents::getSpecialEvent(false);
    specialEventTurnsRemaining = 0;
}

// Called by createSpecialEvent while it prepares the card, so the effect is already in place when
// the card appears. Events without a case here change nothing.
void GameDataObject::doInstantSpecialEvent() {
    if (!specialEventObject || !myCaptainObject) return;
    SailorObject& player = *myCaptainObject;
    switch (specialEventObject->eventNumber) {
    case tomeOfSpecialEvents::SPECIAL_EVENT_THE_HEIST:
        player.changeGold(-UNumber::toInt(player.gold * 0.5), true);
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_THE_DESERTERS:
        player.loseEntireCrew();
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_DRUMS_OF_WAR: {
        // The new list replaces the player's enemies instead of adding to them, and leaves out his
        // own number: for leader 4 it becomes 1, 2, 3, 7, 8, 9, 10.
        std::vector<int> everyone;
        for (int n : {1, 2, 3, 4, 7, 8, 9, 10})
            if (n != player.characterNum) everyone.push_back(n);
        player.enemiesArray = everyone;
        break;
    }
    case tomeOfSpecialEvents::SPECIAL_EVENT_THE_MUTINEERS:
        player.changeCrew(-MUTINEERS_LOST, 0, true);
        // Paying comes after the loss, so payCrew works on the reduced crew.
        player.payCrew();
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_BENEFACTOR:
        player.changeGold(player.gold, true);
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_EARTHQUAKE:
        forEachProvince(*this, [](SeaObject& p) {
            p.dugHere = false;
            return true;
        });
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_RAIDERS:
        forEachProvince(*this, [](SeaObject& p) {
            // Strongholds keep their improvement and value; returning false also spares them the
            // redraw.
            if (p.isStronghold) return false;
            p.improved = false;
            // Rounding up keeps a small value from vanishing: 5 becomes 3, and 1 stays 1.
            p.itemValue = UNumber::ceilToInt(p.itemValue * 0.5);
            return true;
        });
        break;
    case tomeOfSpecialEvents::SPECIAL_EVENT_REWARD_AD:
        player.changeCrew(REWARD_SOLDIERS, 0, true);
        break;
    default:
        break;
    }
}

// Returns true only when a new card has been scheduled. Each early exit above the countdown leaves
// the running event's remaining turns as they were, so a tournament day or an open adventure panel
// does not use one up.
bool GameDataObject::createSpecialEvent() {
    const bool specialBattle = currentQuestObject && currentQuestObject->specialBattle;
    if (isColossusQuest || specialBattle || tournamentDay == currentDay) return false;
    if (OverlayPanel* panels = panelHost(); panels && panels->adventurePanelShowing()) return false;
    SailingWorld* map = RunningGame::map();
    if (map && map->collectable) map->collectable->doPulse();
    // A collectable placed now holds back the countdown and any waiting reward.
    if (createCollectable()) return false;

    // A waiting reward is handled before the countdown and takes the place of an event still in
    // force. The flag is cleared first so that it is granted once.
    if (giveTroopsReward) {
        giveTroopsReward = false;
        specialEventObject =
            tomeOfSpecialEvents::getSpecialEvent(true, tomeOfSpecialEvents::SPECIAL_EVENT_REWARD_AD);
    } else if (specialEventObject && specialEventObject->eventNumber > 0) {
        // The turn on which an event runs out still returns false below, so a new one can be drawn
        // at the next call at the earliest.
        if (--specialEventTurnsRemaining <= 0) {
            specialEventObject = tomeOfSpecialEvents::getSpecialEvent(false);
            if (wanderingMonsterOnMap()) destroyWanderingMonster();
        }
        refreshLeaderCard();
        return false;
    } else if (wanderingMonsterOnMap()) {
        // With no event in force, a monster still on the map holds back the draw of a new one.
        refreshLeaderCard();
        return false;
    } else {
        specialEventObject = tomeOfSpecialEvents::getSpecialEvent(true);
    }

    // This refers into the record held by specialEventObject, so that member must not be replaced
    // before the last use of event below.
    const SpecialEventRecord& event = *specialEventObject;
    // Number 0 means that no event was drawn; leaving here keeps the round, the counters and the
    // weather untouched.
    if (event.eventNumber == 0) return false;
    currentRound = -1; // the order starts again with the player after the card
    auto card = std::make_shared<EventRecord>();
    card->eventType = EventTypes::EVENT_SPECIAL;
    card->headingString = event.eventName;
    card->mainString = event.eventDesc;
    card->eventEffect = event.eventEffect;
    card->nextFunction = handOffs.bound([this] { forceEndCurrentRound(); });
    if (event.changeWeather > 0 && GlobalVars::worldMenu && GlobalVars::worldMenu->weather)
        GlobalVars::worldMenu->weather->changeWeather(event.changeWeather);
    if (event.instantEvent) {
        doInstantSpecialEvent();
        specialEventTurnsRemaining = INSTANT_EVENT_TURNS;
    } else {
        specialEventTurnsRemaining = LASTING_EVENT_TURNS;
    }
    freeGoldCoolDown = specialEventTurnsRemaining;
    const bool missionMonster = currentQuestObject && currentQuestObject->killWanderingMonster != 0;
    // A mission with its own monster to kill gets none from the event; the rest of the event still
    // applies.
    if (event.createMonster > 0 && !missionMonster) createWanderingMonster(event.createMonster);
    // The lambda holds its own share of the card, which keeps the record alive until the delay has
    // passed.
    handOffs.after(CARD_DELAY, [this, card] { delayedShowEventsPanel(card); });
    return true;
}
