#pragma once

// The mission checks of the goal test; each value is the check's place in the
// judging order, and the first check that decides ends the judging.
class QuestGoalTypes {
public:
    QuestGoalTypes() = delete;
    static constexpr int GOAL_REALM_CONQUERED = 1;
    static constexpr int GOAL_LEADER_FALLEN = 2;
    static constexpr int GOAL_TURN_LIMIT = 3;
    static constexpr int GOAL_KILL_MONSTER = 4;
    static constexpr int GOAL_SPECIAL_BATTLE = 5;
    static constexpr int GOAL_TOURNAMENT_RANK = 6;
    static constexpr int GOAL_WIZARD_BATTLE = 7;
    static constexpr int GOAL_SUMMON_WIZARD = 8;
    static constexpr int GOAL_LIMIT_ENEMY_PROVINCES = 9;
    static constexpr int GOAL_INCOME = 10;
    static constexpr int GOAL_ARTEFACT = 11;
    static constexpr int GOAL_EARN_GOLD = 12;
    static constexpr int GOAL_CONTROL_PROVINCES = 13;
    static constexpr int GOAL_KILL_LEADERS = 14;
    static constexpr int GOAL_CONQUER_PROVINCES = 15;
    static constexpr int GOAL_RAISE_ARMY = 16;
    static constexpr int GOAL_RAISE_TROOPS = 17;
    static constexpr int GOAL_HOLD_PROVINCES = 18;

    static constexpr int FIRST_GOAL = GOAL_REALM_CONQUERED;
    static constexpr int LAST_GOAL = GOAL_HOLD_PROVINCES;
};
