#pragma once

#include <string>

// The campaign's chapter cards: the title and opening story of chapters 1
// to 9 and the closing text of chapters 1 to 8. Any other chapter has an
// empty text.
class ChapterTexts {
public:
    ChapterTexts() = delete;

    static std::string title(int chapter);
    static std::string story(int chapter);
    static std::string endStory(int chapter);
};
