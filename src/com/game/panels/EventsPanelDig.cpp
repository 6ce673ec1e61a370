// The event card's dig: rolls the find, pays it and writes what the card shows.
#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameModes.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfSpecialEvents.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/DigTable.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {
// One of two narrator lines; which one is a matter of looks only.
std::string narratorLine(const std::string& stem) {
    // The stem gets a 1 or a 2 on its end, so "TheDigWasASuccess" is played as
    // "TheDigWasASuccess1" or "TheDigWasASuccess2". A new stem needs a sound under both names.
    return stem + UNumber::toString(snippets::randomBetween(1, 2, RandomStreams::cosmetic()));
}
} // namespace

// Gathers the facts of the dig into one DigSite, has DigTable roll on it and turn the roll into an
// outcome, and hands that to applyDig. With no game or no leader nothing is rolled and the card
// stays as it was. eventObject must already be set.
void EventsPanel::setupDig() {
    GameDataObject* game = RunningGame::game();
    SailorObject* leader = player();
    if (!game || !leader) return;
    // The crew and the isAlone flag come from the current captain when there is one, otherwise
    // from the player's leader. The island and the archaeology bonus are read from the leader in
    // both cases.
    const SailorObject& acting = game->currentCaptainObject ? *game->currentCaptainObject : *leader;

    DigSite site;
    if (const auto& province = leader->currentIsland) {
        site.provinceId = province->idNum;
        site.provinceName = province->itemName;
        if (SailingWorld* map = RunningGame::map())
            map->redrawIsland(province->idNum, province->provinceColor);
    }
    sound("armoury");
    sound("armour2");
    site.archaeologyBonus = UNumber::toInt(leader->getSpellHitChance(tomeOfSpells::ARCHAEOLOGY));
    site.stormInForce =
        RunningGame::specialEventNumber() == tomeOfSpecialEvents::SPECIAL_EVENT_HUNDRED_YEAR_STORM;
    site.isAlone = acting.isAlone;
    site.army = acting.currentCrew;
    site.campaign = RunningGame::gameMode() == GameModes::CAMPAIGN;
    site.chapter = game->currentChapter;
    site.mission = game->currentMission;
    if (game->currentQuestObject) site.artefactLocation = game->currentQuestObject->artefactLocation;

    // The site must be complete by here, because both the roll and the reading of the roll depend
    // on it.
    const int roll = DigTable::roll(site);
    // Set before applyDig, which changes the strip only for a laurel, a large find or a failure;
    // in the remaining case this plain frame is what the card keeps.
    eventObject->pFrame = STRIP_PLAIN;
    applyDig(DigTable::outcomeFor(roll, site));
}

// Copies the outcome's texts to the record, then takes at most one of three branches: laurel,
// large find, failure. The laurel is tested first, so an outcome holding both a laurel and gold
// pays the laurel alone.
void EventsPanel::applyDig(const DigOutcome& outcome) {
    GameDataObject* game = RunningGame::game();
    SailorObject* acting = game && game->currentCaptainObject ? game->currentCaptainObject.get() : player();
    EventRecord& record = *eventObject;
    record.eFrame = outcome.icon;
    record.headingString = outcome.heading;
    record.mainString = outcome.mainText;
    record.resultString = outcome.result;
    for (const auto& key : outcome.sounds)
        sound(key);
    if (outcome.artefactFound) {
        if (game && game->currentQuestObject) game->currentQuestObject->artefactFound = true;
        xpGained = ARTEFACT_XP;
        xpText = "Found artefact";
    }

    if (outcome.laurel) {
        laurelGained = true;
        xpGained = LAUREL_DIG_XP;
        xpText = "Gold Laurel discovered.";
        record.pFrame = STRIP_SUCCESS;
        if (acting) acting->changeLaurels(1, false);
    } else if (outcome.gold > SMALL_GOLD) {
        sound("ButtonSpecial5");
        if (GlobalVars::voiceOn) sound(narratorLine("TheDigWasASuccess"));
        // The cast makes the division fractional, so that the ceiling turns a remainder into one
        // more point instead of losing it.
        xpGained = UNumber::ceilToInt(outcome.gold / static_cast<double>(GOLD_XP_DIVISOR));
        xpText = "Gold excavated.";
        record.pFrame = STRIP_SUCCESS;
        if (acting) acting->changeGold(outcome.gold);
    } else if (!outcome.artefactSearch) {
        // Reached with gold at or below SMALL_GOLD and no artefact search. A search without a
        // large find enters none of the three branches, so it gets neither the failure sounds nor
        // the failure strip.
        sound("ButtonSpecial2");
        if (GlobalVars::voiceOn) sound(narratorLine("TheDigWasAFailure"));
        record.pFrame = STRIP_FAILURE;
        // A small find is still paid although the card shows a failure; it adds no experience.
        if (outcome.gold > 0 && acting) acting->changeGold(outcome.gold);
        if (outcome.dead > 0 && acting) {
            // The strip names the soldiers who really fell: a small army
            // cannot lose more than it has.
            const int before = acting->currentCrew;
            acting->changeCrew(-outcome.dead, 0);
            // The loss is measured as crew before minus crew after, so the first reading must
            // precede changeCrew. With 5 dead rolled against an army of 3 that ends at 0, the
            // strip is given 3. It replaces the result text copied from the outcome above.
            record.resultString = DigTable::deathStrip(outcome, before - acting->currentCrew);
            sound("deathA_1");
        }
    }
}
