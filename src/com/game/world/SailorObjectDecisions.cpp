// What a computer leader buys for its army, and its siege engines.
#include <algorithm>

#include "com/game/misc/GameModes.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"

namespace {

// A bought catapult adds nothing to currentCrew, so the army cap alone does not bound the buying;
// this count does.
constexpr int MOST_BATCHES = 9;
constexpr int COLOSSUS_FROM_DAY = 5; // a colossus may be bought after this day

// The kind of a batch from a draw of 1 to 13: light weighs 4, ranged 4, heavy 3, cavalry 2.
int batchKind(int draw) {
    // The limits are running sums of the weights: 4, then 8, then 11, with cavalry taking 12 and
    // 13. Changing one weight moves the later limits and the top of the draw in buyCrew.
    if (draw <= 4) return CharacterTypes::LIGHT_TROOP;
    if (draw <= 8) return CharacterTypes::RANGED_TROOP;
    if (draw <= 11) return CharacterTypes::HEAVY_TROOP;
    return CharacterTypes::CAVALRY_TROOP;
}

// No running game or no current quest reads as false, which turns off the purchases that depend on
// a mission flag.
bool missionFlag(bool QuestObject::*flag) {
    const GameDataObject* g = RunningGame::game();
    return g && g->currentQuestObject && (*g->currentQuestObject).*flag;
}

} // namespace

void SailorObject::buyCrew(int goldValue) {
    (void)goldValue; // the budget the brain draws; purchases are bounded by the batches, the cap and the gold
    // The loop tests currentCrew, which is only as fresh as the last recount; changeCrew recounts
    // again after each batch of troops.
    countCrew(true);
    const SaveGameObject& saved = RunningGame::saved();
    const int day = RunningGame::gameOrFresh().currentDay;
    for (int batch = 0; batch < MOST_BATCHES && currentCrew < maxCrew; ++batch) {
        int size = snippets::randomBetween(1, 5);
        int kind = batchKind(snippets::randomBetween(1, 13));
        if (missionFlag(&QuestObject::evilCavalryTroopsAvailable) && snippets::randomBetween(1, 10) > 8)
            kind = CharacterTypes::CAVALRY_TROOP;
        if (catapults < catapultsMax && snippets::randomBetween(1, 10) == 10 &&
            missionFlag(&QuestObject::evilSiegeTroopsAvailable)) {
            kind = CharacterTypes::CATAPULT;
            size = 1;
        }
        // Tested last, so a colossus replaces a catapult or cavalry chosen above. The size drops
        // to 1 because an army holds at most one.
        if (day > COLOSSUS_FROM_DAY && troopsColossus <= 0 && snippets::randomBetween(1, 8) == 8 &&
            missionFlag(&QuestObject::colossusTroopsAvailable)) {
            kind = CharacterTypes::COLOSSUS_TROOP;
            size = 1;
        }

        int cost = tomeOfCharacters::getTroopStats(kind, "cost").value_or(0) * size;
        // On draws of 9 or 10 the batch costs a quarter, rounded up: 50 becomes 12.5 and then 13.
        // Dividing by 4.0 keeps the fraction.
        if (saved.gameDifficulty > 0 && snippets::randomBetween(1, 10) > 8)
            cost = UNumber::ceilToInt(cost / 4.0);
        // Must precede changeGold, which stops at 0 without reporting a shortfall, so the batch
        // would otherwise be delivered for whatever gold was left.
        if (gold < cost) break;
        changeGold(-cost);

        if (kind == CharacterTypes::CATAPULT) {
            if (catapults <= 0 && !preparedCatapult)
                RunningGame::popup("The " + characterTitle + " builds a catapult for an upcoming siege!",
                                   PopupTypes::LAUREL);
            preparedCatapult = true;
            addCatapult();
        } else {
            changeCrew(size, kind);
            if (kind == CharacterTypes::COLOSSUS_TROOP)
                RunningGame::popup("The " + characterTitle + " has summoned the " + colossusName + "!",
                                   PopupTypes::LAUREL);
        }

        if (snippets::randomBetween(1, 20) == 20 && (saved.gameMode == GameModes::CONQUER_THE_REALM ||
                                                     missionFlag(&QuestObject::siegeTroopsAvailable)))
            addCatapult();
    }
}

// More than a query: in those early missions the call also sets catapults to 0. Mission 6 of
// chapter 1 passes, as does any mission of another chapter.
bool SailorObject::allowSiege() {
    const SaveGameObject& saved = RunningGame::saved();
    if (saved.gameMode == GameModes::CAMPAIGN && saved.currentChapter == 1 && saved.currentMission <= 5) {
        catapults = 0;
        return false;
    }
    return true;
}

void SailorObject::addCatapult() {
    if (!allowSiege()) return;
    catapults = std::min(catapults + 1, catapultsMax);
}
