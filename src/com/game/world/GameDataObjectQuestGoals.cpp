// The mission's checks, one by one in their judging order.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "com/game/misc/GameModes.h"
#include "com/game/misc/MonsterTypes.h"
#include "com/game/misc/QuestGoalTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"

namespace {

using Decision = std::optional<std::pair<std::string, bool>>;

// Judges one mission goal per call for the player's leader. checkQuestComplete in the quest end
// code tries the goal numbers in order and stops at the first answer: nullopt means this goal
// settles nothing yet, while a pair carries the message and whether the player won. An answer with
// an empty message also stops the search, but doPreCheckQuestComplete then lets play go on. Goals
// read the mission record, the leaders and the result flags left by earlier battles.
constexpr int WIZARD_GOOD = 1;
constexpr int WIZARD_NEUTRAL = 2;
// A required rank of 9 is still a goal; 10 or more means the mission asks for no tournament.
constexpr int TOURNAMENT_OFF = 10;

Decision decided(std::string message, bool success) {
    return std::make_pair(std::move(message), success);
}

// A mission without a record has no objectives.
const QuestObject& noObjectives() {
    // Built once and kept, so the reference handed out stays valid. The rank needs setting because
    // this goal is switched off by a high number, whereas the numeric goals below are switched off
    // by zero.
    static const QuestObject none = [] {
        QuestObject q;
        q.tournamentRankRequired = TOURNAMENT_OFF;
        return q;
    }();
    return none;
}

std::string firstWord(const std::string& text) {
    // Without a space, find returns npos and the whole text comes back; "Red Fox" gives "Red".
    return text.substr(0, text.find(' '));
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

std::optional<std::pair<std::string, bool>> GameDataObject::checkQuestGoal(int goalType) {
    // With no player's leader nothing can be judged, so each goal stays open.
    if (!myCaptainObject) return std::nullopt;
    SailorObject& player = *myCaptainObject;
    const QuestObject& q = currentQuestObject ? *currentQuestObject : noObjectives();
    const std::string title = player.characterTitle;

    switch (goalType) {
    case QuestGoalTypes::GOAL_REALM_CONQUERED: {
        if (RunningGame::gameMode() != GameModes::CONQUER_THE_REALM) return std::nullopt;
        const bool enemyAlive = std::any_of(captainsArray.begin(), captainsArray.end(), [&](const auto& l) {
            return l && l.get() != &player && l->isAlive && player.checkEnemies(l->characterNum);
        });
        // Tested before the player's own fall, so if both sides are gone this reports a win;
        // doQuestComplete turns that into a failure for a destroy-all conquest.
        if (!enemyAlive) return decided("The last enemy leader has fallen!", true);
        if (!player.isAlive) return decided("Your faction has fallen!", false);
        // The empty message ends the search without ending the game, so no later mission goal is
        // judged in a conquest.
        return decided("", false); // the realm's other ends come from the council or the crystal ball
    }
    case QuestGoalTypes::GOAL_LEADER_FALLEN:
        if (player.isAlive) return std::nullopt;
        return decided(isColossusQuest ? "The " + player.colossusName + " has been vanquished."
                                       : "The " + title + " have been vanquished.",
                       false);
    case QuestGoalTypes::GOAL_TURN_LIMIT:
        if (q.turnLimit <= 0) return std::nullopt;
        // With a limit of 10, day 10 can still be played and the mission fails on day 11. Where
        // holding out is the aim, day 10 itself brings success.
        if (currentDay > q.turnLimit && !q.turnLimitIsGood)
            return decided("You ran out of time to complete this mission.", false);
        if (currentDay >= q.turnLimit && q.turnLimitIsGood) return decided(q.missionCompleteText, true);
        return std::nullopt;
    case QuestGoalTypes::GOAL_KILL_MONSTER: {
        // Stays open until the fight has taken place; after that either result ends the mission.
        if (q.killWanderingMonster <= 0 || !wanderingMonsterFought) return std::nullopt;
        // The only monster a mission asks for.
        const std::string name =
            tomeOfKnowledge::wordAt(tomeOfKnowledge::monsterNamesArray, MonsterTypes::SHITZURANTULA);
        if (wanderingMonsterKilled) return decided("You were victorious over the " + name + "! ", true);
        return decided("You were defeated by the " + name + "! ", false);
    }
    case QuestGoalTypes::GOAL_SPECIAL_BATTLE:
        if (!q.specialBattle) return std::nullopt;
        // Failure is looked at first, so it prevails if both flags are set.
        if (specialBattleFailed) return decided("Your special force was defeated in battle!", false);
        if (specialBattleSucceeded) return decided("Your special force was victorious in battle!", true);
        return std::nullopt;
    case QuestGoalTypes::GOAL_TOURNAMENT_RANK:
        if (q.tournamentRankRequired >= TOURNAMENT_OFF || !tournamentComplete) return std::nullopt;
        // A lower rank is better: with 3 required, places 1 to 3 succeed and place 4 fails.
        if (myTournamentRank <= q.tournamentRankRequired)
            return decided("You were successful in the tournament!", true);
        return decided("Your performance in the tournament was disappointing.", false);
    case QuestGoalTypes::GOAL_WIZARD_BATTLE: {
        // Needs both flags, while GOAL_SUMMON_WIZARD needs the summoning without the battle, so a
        // mission is judged by one of the two and never by both. Any result text other than the
        // two below leaves the goal open.
        if (!q.mustSummonWizard || !q.mustWinWizardBattle) return std::nullopt;
        const std::string wizard = tomeOfKnowledge::wordAt(tomeOfKnowledge::wizardNames, WIZARD_NEUTRAL);
        if (wizardBattleResult == "success")
            return decided(wizard + " aided you in a victorious battle!", true);
        if (wizardBattleResult == "failure")
            return decided(wizard + " aided you, but you lost the battle!", false);
        return std::nullopt;
    }
    case QuestGoalTypes::GOAL_SUMMON_WIZARD:
        if (!q.mustSummonWizard || q.mustWinWizardBattle || !firstMetWizard) return std::nullopt;
        return decided("You summoned the aid of " +
                           firstWord(tomeOfKnowledge::wordAt(tomeOfKnowledge::wizardNames, WIZARD_GOOD)) +
                           " the Sorcerer!",
                       true);
    case QuestGoalTypes::GOAL_LIMIT_ENEMY_PROVINCES: {
        const auto& limit = q.stopEnemyControllingProvinces;
        // The first entry is a leader's number and the second the most provinces he may hold: with
        // 4 and 6, the mission fails when leader 4 holds a seventh. Fewer than two entries means
        // no such goal, and a dead leader is passed over. This goal can only fail, never succeed.
        if (limit.size() < 2) return std::nullopt;
        for (const auto& l : captainsArray) {
            if (!l || l.get() == &player || !l->isAlive || l->characterNum != limit[0]) continue;
            if (static_cast<int>(l->islandsOwnedArray.size()) > limit[1])
                return decided("The " + l->characterTitle + " have conquered too many provinces!", false);
        }
        return std::nullopt;
    }
    case QuestGoalTypes::GOAL_INCOME:
        if (q.treasuryGoldPerTurnNeeded <= 0 || player.currentIncome < q.treasuryGoldPerTurnNeeded)
            return std::nullopt;
        return decided(
            std::to_string(q.treasuryGoldPerTurnNeeded) + " gold per month flows into the treasury!", true);
    case QuestGoalTypes::GOAL_ARTEFACT:
        if (!q.artefactFound) return std::nullopt;
        return decided("The artefact was discovered!", true);
    case QuestGoalTypes::GOAL_EARN_GOLD:
        // Compares the gold held now, so gold already spent does not count towards the goal.
        if (q.earnGold <= 0 || player.gold < q.earnGold) return std::nullopt;
        return decided(std::to_string(q.earnGold) + " gold pieces raised for the treasury!", true);
    case QuestGoalTypes::GOAL_CONTROL_PROVINCES: {
        const int owned = static_cast<int>(player.islandsOwnedArray.size());
        // When provinces must also be improved, both counts have to reach the goal: with 5
        // required, owning 7 of which 4 are improved leaves it open. The message names the count
        // reached, not the goal.
        if (q.provincesToControl <= 0 || owned < q.provincesToControl) return std::nullopt;
        if (!q.mustImprove)
            return decided("The " + title + " controls " + std::to_string(owned) + " provinces!", true);
        const int improved = static_cast<int>(
            std::count_if(player.islandsOwnedArray.begin(), player.islandsOwnedArray.end(), [this](int id) {
                const auto p = getIsland(id);
                return p && p->improved;
            }));
        if (improved < q.provincesToControl) return std::nullopt;
        return decided("The " + title + " controls " + std::to_string(improved) + " improved provinces!",
                       true);
    }
    case QuestGoalTypes::GOAL_KILL_LEADERS:
        // An empty list has to be turned away here, because the loop would find nothing missing
        // and declare a victory. The same holds for the provinces to conquer below.
        if (q.leadersMustKill.empty()) return std::nullopt;
        for (int n : q.leadersMustKill)
            if (!player.checkVanquishedLeader(n, true)) return std::nullopt;
        return decided(isColossusQuest ? "All enemy colossi have been vanquished!"
                                       : "Enemy leaders have been vanquished!",
                       true);
    case QuestGoalTypes::GOAL_CONQUER_PROVINCES:
        if (q.provincesToConquer.empty()) return std::nullopt;
        for (int id : q.provincesToConquer) {
            if (!player.checkOwnsIsland(id, true)) return std::nullopt;
            const auto p = getIsland(id);
            // A province that cannot be found counts as not improved, so the goal stays open.
            if (q.mustImprove && !(p && p->improved)) return std::nullopt;
        }
        return decided("The " + title + " has seized crucial provinces!", true);
    case QuestGoalTypes::GOAL_RAISE_ARMY:
        if (q.raiseTotalTroops <= 0 || player.currentCrew < q.raiseTotalTroops) return std::nullopt;
        return decided("The " + title + " has raised an army of " + std::to_string(q.raiseTotalTroops) +
                           " troops!",
                       true);
    case QuestGoalTypes::GOAL_RAISE_TROOPS: {
        // Each pair is the number asked for and the number the leader has. Kinds with a goal of 0
        // or less are skipped and the rest must all be met: with 50 light and 20 cavalry asked
        // for, 80 light and 19 cavalry is not enough.
        const std::pair<int, int> kinds[] = {{q.raiseLightTroops, player.troopsLight},
                                             {q.raiseHeavyTroops, player.troopsHeavy},
                                             {q.raiseRangedTroops, player.troopsRanged},
                                             {q.raiseCavalryTroops, player.troopsCavalry},
                                             {q.raiseColossusTroops, player.troopsColossus}};
        bool anyGoal = false;
        for (const auto& [goal, count] : kinds) {
            if (goal <= 0) continue;
            anyGoal = true;
            if (count < goal) return std::nullopt;
        }
        // Without this test a mission that asks for no troops would pass the loop untouched and be
        // won at once.
        if (!anyGoal) return std::nullopt;
        return decided("The " + title + " has activated their campaign army! ", true);
    }
    case QuestGoalTypes::GOAL_HOLD_PROVINCES:
        for (const auto& l : captainsArray) {
            // Only leaders at war with the player matter, so a listed province held by a friend or
            // by nobody is not lost. One in enemy hands is enough to fail, and an empty list never
            // does.
            if (!l || l.get() == &player || !player.checkEnemies(l->characterNum)) continue;
            for (int id : q.provincesToHold)
                if (contains(l->islandsOwnedArray, id))
                    return decided("Crucial provinces have been lost to the enemy!", false);
        }
        return std::nullopt;
    // A number without a case counts as undecided, so the caller's loop simply moves on to the
    // next goal.
    default:
        return std::nullopt;
    }
}
