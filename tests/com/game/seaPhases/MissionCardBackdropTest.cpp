// The mission card's backdrop covers the whole screen, whatever its shape:
// the won mission's sepia map, the brief's campaign map and the survival
// field alike, once their zoom has settled.
#include "com/game/menu/GatewayFixture.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "platform/display/Image.h"

#include <sstream>

namespace {

class MissionCardBackdrop : public GatewayFixture {};

// Eight passes, four displays by two cards. Each goes back to the title before the window is
// resized, so the card is always created on a screen that already has its final shape.
TEST_F(MissionCardBackdrop, TheBackdropCoversTheScreenOnEveryDisplay) {
    struct Display {
        const char* name;
        double width, height;
    };
    struct Card {
        const char* name;
        bool missionIsOver;
    };
    for (const Display d : {Display{"1024x768", 1024, 768}, Display{"1280x800", 1280, 800},
                            Display{"1920x1080", 1920, 1080}, Display{"800x1280", 800, 1280}})
        for (const Card c : {Card{"the won mission", true}, Card{"the brief", false}}) {
            SCOPED_TRACE(std::string(c.name) + " on " + d.name);
            current().navMenuTo(MenuName::MAIN_MENU, MenuName::GATEWAY_MENU);
            ASSERT_TRUE(runUntil([&] { return titleIsUp(); }, 3000));
            h->resizeWindow(d.width, d.height);
            h->advanceFrames(2);
            campaign(1, 2);
            saved().showChapterStart = false;
            // One value sets both flags: a mission that is over here is also a won one, and the
            // brief has neither.
            saved().missionIsOver = saved().missionSucceeded = c.missionIsOver;
            enterGateway();
            ASSERT_TRUE(missionCard());
            h->advance(4500); // faded in and zoomed to its fitted scale
            const platform::Viewport v = h->app().viewport();
            const platform::Rect screen{v.screenLeft(), v.screenTop(), v.screenWidthInStage(),
                                        v.screenHeightInStage()};
            // The bounds are taken in stage coordinates, the same units as the screen rectangle
            // above, so the edges can be compared directly.
            const platform::Rect backdrop = missionCard()->mapBGImage->getBounds(&h->stage());
            std::ostringstream where;
            where << "backdrop (" << backdrop.x << "," << backdrop.y << " " << backdrop.width << "x"
                  << backdrop.height << ") on a screen (" << screen.x << "," << screen.y << " " << screen.width
                  << "x" << screen.height << ")";
            // Each edge is checked by itself, because a backdrop of sufficient size could still be
            // shifted off one side. Half a unit of rounding is allowed: on a screen from 0 to 1024
            // it may start as late as 0.5 and end as early as 1023.5.
            EXPECT_LE(backdrop.x, screen.x + 0.5) << where.str();
            EXPECT_GE(backdrop.right(), screen.right() - 0.5) << where.str();
            EXPECT_LE(backdrop.y, screen.y + 0.5) << where.str();
            EXPECT_GE(backdrop.bottom(), screen.bottom() - 0.5) << where.str();
        }
}

} // namespace
