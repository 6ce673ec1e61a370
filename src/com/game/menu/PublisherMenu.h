#pragma once
#include "com/game/menu/BaseMenu.h"

#include "platform/display/EventDispatcher.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <string>

namespace platform {
class Clip;
class Image;
} // namespace platform

// The splash, the first menu of every run: the publisher's and the studio's
// pictures one after the other with their sounds, on the first desktop start
// the question of full screen or window, the intro video on the desktop, and
// then the title screen. The first start is recorded as done when it ends.
class PublisherMenu : public BaseMenu {
public:
    static inline const std::string POOL = "publisherMenu";
    static inline const std::string CLIP = "PublisherMC";
    static inline const std::string PICTURE_1 = "screenImage";
    static inline const std::string PICTURE_2 = "screenImage2";
    // How often the splash looks whether its second picture has been made.
    static constexpr double SECOND_PICTURE_POLL_MS = 50;
    static inline const std::string SOUND_START = "gotStar1";
    static inline const std::string SOUND_JINGLE = "tarnwickClink";
    static inline const std::string QUESTION_TEXT = "Would you like to play the game in a Full Screen or "
                                                    "Windowed mode?\n\nYou can change your preference "
                                                    "later from the title screen.";
    static inline const std::string ANSWER_FULL_SCREEN = "Full Screen";
    static inline const std::string ANSWER_WINDOWED = "Windowed";
    static constexpr double FADE_S = 0.25;
    static constexpr double START_SCALE = 1.1;
    static constexpr double WIDTH_SHARE = 1.02;
    static constexpr double VIDEO_DELAY_MS = 500;

    // How long each picture holds, in seconds.
    double scrDel = 1.5;
    std::shared_ptr<platform::DisplayObject> screenBG2;

    void setupScreen() override;
    void drawScreen() override;
    void decisionComplete(bool decidedYes) override;
    void removeAssets() override;
    void addVideo();
    // Ends the splash for the title screen; once only.
    void endScreen() override;

    static std::string questionHeading();
    // Starts making both pictures ahead, at the size the window now asks.
    static void drawPicturesAhead();
    bool ended() const { return ended_; }

private:
    bool ended_ = false;
    platform::Timer videoDelay_, secondPictureTimer_;
    platform::EventDispatcher::ListenerId touchListener_ = 0;

    static std::unique_ptr<platform::Clip> pictureClip(int frame);
    std::shared_ptr<platform::Image> makePicture(int frame, const std::string& sequence);
    void makeSecondPicture();
    void placeSecondPictureOnceMade();
    void firstPictureIn();
    void secondPictureIn();
    void picturesDone();
    void listenForTaps();
    void stopListeningForTaps();
};
