#pragma once
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <string>

namespace platform {
class Clip;
class Image;
class Quad;
} // namespace platform
class twsBtn;

// The card that marks the campaign's chapters, hosted by the gateway. Its
// title face shows the big numeral and title of the chapter that begins for
// six seconds, without a button; its closing face tells the end of the
// chapter just won and waits for "Continue", which moves the campaign on to
// the next chapter and shows that chapter's title. It then hands back to a
// fresh mission card, which opens on the chapter's story.
class ChapterAnim : public platform::Sprite {
public:
    static constexpr const char* CLIP = "BigChapterMC";
    static constexpr const char* SEQ_PICTURE = "bigChapter";
    static constexpr int CHAPTER_END_FRAME = 11;
    static constexpr double JINGLE_DELAY_MS = 3000;
    static constexpr double BUTTON_FROM_BOTTOM = 54;
    static constexpr double PRESSABLE_ALPHA = 0.95;

    ChapterAnim();
    ~ChapterAnim() override;

    bool bigChapterShown = false;
    std::shared_ptr<twsBtn> buttonReady;
    std::shared_ptr<platform::Image> bigChapterImage;
    std::shared_ptr<platform::Quad> blackBG;
    // The picture as last filled in; what the card wrote into it can be read back.
    std::unique_ptr<platform::Clip> bigChapterMC;
    int shownFrame = 0;

    void showBigChapter();
    void playCaptainJingle();
    void activateButtons();
    void deactivateButtons();
    void clickHandler(const platform::Touch& touch);
    void hideChapterAnim();
    void endChapterAnim();
    void killMe();
    // Taken down with its host: its pools go too.
    void dispose() override;

    // The card's own texture pool.
    std::string pool() const;
    bool killed() const { return killed_; }

private:
    bool built_ = false;
    bool killed_ = false;
    platform::Timer jingleTimer_;

    void build();
    void removePicture();
};
