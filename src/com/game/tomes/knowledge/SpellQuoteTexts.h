#pragma once

#include <string>
#include <vector>

// The shouts a leader gives when casting a power in battle.
class SpellQuoteTexts {
public:
    SpellQuoteTexts() = delete;

    // The nine power orders a caster may shout for.
    static const std::vector<std::string>& powerOrders();
    static bool isPowerOrder(const std::string& orders);
    // Leader cNum's line for a power order; empty when that leader never casts it.
    static std::string line(int cNum, const std::string& orders);
};
