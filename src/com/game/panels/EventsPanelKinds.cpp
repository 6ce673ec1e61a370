// The event card's own kinds: a special event and the map's collectables.
#include "com/game/GlobalVars.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/Clip.h"

namespace {
// The two fixed halves of the laurel card's story; fillLaurel sets the sentence with the current
// count between them.
const std::string LAUREL_PRIZE =
    "Golden Laurels were once the rarest prize of the arena, given only to the greatest gladiators of old.";
const std::string LAUREL_WIZARD = "With these tokens you may summon the help of a powerful wizard. He "
                                  "will lend his magic to your crusade, and asks only your Golden Laurels "
                                  "in return.";
} // namespace

// Only shows what eventObject already carries and changes neither gold, crew nor laurels, unlike
// the three collectables below.
void EventsPanel::fillSpecial() {
    sound("ButtonSpecial3");
    const GameDataObject* game = RunningGame::game();
    // Without a game the condition is false, so the general announcement is the fallback.
    if (GlobalVars::voiceOn)
        sound(game && game->wanderingMonsterOnMap() ? "AWanderingMonsterHasAppeared"
                                                    : "ASpecialEventHasOccured");
    eventsPanelMC->setText("headingText", "Special Event : " + eventObject->headingString);
    eventsPanelMC->setText("mainText", eventObject->mainString);
    eventsPanelMC->setText("eventText", eventObject->eventEffect);
}

// The sum is rolled once and then used for the story, the result strip and the payment, so the
// three agree. Calling this again would roll and pay again.
void EventsPanel::fillTreasure() {
    sound("GemsChest_Open");
    const int gold = snippets::randomBetween(TREASURE_MIN, TREASURE_MAX);
    eventsPanelMC->setText("headingText", "You have found a treasure trove!");
    eventsPanelMC->setText("mainText", tomeOfKnowledge::getTreasureTrove(eventObject->provinceNum,
                                                                         eventObject->provinceName, gold));
    eventsPanelMC->setText("resultText", " You have gained " + UNumber::toString(gold) + " gold pieces!");
    // The payment comes last and needs a leader; without one the card is still filled in but no
    // gold changes hands.
    if (SailorObject* leader = player()) leader->changeGold(gold);
}

void EventsPanel::fillMercenaries() {
    sound("collectableTaken");
    sound("squadCheer");
    // One roll serves the texts and the recruitment alike, as with the treasure.
    const int count = snippets::randomBetween(MERCENARIES_MIN, MERCENARIES_MAX);
    eventsPanelMC->setText("headingText", "Mercenaries at " + eventObject->provinceName + ".");
    eventsPanelMC->setText("mainText", tomeOfKnowledge::getMercenaries(eventObject->provinceNum,
                                                                       eventObject->provinceName, count));
    eventsPanelMC->setText("resultText", UNumber::toString(count) + " soldiers are recruited to the army!");
    if (SailorObject* leader = player()) leader->changeCrew(count, 0);
}

// Gives the laurel first and writes the card afterwards, because the text quotes the leader's new
// total.
void EventsPanel::fillLaurel() {
    sound("collectableTaken");
    sound("spellHeal");
    SailorObject* leader = player();
    if (leader) leader->changeLaurels(1, false);
    // Read after changeLaurels, so the laurel just found is included. With no leader the card
    // speaks of 1.
    const int count = leader ? leader->laurels : 1;
    eventsPanelMC->setText("headingText", "A Golden Laurel was found at " + eventObject->provinceName + ".");
    // The plural follows the count: 1 gives "1 Golden Laurel", 3 gives "3 Golden Laurels".
    eventsPanelMC->setText("mainText", LAUREL_PRIZE + "\n\nYou now have " + UNumber::toString(count) +
                                           " Golden Laurel" + (count == 1 ? "" : "s") + ". " + LAUREL_WIZARD);
    const auto& wizards = tomeOfKnowledge::wizardNames;
    const int alignment = leader ? leader->alignmentNum : 0;
    // The range is tested while the number is still signed; a negative value cast to size_t would
    // become a huge index. An alignment outside the list, such as -1, leaves the name empty, and
    // the sentence is shown without it.
    const std::string wizard = alignment >= 0 && alignment < static_cast<int>(wizards.size())
                                   ? wizards[static_cast<std::size_t>(alignment)]
                                   : std::string();
    eventsPanelMC->setText("resultText", "You can now call upon " + wizard + " to aid in your crusade.");
}
