#include <gtest/gtest.h>

#include "platform/backend/HeadlessBackend.h"
#include "platform/display/Stage.h"
#include "platform/runtime/App.h"

using namespace platform;

TEST(App, TheStageHearsOfEachNewDrawableSizeOnceWhateverChangedIt) {
    App::Options o;
    o.displayWidth = 1280;
    o.displayHeight = 800;
    App app(o);
    auto& backend = static_cast<HeadlessBackend&>(app.backend());
    int resizes = 0;
    app.stage().addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
    auto frame = [&] { app.advance(1000.0 / 60); };

    frame();
    EXPECT_EQ(resizes, 0) << "the first size is no change";
    struct Step {
        const char* what;
        std::function<void()> change;
        double width, height;
        int resizes;
    } steps[] = {
        {"the window resized", [&] { backend.setWindowSize(1280, 768); }, 1280, 768, 1},
        {"the same size again", [&] { backend.setWindowSize(1280, 768); }, 1280, 768, 1},
        {"full screen", [&] { app.setFullScreen(true); }, 1280, 800, 2},
        {"another display", [&] { backend.setDisplaySize(1920, 1080); }, 1920, 1080, 3},
        {"resized while full screen", [&] { backend.setWindowSize(800, 600); }, 1920, 1080, 3},
        {"back to the window", [&] { app.setFullScreen(false); }, 800, 600, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        frame();
        frame();
        EXPECT_EQ(app.viewport().windowWidth, s.width);
        EXPECT_EQ(app.viewport().windowHeight, s.height);
        EXPECT_EQ(resizes, s.resizes);
    }
}
