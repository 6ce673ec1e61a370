/*
 * Fits a wanted window size into the usable area of several displays and holds the result, with
 * its frame margins added, against each edge of that area. A last call on a roomy display checks
 * that a window that fits keeps its exact size.
 */
#include "platform/backend/WindowFit.h"

#include <gtest/gtest.h>

namespace {

using platform::WindowFit;

// The window with its frame keeps inside the usable area, keeps its shape,
// and is never made bigger than asked.
TEST(WindowFitTest, TheFramedWindowKeepsInsideTheDesktopsUsableArea) {
    struct Case {
        const char* name;
        int areaX, areaY, areaW, areaH;
        int wantedW, wantedH;
    };
    const Case cases[] = {
        {"an 800-high display", 0, 0, 1280, 800, 1024, 768},
        {"a panel along the bottom", 0, 0, 1280, 772, 1024, 768},
        {"a panel along the top", 0, 28, 1366, 740, 1024, 768},
        {"a roomy display", 0, 0, 1920, 1080, 1024, 768},
        {"a second display to the right", 1920, 0, 1280, 1024, 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowFit fit = WindowFit::into(c.wantedW, c.wantedH, c.areaX, c.areaY, c.areaW, c.areaH);
        // The title bar lies above fit.y. Together with the stricter bottom check below, this
        // leaves an 800-high area room for the height plus twice FRAME_TOP plus FRAME_SIDES.
        EXPECT_GE(fit.y - WindowFit::FRAME_TOP, c.areaY) << "the title bar is off the top";
        EXPECT_LE(fit.y + fit.height + WindowFit::FRAME_SIDES, c.areaY + c.areaH) << "the bottom is cut";
        // A window manager that puts the frame at the asked place.
        EXPECT_LE(fit.y + WindowFit::FRAME_TOP + fit.height + WindowFit::FRAME_SIDES, c.areaY + c.areaH)
            << "the bottom is cut below a frame placed at the asked point";
        EXPECT_GE(fit.x - WindowFit::FRAME_SIDES, c.areaX);
        EXPECT_LE(fit.x + fit.width + WindowFit::FRAME_SIDES, c.areaX + c.areaW);
        EXPECT_LE(fit.width, c.wantedW);
        EXPECT_NEAR(double(fit.width) / fit.height, double(c.wantedW) / c.wantedH, 0.01);
    }
    // The checks above would also pass for a window made needlessly small, so here the full size
    // is demanded.
    const WindowFit roomy = WindowFit::into(1024, 768, 0, 0, 1920, 1080);
    EXPECT_EQ(roomy.width, 1024);
    EXPECT_EQ(roomy.height, 768);
}

} // namespace
