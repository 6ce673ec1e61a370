/*
 * Works through a list of button names by polling the display tree. One shared Presses record is
 * passed from timer to timer: look() does a single step and then books the next look, so the chain
 * ends as soon as look() returns early. A press spans two looks, with the touch begun on one and
 * ended on the next.
 */
#include "com/game/misc/ScriptedPresses.h"

#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Timer.h"

namespace {

using platform::DisplayObject;

struct Presses {
    std::vector<std::string> names;
    std::size_t next = 0;
    double upSince = -1; // when the next button was first seen ready, on the game's clock
    bool down = false;   // pressed, not yet let go
    platform::Point at;
};

// Fully faded in itself (a button answers only then), within shown parents.
bool shown(const DisplayObject* obj) {
    if (!obj->onStage() || obj->alpha() < 1) return false;
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (!o->visible() || o->alpha() <= 0 || !o->touchable()) return false;
    return true;
}

// A button of that name the player could click now; its centre on the stage.
bool findReady(DisplayObject* obj, const std::string& name, platform::Stage& stage, platform::Point& centre) {
    if (obj->name() == name && shown(obj)) {
        const platform::Rect b = obj->getBounds(&stage);
        const platform::Point c{b.x + b.width / 2, b.y + b.height / 2};
        // The hit may be a label or picture inside the button, so the walk climbs from it to the
        // button. If something else covers the centre, the climb misses the button and it does not
        // count as ready.
        for (DisplayObject* o = stage.hitTest(c); o; o = o->parent())
            if (o == obj) {
                centre = c;
                return true;
            }
    }
    // A match by name that is not ready does not end the search, so another button of the same
    // name can still be found.
    if (auto* sprite = dynamic_cast<platform::Sprite*>(obj))
        for (const auto& child : sprite->childrenSnapshot())
            if (findReady(child.get(), name, stage, centre)) return true;
    return false;
}

void look(const std::shared_ptr<Presses>& p) {
    platform::App* app = platform::App::current();
    if (!app || p->next >= p->names.size()) return;
    const std::string& name = p->names[p->next];
    if (p->down) {
        // The touch ends where it began, without finding the button again, so a button that moved
        // or vanished meanwhile cannot leave the touch held down.
        app->queueTouch(platform::TouchPhase::Ended, p->at.x, p->at.y);
        platform::logInfo("pressed " + name);
        p->down = false;
        p->upSince = -1;
        if (++p->next == p->names.size()) {
            platform::logInfo("the scripted presses are done");
            return;
        }
    } else if (platform::Point c; findReady(&app->stage(), name, app->stage(), c)) {
        // A button first seen at 1000 ms is pressed at the first look from 1700 ms on; one look
        // that misses it starts the wait afresh.
        if (p->upSince < 0) p->upSince = app->now();
        if (app->now() - p->upSince >= ScriptedPresses::PRESS_AFTER_MS) {
            p->at = c;
            p->down = true;
            app->queueTouch(platform::TouchPhase::Began, c.x, c.y);
        }
    } else {
        p->upSince = -1;
    }
    platform::Timer::once(ScriptedPresses::LOOK_EVERY_MS, [p] { look(p); }).detach();
}

} // namespace

void ScriptedPresses::startFromEnvironment() {
    const char* value = std::getenv("BRASSMOOR_PRESS");
    if (!value || !*value) return;
    std::istringstream words(value);
    std::vector<std::string> names;
    for (std::string name; words >> name;)
        names.push_back(name);
    start(std::move(names));
}

void ScriptedPresses::start(std::vector<std::string> names) {
    if (names.empty()) return;
    auto p = std::make_shared<Presses>();
    p->names = std::move(names);
    platform::logInfo("pressing " + std::to_string(p->names.size()) + " buttons as they come up");
    platform::Timer::once(LOOK_EVERY_MS, [p] { look(p); }).detach();
}
