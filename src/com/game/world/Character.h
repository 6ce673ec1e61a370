#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Lifetime.h"

namespace platform {
class Clip;
class ColorMatrixFilter;
} // namespace platform
class SailorObject;

// An animated person: a battle soldier, a duellist, a jouster or a diver.
// It shows one library clip, chosen by leader, troop kind, the side's troop
// level and the game phase, rasterised once per side, kind and leader into
// the pool "characters" or "enemies"; the figure's pose is the frame of that
// clip that code sets. Built the first time it reaches the stage.
class Character : public platform::Sprite {
public:
    explicit Character(std::shared_ptr<SailorObject> cObj);
    ~Character() override;

    // The clip a record shows, and which frames of it; "" for no clip.
    // `troopType` is the figure's kind at the choice, `phase` a GamePhases value.
    static std::string clipNameFor(const SailorObject& record, int troopType, const std::string& phase);
    static int lastFrameFor(int troopType, const std::string& phase);
    // Where the pose clip is held, in its own units: {x or -1 for centred, y or -1 for the bottom}.
    struct Pivot {
        double x = -1, y = -1;
    };
    static Pivot pivotFor(const SailorObject& record, int troopType, bool colossusQuest);
    // The pool sequence of this figure's frames.
    std::string poolSequence() const;
    // The scale a figure's clip is drawn at, from the one its kind chose.
    static double rasterScale(const SailorObject& record, double kindScale);
    // Starts drawing ahead the frames a figure of this record and kind will
    // ask for (PicturesAhead), so its first appearance in a battle costs no
    // frame; `kindScale` is what its setupSpecialAnim chooses. Monsters,
    // whose kind changes on the way, are left to draw on the spot.
    static void drawAnimAhead(const SailorObject& record, int troopType, double kindScale);

    // --- Virtual operations, in slot order ---
    virtual void setupCharacterAnim();
    virtual void scaleSailorForBattle() {}
    virtual void update();
    virtual void updateSpecial() {}
    virtual void setupSpecialAnim(platform::Clip& charMC) { (void)charMC; }
    virtual void flipAnim(const std::string& dir);
    virtual void animate(int anim, int fps = 0);
    virtual void scaleChar();
    virtual void removeAssets() {}
    virtual void killMe();

    // --- Fields ---
    std::shared_ptr<SailorObject> myCaptainObject;
    bool isPlayer = false;
    std::string cPrefix;
    int cType = 0;
    std::shared_ptr<platform::MovieClip> characterAnim;
    bool characterReady = false;
    double charScale = 0;
    int charWidth = 0, charHalfWidth = 0;
    double zpos = 0;
    int animDelay = 0, updateDelay = 0, hurtCounter = 0;
    int startX = 0, startY = 0;
    int dogTag = 0;
    bool isAlive = true;
    bool isDead = false, isFleeing = false, airBorne = false, isDueler = false;
    std::shared_ptr<platform::ColorMatrixFilter> filterRed, filterGreen;
    // Colour-offset styles for the pose clip: red for wounds, green for the raised.
    std::shared_ptr<platform::ColorMatrixFilter> styleRed, styleGreen;

    // Half a channel added: the figure's wound and undead tints.
    static std::shared_ptr<platform::ColorMatrixFilter> makeOffsetStyle(int channel);

protected:
    // Ends with the figure: its timers and delayed calls are dropped.
    platform::Lifetime life;

private:
    platform::EventDispatcher::ListenerId stageListener_ = 0;
    bool killed_ = false;
};
