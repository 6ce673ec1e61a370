// The collectable on the map (gold, mercenaries, an adventure or a Laurel)
// and the dig.

#include <memory>
#include <string>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/CollectableTypes.h"
#include "com/game/misc/EventTypes.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/seaItems/Collectable.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/snippets.h"

namespace {

// Places a find on the map, hands it to a leader standing on its province, and runs the player's
// dig. createCollectable draws the province and the kind, and on success calls
// checkCollectableAtProvince at once. That gives the player a card or the adventure screen, while
// a computer leader gets his reward directly with a popup. The two share collectableProvinceObj
// and the map's token. A dig goes from doDig through its card to endDig, which ends the round.
constexpr int FIRST_COLLECTABLE_DAY = 3;
constexpr int LAST_PROVINCE = 33;
constexpr int MOST_REDRAWS = 100; // against the province of the last collectable
constexpr int USUAL_ODDS = 4;     // in 10
constexpr int SURE_ODDS = 10;
constexpr int ODDS_DIE = 10;
constexpr int NO_LAUREL = CollectableTypes::ADVENTURE; // the highest kind of the second mission
constexpr double TURN_END = 0.5;                       // seconds
constexpr int CARD_KIND_OFFSET = 9;                    // a find's card kind is its kind + 9

constexpr int ADVENTURE_XP = 125;
constexpr int TREASURE_GOLD = 250;
constexpr int MERCENARIES = 20;

OverlayPanel* panelHost() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr;
}

bool standsOn(const std::shared_ptr<SailorObject>& leader, const SeaObject& province) {
    return leader && leader->currentIsland && leader->currentIsland->idNum == province.idNum;
}

} // namespace

// True means that a find was drawn and checkCollectableAtProvince has run. On false nothing here
// schedules the end of the turn.
bool GameDataObject::createCollectable() {
    SailingWorld* map = RunningGame::map();
    if (currentDay < FIRST_COLLECTABLE_DAY || (map && map->collectable)) return false;
    clearCollectable();
    // With no acting position, -1 matches no drawn number, so no province is ruled out on that
    // account.
    const int acting = currentCaptainObject && currentCaptainObject->currentIsland
                           ? currentCaptainObject->currentIsland->idNum
                           : -1;
    int id = snippets::randomBetween(1, LAST_PROVINCE);
    // The acting leader's province is redrawn without limit, the last find's only for the first
    // 100 redraws. The result is therefore never where the acting leader stands, but it may in the
    // end repeat the last province.
    for (int redraws = 0; id == acting || (redraws < MOST_REDRAWS && id == lastCollectableProvinceNum);
         ++redraws)
        id = snippets::randomBetween(1, LAST_PROVINCE);
    // Noted before the odds are rolled, so a province whose find fails to appear is still avoided
    // in the next draw.
    lastCollectableProvinceNum = id;
    collectableProvinceObj = getIsland(id);

    const bool campaign = RunningGame::gameMode() == GameModes::CAMPAIGN;
    if (campaign && currentChapter == 1 && currentMission == 1)
        return false; // the first mission has no finds
    int kind = 0;
    int odds = USUAL_ODDS;
    // A quest that needs the wizard gets a Laurel for certain, since no roll of 1 to 10 exceeds
    // odds of 10.
    if (campaign && currentQuestObject && currentQuestObject->mustSummonWizard) {
        kind = CollectableTypes::LAUREL;
        odds = SURE_ODDS;
    } else {
        const bool secondMission = campaign && currentChapter == 1 && currentMission == 2;
        kind = snippets::randomBetween(1, secondMission ? NO_LAUREL : CollectableTypes::maxCollectables);
    }
    // At the usual odds of 4, a roll of 1 to 4 places the find and 5 to 10 drops it. The province
    // is then cleared so that no later check takes it for a real one.
    if (odds < snippets::randomBetween(1, ODDS_DIE)) {
        collectableProvinceObj = nullptr;
        return false;
    }
    if (map) map->createCollectable(kind, id);
    // The acting leader was kept off this province, but the player may already be standing there
    // during another leader's turn. Without a find to collect, this call also schedules the end of
    // the turn.
    checkCollectableAtProvince();
    return true;
}

void GameDataObject::clearCollectable() {
    if (SailingWorld* map = RunningGame::map()) map->collectable = nullptr;
}

// The player is tested before the acting leader, whoever's turn it is. When both are the same
// leader, the return after the first case keeps him from also being paid as a computer leader.
void GameDataObject::checkCollectableAtProvince() {
    SailingWorld* map = RunningGame::map();
    // This shared copy keeps the token alive until the function ends, even if the map lets go of
    // it when it is killed.
    const std::shared_ptr<Collectable> token = map ? map->collectable : nullptr;
    const auto endTurnSoon = [this] { handOffs.afterOnFrameClock(TURN_END, [this] { endCurrentRound(); }); };
    if (!token) {
        endTurnSoon();
        return;
    }
    // The province remembered from the draw goes first; the token's own number serves when none is
    // set.
    const std::shared_ptr<SeaObject> province =
        collectableProvinceObj ? collectableProvinceObj : getIsland(token->currentProvinceNum);
    if (!province) {
        endTurnSoon();
        return;
    }
    const int kind = token->cType;

    if (standsOn(myCaptainObject, *province)) {
        if (kind == CollectableTypes::ADVENTURE) {
            doAdventure(0); // the adventure screen ends the turn when it closes
        } else if (OverlayPanel* panels = panelHost()) {
            // No reward is paid at this point: the card carries only the kind and the province. A
            // find of kind 2 becomes event type 11.
            auto card = std::make_shared<EventRecord>();
            card->eventType = kind + CARD_KIND_OFFSET;
            card->provinceNum = province->idNum;
            card->provinceName = province->itemName;
            card->nextFunction = handOffs.bound([this] { checkVanquishedLeadersThisRound(); });
            panels->showEventsPanel(card);
        }
        token->killMe();
        return;
    }

    if (standsOn(currentCaptainObject, *province)) {
        SailorObject& leader = *currentCaptainObject;
        playRoundSound("collectableTaken");
        std::string find;
        switch (kind) {
        case CollectableTypes::ADVENTURE:
            leader.addXP(ADVENTURE_XP);
            find = " has an adventure at";
            break;
        case CollectableTypes::GOLD:
            leader.changeGold(TREASURE_GOLD);
            find = " finds a treasure trove at";
            break;
        case CollectableTypes::LAUREL:
            leader.changeLaurels(1);
            find = " finds a Golden Laurel at";
            break;
        // Mercenaries are the fallback, so a kind not named above also pays 20 crew.
        default:
            leader.changeCrew(MERCENARIES, 0);
            find = " hires some mercenaries at";
            break;
        }
        RunningGame::popup(leader.characterName + find + " " + province->itemName + "!", PopupTypes::NORMAL);
        token->killMe();
    }
    endTurnSoon();
}

// During the arctic frost the dig is refused before anything changes: no province is marked as dug
// and the round is not ended. Otherwise the province is marked at once, before the card is shown.
void GameDataObject::doDig(int provinceId) {
    OverlayPanel* panels = panelHost();
    if (RunningGame::specialEventNumber() == tomeOfSpecialEvents::SPECIAL_EVENT_ARCTIC_FROST) {
        RunningGame::popup("Arctic frosts have made the ground impossible to dig right now.",
                           PopupTypes::NORMAL);
        if (panels && panels->overworldButtonsPanel) panels->overworldButtonsPanel->showButtons(false);
        return;
    }
    destProvinceObj = getIsland(provinceId);
    if (destProvinceObj) destProvinceObj->dugHere = true;
    auto card = std::make_shared<EventRecord>();
    card->eventType = EventTypes::EVENT_DIG;
    card->headingString = "Digging begins!";
    card->mainString = "Your army begins to dig!";
    card->nextFunction = handOffs.bound([this] { endDig(); });
    if (panels) panels->showEventsPanel(card);
}

void GameDataObject::endDig() {
    endCurrentRound();
}
