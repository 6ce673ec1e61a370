#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Event;
class Image;
} // namespace platform
class SailorObject;

// One side's casualty counter over the battlefield: a big blood splat that
// shows the side's dead and injured of the exchange just fought. Each
// showing pops in, holds and shrinks away over 3 s; a new showing replaces a
// running one and starts its timeline again. It takes no touches.
class DeathStatsPanel : public platform::Sprite {
public:
    static inline const std::string PLAYER = "player";
    static inline const std::string COMPUTER = "computer";
    static inline const std::string CLIP = "BloodSplatBigMC";
    static constexpr double SHOW_DELAY = 0.2, POP_IN = 0.3, POP_SCALE = 2;
    static constexpr double HIDE_DELAY = 2, FADE_OUT = 1, SHRUNK_SCALE = 0.75;

    DeathStatsPanel(std::shared_ptr<SailorObject> cObj, std::string side);

    // Shows the splat for that many dead and injured; `deadName` is not drawn.
    void showPanel(int deadNum, const std::string& deadName, int injuredNum);
    // The fade-out, 2 s from now; the splat goes at its end.
    void hidePanel();
    // Removes the splat shown and frees its picture; nothing when none is shown.
    void removePanel();
    void killMe(platform::Event* event = nullptr);

    // The sequence the splat is filed under in the pool.
    std::string sequence() const { return "bloodSplat" + extString; }

    std::shared_ptr<SailorObject> cObj;
    std::string extString;
    std::string section;
    std::shared_ptr<platform::Image> bloodSplatImage;
    // What the splat shows, as drawn (frame and the texts of its parts).
    int shownFrame = 0;
    std::string deadText, injuredText;
    bool dropShown = false;
};
