#include "com/game/tomes/quests/ChapterTexts.h"

std::string ChapterTexts::title(int chapter) {
    (void)chapter;
    return {};
}

std::string ChapterTexts::story(int chapter) {
    (void)chapter;
    return {};
}

std::string ChapterTexts::endStory(int chapter) {
    (void)chapter;
    return {};
}
