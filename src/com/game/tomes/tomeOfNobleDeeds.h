#pragma once

#include <array>
#include <optional>
#include <string>

// One good deed of the tournament: its title on the choice button, the
// sentence the player sets out on (left open), and the mishap that ends it
// when the deed fails.
struct NobleDeedRow {
    std::string title;
    std::string deedText;
    std::string failureText;
};

// The deeds a lord may do for the townsfolk on the tournament's second
// round, and the happy endings shared by all of them.
class tomeOfNobleDeeds {
public:
    tomeOfNobleDeeds() = delete;
    static constexpr int MAX_DEEDS = 120;
    static constexpr int SUCCESS_LINES = 15;

    // The number of deeds in the table.
    static int deedCount() { return MAX_DEEDS; }
    // Deed dNum, 0 to 119; none for any other number.
    static std::optional<NobleDeedRow> getDeed(int dNum);
    // Happy ending n, 1 to 15 (each opens on a new line); "" for any other number.
    static std::string successLine(int n);
};
