#pragma once

#include <string>

// The five land-monster kinds. A monster fights as leader number kind + 11.
class MonsterTypes {
public:
    static constexpr int GORILLA = 1;
    static constexpr int PLATOS = 2;
    static constexpr int AUTOMATON = 3;
    static constexpr int SHITZURANTULA = 4;
    static constexpr int YETI_PROJECT = 5;

    // A kind's figure, on the battlefield and on the map; none for another number.
    static std::string clipOf(int kind) {
        switch (kind) {
        case GORILLA:
            return "GorillaMC";
        case PLATOS:
            return "PlatosMC";
        case AUTOMATON:
            return "AutomatonMC";
        case SHITZURANTULA:
            return "ShitzurantulaMC";
        case YETI_PROJECT:
            return "YetiProjectMC";
        default:
            return "";
        }
    }
};
