#pragma once
// Words the player reads on the screen now, wherever they come from: text
// fields on the stage, the words painted into a card's or a line's picture
// when its clip was rasterised (the pack keeps them), and those a panel's
// picture draws over its art (PanelPicture keeps them). Each with its
// place on the stage and its colours, so the checks of layout treat them all
// alike.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {
class App;
}

namespace testsupport {

struct ShownWords {
    std::string text;
    std::string where;       // the object's path of names
    platform::Rect box;      // the field's box on the stage
    platform::Rect words;    // where its lines lie on the stage
    double fontSize = 0;     // on the stage, as drawn (a picture's words shrunk to fit)
    std::uint32_t color = 0; // 0xRRGGBB
    std::uint32_t outlineColor = 0;
    double outlineWidth = 0; // on the stage; 0: none
    double alpha = 1;        // with every parent's
    bool inPicture = false;
    // A sheet over most of the screen (a card's dimming) is drawn over them.
    bool underSheet = false;
    // Another picture drawn later lies over much of them: a fault of
    // placement, not of colour.
    bool covered = false;
    // In a picture larger than the screen: a scene's labels, which run off
    // with the scene.
    bool inScene = false;
    std::size_t drawnAt = 0; // its object's place in the order of drawing
};

struct PictureWords {
    // The least size, in stage units, of a picture's words once shrunk to fit
    // their box: the smallest print of the art is 10.
    static constexpr double MIN_SIZE = 9;
    // Every field with words shown now, text fields first.
    static std::vector<ShownWords> shown(platform::App& app);
    // Words painted into pictures that lie outside their box, are cut by the
    // screen's edge, or were shrunk to fit their box below what reads (text
    // fields have their own check).
    static void faults(platform::App& app, std::vector<std::string>& out);
};

} // namespace testsupport
