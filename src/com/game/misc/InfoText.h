#pragma once
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace platform {
class Clip;
class Image;
} // namespace platform
class TexturePack;

// The speech and information panel of the world menu: one at a time, its
// frame chosen by the length of the text, with a troop-statistics frame for
// the troop the player is ordering in a land battle. Its picture lives in
// the world menu's texture pool.
class InfoText : public platform::Sprite {
public:
    static inline const std::string NAME = "infoText";
    static inline const std::string SEQUENCE = "infoText";
    static inline const std::string CLIP = "InfoTextMC";
    static constexpr int COCONUT_HAPPY = 1;
    static constexpr int COCONUT_ANGRY = 2;
    static constexpr int COCONUT_SCARED = 2;
    static constexpr int COCONUT_SAD = 2;
    static constexpr int TROOP_FRAME = 4;
    // The point placed at (xpos, ypos): this far from the picture's left
    // edge, at half its height.
    static constexpr double PIVOT_FROM_LEFT = 310;
    // How far it rises as it fades in.
    static constexpr double RISE = 5;

    InfoText(std::string infoString, int coconutFrame, double xpos, double ypos, int sNum = -1);
    ~InfoText() override;

    std::string infoString;
    int coconutFrame;
    int infoFrame;
    int sNum;
    int troopType = 0;
    std::string sType;
    int sLev = 0;
    std::shared_ptr<platform::Image> infoTextImage;
    // The panel clip as it was drawn (texts read back by tests and tools).
    std::shared_ptr<platform::Clip> infoClip;

    // Frame 1 below 44 characters (16-bit units), 2 up to 98, 3 beyond;
    // a troop kind above 0 selects frame 4.
    static int frameFor(const std::string& text, int troopKind);
    // The length of a text in 16-bit units, as the panel counts it.
    static int textLength(const std::string& text);

    // The drawn panel moved so its picture's top stands at `top` (stage
    // units), its rise in starting again from there.
    void setTopAt(double top);
    // The drawn picture's height; 0 before it is drawn.
    double panelHeight() const;

    void killMe();
    bool killed() const { return killed_; }

private:
    bool drawn_ = false, killed_ = false;
    std::weak_ptr<TexturePack> drawnPack_;
    void drawPanel();
    void fillTroopStats(platform::Clip& clip);
    static std::string pool();
};
