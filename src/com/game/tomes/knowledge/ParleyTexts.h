#pragma once

#include "com/game/tomes/knowledge/ParleySpeeches.h"

// The scripted parley exchanges, one cell per acting leader and leader met.
class ParleyTexts {
public:
    ParleyTexts() = delete;

    enum class CellKind {
        Empty,           // both texts empty: the panel falls back on its own lines
        Default,         // the default pair
        Single,          // one pair whatever the flag (held in `friendly`)
        FriendlyHostile, // a friendly and a hostile pair
    };

    struct Cell {
        CellKind kind = CellKind::Default;
        ParleySpeeches friendly;
        ParleySpeeches hostile;
        // A second hostile pair; only one cell has it.
        ParleySpeeches hostileAlternative;
    };

    static inline const ParleySpeeches defaultPair{"Avast!", "Yarr."};

    // The cell of an acting leader row (1, 2, 3, 4, 7, 8, 9, 10) and a leader met
    // (1 to 10; 5 and 6 share a column). Any other pairing is a Default cell.
    static const Cell& cell(int row, int column);
};
