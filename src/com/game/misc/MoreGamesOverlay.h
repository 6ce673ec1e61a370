#pragma once
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

class twsBtn;

// A paged promotion of our studio's other games: one full-width page per
// game, a button to its store page and a button to the next page; "Exit" on
// the last page hands the screen beneath its buttons back. The page that
// promotes this game itself is never shown, nor, on the desktop, page 6.
class MoreGamesOverlay : public platform::Sprite {
public:
    static constexpr const char* CLIP_NAME = "MoreGamesImage";
    static constexpr const char* PAGE_SEQUENCE = "screenImage";

    MoreGamesOverlay();

    int currentPageNum = 1;
    int maxPageNum = 8;
    int skipPage = 2;
    std::string section = "moreGamesMenu";
    std::shared_ptr<platform::Image> screenBG;
    std::shared_ptr<twsBtn> buttonBuy;
    std::shared_ptr<twsBtn> buttonExit;
    // The page clip as last drawn, to read back what it shows.
    std::unique_ptr<platform::Clip> pageClip;

    void drawScreen();
    void doNextPage();
    void buyGame();
    // Frees the pool and leaves; a second call does nothing.
    void killMe();
    bool killed() const { return killed_; }

private:
    bool drawn_ = false, killed_ = false;

    void removeButtons();
    void makeButtons();
    void onPageButton();
};
