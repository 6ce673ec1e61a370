// The report of an applied battle: the player's won or lost card, or the news line.
#include <memory>
#include <string>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/EventTypes.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/SailingWorld.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/BattleOutcome.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

namespace {

// Tells the outcome of a battle that doBattleOver has already applied to the campaign. A battle
// the player fought by hand ends in a won or lost card on the overlay panel, the others in a line
// of news that schedules the end of the turn itself. What follows a card is stored in its
// nextFunction. A leader beaten at his home is also removed from here, either at once by
// killLeader or later by forceKillLeader, which finds its victim and the victor's name in
// killCaptainObject and forceKilledByName.
constexpr double NEWS_TURN_END = 1000;
constexpr double COLOSSUS_VICTORY_TURN_END = 1000;

std::string nameOf(const std::shared_ptr<SeaObject>& province) {
    return province ? province->itemName : std::string();
}

// The test for a number above 0 keeps a province numbered 0 from matching a leader whose
// startingIsland is 0.
bool isHomeOf(const std::shared_ptr<SeaObject>& province, const SailorObject& leader) {
    return province && province->idNum > 0 && province->idNum == leader.startingIsland;
}

bool isStronghold(const std::shared_ptr<SeaObject>& province) {
    return province && province->isStronghold;
}

void show(const std::shared_ptr<EventRecord>& card) {
    if (GlobalVars::worldMenu && GlobalVars::worldMenu->overlayPanel)
        GlobalVars::worldMenu->overlayPanel->showEventsPanel(card);
}

} // namespace

// The loser decides the card: beaten at his own home, a leader or monster elsewhere, or a
// garrison. Within the last two, the stronghold under invasion must be tested before the
// stronghold alone, or a successful defence would be told as a conquest.
void GameDataObject::showBattleWonCard(const BattleOutcome& o) {
    SailorObject& winner = *o.winner;
    SailorObject& loser = *o.loser;
    const std::string P = nameOf(o.province);
    const std::string& WN = winner.characterName;
    const std::string& WT = winner.characterTitle;
    const std::string& LN = loser.characterName;
    const std::string& LT = loser.characterTitle;

    // The colossus quest shows no card. The loser falls at once, and since there is no card to
    // carry on from, the end of the turn is scheduled here.
    if (isColossusQuest) {
        playerActed = true;
        // Both fields must be set before forceKillLeader runs, because it takes no arguments and
        // reads them instead.
        killCaptainObject = o.loser;
        forceKilledByName = WN;
        forceKillLeader();
        handOffs.after(COLOSSUS_VICTORY_TURN_END, [this] { endCurrentRound(); });
        return;
    }

    auto card = std::make_shared<EventRecord>();
    card->eventType = EventTypes::EVENT_WIN_BATTLE;
    card->myCaptainObject = o.winner;
    card->enemyCaptainObject = o.loser;
    // This heading survives only when the loser's home fell; the other two branches replace it
    // with the margin of victory.
    card->headingString = "Stronghold captured!";
    const std::string heading =
        "A " + tomeOfKnowledge::wordAt(tomeOfKnowledge::victoryMarginsArray, o.margin) + " victory.";
    const bool stronghold = isStronghold(o.province);

    if (isHomeOf(o.province, loser)) {
        card->mainString = "You have successfully captured the " + LT + "'s home stronghold at " + P +
                           "! They have been defeated and will take no further part in this crusade.";
        card->wasSiege = true;
        killCaptainObject = o.loser;
        forceKilledByName = WN;
        // The kill waits for the card's follow-up, so killCaptainObject and forceKilledByName must
        // keep their values until then. No end of round is bound beside it.
        card->nextFunction = handOffs.bound([this] { forceKillLeader(); });
    } else if (!loser.isGarrisonCommander()) {
        card->headingString = heading;
        if (loser.isMonster) {
            card->mainString =
                "In a tale the bards shall sing of for long years, you have defeated the mighty " + LN +
                " at " + P +
                "! All Kessary looks upon you with newfound reverence, and your enemies take note "
                "at your growing power.";
            specialEventTurnsRemaining = 0;
        } else if (stronghold && playerBeingInvaded) {
            card->mainString =
                "You defended the stronghold at " + P + " from the beseiging forces of the " + LT + ".";
            // The beaten besieger loses his siege engines. exploreLand lets a computer leader
            // single out enemy homes only with at least one catapult, so he must first get
            // another.
            loser.catapults = 0;
        } else if (stronghold) {
            card->mainString =
                "You have besieged and taken control of the " + LT + " stronghold at " + P + "!";
        } else if (playerBeingInvaded) {
            card->mainString = "You have repelled the " + LT + " at " + P +
                               " and successfully defended the province! " + LN +
                               " flees to his home stronghold.";
        } else {
            card->mainString =
                "You have defeated " + LN + " at " + P + " and captured the province for the " + WT + ".";
        }
        // Under permadeath a beaten leader falls wherever he lost, so his card leads to the kill
        // instead of the end of the round. A monster is exempt and takes the ordinary end.
        if (permadeath && !loser.isMonster) {
            killCaptainObject = o.loser;
            forceKilledByName = WN;
            card->nextFunction = handOffs.bound([this] { forceKillLeader(); });
        } else {
            card->nextFunction = handOffs.bound([this] { forceEndCurrentRound(); });
        }
    } else {
        card->headingString = heading;
        if (stronghold && playerBeingInvaded)
            card->mainString =
                "You defended the stronghold at " + P + " from the beseiging forces of " + LT + ".";
        else if (stronghold)
            card->mainString =
                "You have besieged and taken control of the " + LT + " stronghold at " + P + "!";
        else if (playerBeingInvaded)
            card->mainString =
                "Your garrison has successfully defended " + P + " from the invading forces of " + LT + ".";
        else
            card->mainString =
                "You have defeated a garrison from the " + LT + " and captured the province of " + P + ".";
        // A garrison has no leader to remove, so even under permadeath this card just ends the
        // round.
        card->nextFunction = handOffs.bound([this] { forceEndCurrentRound(); });
    }
    show(card);
}

// The loser here is the player's side, which may be his leader or one of his garrisons; the
// garrison tests below keep the two apart, since only a leader flees home.
void GameDataObject::showBattleLostCard(const BattleOutcome& o) {
    SailorObject& winner = *o.winner;
    SailorObject& loser = *o.loser;
    const std::string P = nameOf(o.province);
    const std::string& WN = winner.characterName;
    const std::string& WT = winner.characterTitle;
    // The refuge is named from the loser's startingIsland, not from the battle's province.
    const std::string H = tomeOfKnowledge::wordAt(tomeOfKnowledge::landArray, loser.startingIsland);

    // A loss in the colossus quest goes straight to doQuestComplete without a card. Without a
    // myCaptainObject the colossus name is left blank.
    if (isColossusQuest) {
        const std::string colossus = myCaptainObject ? myCaptainObject->colossusName : std::string();
        doQuestComplete("The " + colossus + " has been VANQUISHED!", false);
        return;
    }

    auto card = std::make_shared<EventRecord>();
    card->eventType = EventTypes::EVENT_LOSE_BATTLE;
    card->myCaptainObject = o.loser;
    card->enemyCaptainObject = o.winner;
    card->headingString = "Stronghold lost!";

    // Only a leader beaten in person at the player's home is thrown from power. A garrison that
    // falls there takes the other branch and is told as a lost province.
    if (myCaptainObject && isHomeOf(o.province, *myCaptainObject) && !loser.isGarrisonCommander()) {
        card->mainString = "You have lost your home stronghold at " + std::string(" ") + P + " to the " + WT +
                           ".\n\nYou have been defeated and thrown from power.";
        card->playerDefeated = true; // closing the card ends the mission; nothing follows it
        // The leader is removed before the card is shown, unlike on the won card, where the kill
        // is the card's follow-up.
        killLeader(o.loser, WN);
    } else {
        // The margin that picks a victory word directly is mirrored for a defeat: a margin of 7
        // asks for word 7 among the victories but word 3 among the defeats.
        card->headingString =
            "A " + tomeOfKnowledge::wordAt(tomeOfKnowledge::defeatMarginsArray, 10 - o.margin) + " defeat.";
        card->nextFunction = handOffs.bound([this] { forceEndCurrentRound(); });
        // A garrison that won at its home must be tested before any other winning garrison, or a
        // failed siege would read as a defeat in open country.
        if (winner.isGarrisonCommander() && isHomeOf(o.province, winner))
            card->mainString = "The " + WT + " stronghold repels your siege at " + P +
                               ". You flee to your home stronghold at " + H + ".";
        else if (winner.isGarrisonCommander())
            card->mainString = "You were defeated at " + P + " by a " + WT +
                               " garrison. What is left of your decimated forces retreat home to " + H + ".";
        else if (loser.isGarrisonCommander() && isStronghold(o.province))
            card->mainString = "Your stronghold at " + P + "fell to the " + WT + ".\n\nThe province is lost.";
        else if (loser.isGarrisonCommander())
            card->mainString =
                "Your garrison at " + P + " was vanquished by the " + WT + ".\n\nThe province is lost.";
        else if (winner.isMonster)
            card->mainString = WN +
                               " decimated your forces and left you scrambling for your life. You flee the "
                               "area and pray to " +
                               loser.deityString + " that the wandering monster leaves soon.";
        else
            card->mainString = "You were defeated at " + P + " by " + WN + " and the " + WT +
                               ". Your army is forced to retreat home to " + H + ".";
        // The map was rebuilt for the battle: a monster that won walks it again.
        if (winner.isMonster && !wanderingMonsterOnMap()) createWanderingMonster(winner.monsterType);
    }
    show(card);
}

// The fall of the loser's home is tested first, because it alone removes a leader and returns
// before a turn end is scheduled. The later cases differ only in their text.
void GameDataObject::reportBattleNews(const BattleOutcome& o) {
    SailorObject& winner = *o.winner;
    SailorObject& loser = *o.loser;
    const std::string P = nameOf(o.province);
    const std::string& WN = winner.characterName;
    const std::string& WT = winner.characterTitle;
    const std::string& LN = loser.characterName;
    const std::string& LT = loser.characterTitle;

    if (isHomeOf(o.province, loser)) {
        roundNewsText = "The " + LT + " have lost their home stronghold at " + std::string(" ") + P +
                        " to the " + WT + "!\n\nThey are thrown from power.";
        killLeader(o.loser, WN); // the end of the turn comes with the fall
        // isHomeOf has already shown that o.province is not null, so only the map needs a test
        // before the icon is played.
        if (SailingWorld* map = RunningGame::map())
            map->playIconAnim("rebel", o.province->xpos, o.province->ypos);
        return;
    }
    // This comes before the garrison test, so a home held by its garrison is reported as a broken
    // siege too.
    if (isHomeOf(o.province, winner))
        roundNewsText = "The " + WT + " stronghold at " + P + " defeats the " + LT + " siege!";
    else if (winner.isGarrisonCommander())
        roundNewsText = "A " + WT + " garrison repels " + LN + "'s army at " + P + ".";
    else if (loser.isGarrisonCommander())
        roundNewsText = WN + "'s army takes " + P + " by force.";
    else
        roundNewsText = WN + " defeats " + LN + " at " + P + ".";
    // No card will carry the game on, so the turn end is scheduled here. Its delay of 1000
    // outlasts the 500 after which doBattleOver's hand-off clears battleInProgress; a shorter one
    // could meet the battle lock.
    handOffs.after(NEWS_TURN_END, [this] { endCurrentRound(); });
}
