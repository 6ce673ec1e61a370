#pragma once
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

#include <map>
#include <memory>
#include <set>
#include <string>

// The stage-wide layer of numbered special-effect clips, above every screen.
// Each effect is the library clip "SpecialFXMC_" + its number, rasterised
// once into the pool "specialFX", played at a point for half a second, then
// faded out over half a second and freed.
class GameParticleLayer : public platform::Sprite {
public:
    static constexpr const char* SECTION = "specialFX";
    static constexpr double SHOW_MS = 500;
    static constexpr double FADE_SECONDS = 0.5;

    GameParticleLayer();

    std::string section = SECTION;
    std::shared_ptr<platform::Sprite> sfxContainer;
    // The last effect clip made.
    std::shared_ptr<platform::MovieClip> specialFX;

    // Plays effect clip `sFrame` centred on the stage point (xpos, ypos) at
    // `fxScale` and `fr` frames per second; a tint of 0 leaves its colours.
    // The caller may move the returned clip while it plays.
    std::shared_ptr<platform::MovieClip> addSpecialFX(int sFrame, int xpos, int ypos,
                                                      std::uint32_t tintColor = 0, double fxScale = 1,
                                                      int fr = 10);
    // Starts drawing effect `sFrame`'s frames ahead (PicturesAhead) unless
    // they are filed or waiting, so that its first showing costs no frame;
    // they are then kept while the pool is, as the effect comes again.
    void drawAhead(int sFrame);
    // Effects end on their own: nothing to stop.
    void killParticles() {}

    // The pool key of an effect number's frames.
    static std::string sequenceFor(int sFrame);
    // Clips of each sequence still showing.
    int showing(const std::string& sequence) const;

private:
    // Frames of one number are shared; they are freed when the last clip
    // showing them has ended.
    std::map<std::string, int> users_;
    std::set<std::string> kept_;

    void fadeOut(const std::shared_ptr<platform::MovieClip>& clip, const std::string& sequence);
    void finish(platform::MovieClip& clip, const std::string& sequence);
};
