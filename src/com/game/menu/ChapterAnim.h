#pragma once
#include "platform/display/Sprite.h"

// The chapter card of the campaign. This is the part the menus rely on (a
// card the gateway shows as its own child); its pages and the way on to the
// mission card grow from here.
class ChapterAnim : public platform::Sprite {
public:
    ChapterAnim() { setName("chapterAnim"); }
};
