#pragma once

#include <string>
#include <vector>

// The word lists that compose a parley insult, and the odds advisor's job titles.
class InsultTexts {
public:
    InsultTexts() = delete;

    static const std::vector<std::string>& openingPhrases();
    static const std::vector<std::string>& epithets();
    static const std::vector<std::string>& nouns();
    static const std::vector<std::string>& advisorJobs();
};
