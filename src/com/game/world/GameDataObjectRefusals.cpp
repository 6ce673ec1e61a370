// The cards that tell the player why a march cannot be made.
#include <memory>
#include <string>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/EventTypes.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

namespace {

// The reason codes for checkOutsideBorders. A value that matches none of them gets the general
// card about lands beyond the borders.
constexpr int REASON_WALK_RAN_OUT = 1;
constexpr int REASON_SURROUNDED = 2;
constexpr int REASON_TOO_FAR = 3;

// The title is set after "the" and takes a plural verb, so it has to be a people or faction, not
// one person's name.
std::string noSiegeText(const std::string& province, const std::string& title) {
    return province +
           " is a stronghold and cannot be conquered in this mission.\n\nSieges will not be possible until "
           "the " +
           title + " gain access to catapult technology further into their campaign.";
}

} // namespace

// Picks one card for the player, the first branch that fits, and hands it to the events panel with
// the step that resumes the turn. A computer leader gets no card and goes back to choosing a
// target.
void GameDataObject::checkOutsideBorders(int reason) {
    if (!actingIsPlayer()) {
        prepareExploreLand(); // a computer leader tries another target
        return;
    }
    // Not null here, since actingIsPlayer() is true only with a current leader. The copy also
    // keeps him alive while the card is made.
    const std::shared_ptr<SailorObject> acting = currentCaptainObject;
    // There may be no destination. The name is then empty and stronghold false, and that flag is
    // what keeps the later branches from reading through a null pointer.
    const SeaObject* dest = destProvinceObj.get();
    const std::string d = dest ? dest->itemName : std::string();
    const std::string t = acting->characterTitle;
    const bool stronghold = dest && dest->isStronghold;
    // False when no quest is set, which leads to the siege texts rather than the weather one.
    const bool siegeTroops = currentQuestObject && currentQuestObject->siegeTroopsAvailable;

    auto card = std::make_shared<EventRecord>();
    card->eventType = EventTypes::EVENT_OUTSIDE_BORDERS;
    card->myCaptainObject = acting;
    // Distance is tested before anything else, so a far stronghold gets this card and not one
    // about sieges.
    if (reason == REASON_TOO_FAR) {
        card->headingString = "Distant lands";
        card->mainString = "Our army cannot move that far in one turn. " + d +
                           " must be reached through one of our neighbouring provinces.";
    } else if (reason == REASON_SURROUNDED && stronghold) {
        // The stronghold cards for this reason carry no leader; the other cards keep the acting
        // one set above.
        card->myCaptainObject = nullptr;
        // With siege troops in the mission a siege is possible in principle, so the card blames
        // the weather instead of denying sieges altogether.
        if (siegeTroops) {
            card->headingString = "Conditions are poor";
            card->mainString =
                "Rain pours down hard. Sleet and hail follow. The wind howls and the ground turns to a "
                "thick bog. There will be no action this day, combat or otherwise.";
        } else {
            card->headingString = "Siege impossible";
            card->mainString = noSiegeText(d, t);
        }
    } else if (reason == REASON_SURROUNDED) {
        card->headingString = "Surrounded by enemies";
        // The ending depends on the owner: a leader cut off from his own province is told to
        // "reach it", while another's province, or an unowned one, is to be claimed for his
        // people.
        card->mainString = d +
                           " is surounded by lands occupied by your enemies. You will need to fight your way "
                           "through if you are to " +
                           (dest && dest->itemOwner == acting->characterNum ? std::string("reach it.")
                                                                            : "claim it for the " + t + ".");
    } else if (reason == REASON_WALK_RAN_OUT && !isColossusQuest && acting->catapults <= 0 && stronghold &&
               acting->checkEnemies(dest->itemOwner)) {
        // Reached only for an enemy stronghold, with no catapult and outside a colossus quest. If
        // one of these fails, the same reason falls through to the general card below.
        card->eventType = EventTypes::EVENT_NO_CATAPULT;
        // The text denying sieges is for campaign missions without siege troops. In other modes
        // the player is told to fetch a catapult, whatever the quest says.
        if (!siegeTroops && RunningGame::gameMode() == GameModes::CAMPAIGN) {
            card->headingString = "Siege impossible";
            card->mainString = noSiegeText(d, t);
        } else {
            card->headingString = "We need a catapult!";
            card->mainString = "There is a mighty stronghold at " + d +
                               ".\n\nYou cannot besiege the castle without a catapult. Return when you have "
                               "proper siege equipment.";
        }
    } else {
        card->headingString = "Outside your borders";
        card->mainString = d +
                           " lies beyond your borders. You must conquer your way through unclaimed or enemy "
                           "lands, or travel through allied lands until you reach this realm.";
    }
    // Closing the card resumes the turn through this step, so it is set before the card is shown.
    card->nextFunction = handOffs.bound([this] { resumeTurnAfterEvent(); });

    if (SailingWorld* map = RunningGame::map()) map->hideMarchingLine();
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel)
        GlobalVars::worldMenu->overlayPanel->showEventsPanel(card);
}
