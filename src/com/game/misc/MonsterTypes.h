#pragma once

// The five land-monster kinds. A monster fights as leader number kind + 11.
class MonsterTypes {
public:
    static constexpr int GORILLA = 1;
    static constexpr int PLATOS = 2;
    static constexpr int AUTOMATON = 3;
    static constexpr int SHITZURANTULA = 4;
    static constexpr int YETI_PROJECT = 5;
};
