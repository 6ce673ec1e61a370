#pragma once

#include <string>
#include <vector>

// The quotes of the loading screen: tactical tips, the arena master's rallying
// calls and the strategy sayings of the realm's great marshal.
class LoadingQuoteTexts {
public:
    LoadingQuoteTexts() = delete;

    // 13 tips, each with its attribution after a blank line.
    static const std::vector<std::string>& survivalTips();
    // 8 slots of 7 calls (one call fills two), each with the same attribution.
    static const std::vector<std::string>& arenaCalls();
    static const std::string& arenaAttribution();
    // 64 sayings; the author is added after a blank line and a dash.
    static const std::vector<std::string>& strategySayings();
    static const std::string& strategyAuthor();
};
