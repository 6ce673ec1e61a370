/*
 * Runs the life of a parley panel from its arrival on the stage to its tear-down, and words its
 * texts. Arrival starts the build, and from then on a watcher counts the frames in which the board
 * is not fully shown. Each outcome passes through handOver, which gives the host one code; the
 * host then tears the panel down and takes the next step. The texts are read from the state the
 * build has worked out, so they are of use only after the sides are settled.
 */
#include "com/game/panels/ParleyPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"

ParleyPanel::ParleyPanel() {
    setName(NAME);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        // A panel that is taken off the stage and added again is not built twice, and one killed
        // before it arrived is not built at all.
        if (arrived_ || killed_) return;
        arrived_ = true;
        createParleyPanel();
    });
}

ParleyPanel::~ParleyPanel() = default;

OverlayPanel* ParleyPanel::host() {
    const auto& hub = GlobalVars::worldMenu;
    return hub && hub->overlayPanel ? hub->overlayPanel.get() : nullptr;
}

void ParleyPanel::sound(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}

// ---- The watcher ----

void ParleyPanel::checkParleyVisible() {
    if (killed_) return;
    // A build that broke off early leaves parleyImage null, so it counts as not shown and is
    // closed by this watcher too.
    if (parleyImage && parleyImage->visible() && parleyImage->alpha() >= 1) return;
    // Frames with a good board do not clear the count, so bad frames add up over the panel's life;
    // the 300th one acts.
    if (++parleyStuckCounter < STUCK_FRAMES) return;
    parleyStuckCounter = 0;
    handOver(3);
}

// ---- Hand-over and tear-down ----

void ParleyPanel::handOver(int code) {
    if (killed_ || handedOver_) return;
    // Set before the host is called, because the host's tear-down and next step run inside that
    // call; a second code arriving meanwhile is dropped.
    handedOver_ = true;
    // hideParleyPanel empties the host's pointer, which may be the last owner, and the killMe
    // below still needs a living panel.
    auto keep = weak_from_this().lock(); // the host lets go of the panel
    if (OverlayPanel* panels = host()) panels->hideParleyPanel(code);
    // The host tears the panel down for every code; this second run is
    // harmless, and takes a panel down that the host did not hold.
    killMe();
}

void ParleyPanel::killMe() {
    if (killed_) return; // the phase change owns the pause by now
    // Set first, so that anything the steps below set off returns at once from killMe, handOver
    // and the watcher.
    killed_ = true;
    auto keep = weak_from_this().lock();
    removeEventListeners(); // the watcher first
    // Otherwise the half-second timer could come due and offer buttons on a panel already taken
    // down.
    buttonTimer_.cancel();
    deactivateButtons();
    if (OverlayPanel* panels = host()) panels->setAllPanelsVisible(true);
    GlobalVars::gamePaused = false;
    // The pictures converted under SECTION leave the panel before removeAssets deletes the pack of
    // that name.
    removeChildren(0, -1, true);
    removeAssets();
    removeFromParent(true);
}

void ParleyPanel::removeAssets() {
    TexturePack::deleteTexturePack(SECTION);
}

// ---- Texts ----

std::string ParleyPanel::headingFor() const {
    // The order decides: peace hides everything else, and a garrison comes before a siege. When
    // the player attacks a computer's castle, settleStronghold has cleared isGarrison, so the
    // heading there is "Siege".
    if (isFriendly) return "Allied Leader";
    if (isGarrison) return "Enemy Garrison";
    return isSiegeBattle ? "Siege" : "Enemy Leader";
}

std::string ParleyPanel::reputationTextFor() const {
    if (isFriendly) return "We are at peace with this faction.";
    if (beingInvaded)
        return "Army invasion at " + (destination ? destination->itemName : std::string()) + ".";
    return "We are at war with this faction.";
}

// The cases run from narrow to wide and the first match wins, so moving one changes which text
// shows. Until both leaders and the destination are known the text is empty.
std::string ParleyPanel::offerTextFor() const {
    if (!acting || !opponent || !destination) return {};
    const SailorObject& a = *acting;
    const SailorObject& o = *opponent;
    const std::string& province = destination->itemName;
    const int id = destination->idNum;
    const SailorObject* player = RunningGame::game() ? RunningGame::game()->myCaptainObject.get() : nullptr;

    if (isFriendly && beingInvaded)
        return a.characterName + " and the " + a.characterTitle + " requests safe passage through " +
               province +
               " and offers the same through their lands.\n\nDo you agree to an open borders agreement?";
    if (isFriendly)
        return o.characterName + " offers your armies safe passage through " + o.characterTitle +
               " lands if you agree to allow his troops to move through your lands.\n\nDo you agree to an "
               "open borders agreement?";
    // The player's home castle must be tested before the general siege below, which would match it
    // as well.
    if (beingInvaded && isSiegeBattle && player && player->startingIsland == id)
        return province + " is under siege by the " + a.characterTitle +
               "!\n\nWe must defend the castle or face ruin.";
    if (beingInvaded && isSiegeBattle)
        return "Our castle at " + province + " is under siege by the " + a.characterTitle +
               "!\n\nIt is crucial that we defend this key tactical stronghold.";
    if (beingInvaded)
        return "The " + a.characterTitle + " have invaded " + province + "!\n\n" + a.characterName +
               " and his army are preparing for battle. We must do the same.";
    // By now the opponent of an attacked computer castle is its owner, put there by
    // settleStronghold, so his starting island tells whether this is his home.
    if (isSiegeBattle && o.startingIsland == id)
        return "Our army stands before the " + o.characterTitle +
               "'s home stronghold. We have placed the castle under siege.\n\nIf we defeat them today, their "
               "campaign is over.";
    if (isSiegeBattle)
        return "Our army stands before a " + o.characterTitle +
               " castle. We have placed them under siege.\n\nThe men are prepared for a grueling few days ahead.";
    // tollCost must already be worked out here; drawBoard does so just before it has the texts
    // written.
    if (isGarrison)
        return "You have entered lands belonging to the " + o.characterTitle +
               ". The garrison here demands a toll of " + UNumber::toString(tollCost) +
               " gold and demands you leave.\n\nDo you pay the toll and retreat or send the army in to crush the "
               "garrison?";
    return o.characterName + " of the " + o.characterTitle + " has been spotted here at " + province +
           ".\n\nRide out and meet him on the field or withdraw your armies?";
}

// Half the distance from 50, rounded up away from zero: 75 gives 12.5 and so 13, 45 gives 2.5 and
// so -3, and 50 gives 0. Percentages from 0 to 100 therefore stay between -25 and 25.
int ParleyPanel::moraleBoostFor(int percent) {
    if (percent > 50) return UNumber::ceilToInt((percent - 50) * 0.5);
    return -UNumber::ceilToInt((50 - percent) * 0.5);
}

std::string ParleyPanel::moraleSuffixFor(int percent, int boost) {
    // A gain needs its plus sign written out, while a loss brings its own minus from the number.
    // At exactly 50 the boost is 0 and no sign is shown.
    return (percent > 50 ? " [+" : " [") + UNumber::toString(boost) + " MORALE]";
}
