// The duel's fighters against its command bar and the screen's edges.
#include "support/ScreenLayout.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/InkOnStage.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/DuelButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/CaptainBattle.h"
#include "com/game/world/Dueler.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/runtime/App.h"

#include <cmath>
#include <functional>

namespace testsupport {

namespace {

using platform::DisplayObject;
using platform::Rect;

bool shown(const DisplayObject* obj) {
    return seenOnStage(obj);
}

std::string box(const Rect& r) {
    return "(" + std::to_string(std::lround(r.x)) + "," + std::to_string(std::lround(r.y)) + " " +
           std::to_string(std::lround(r.width)) + "x" + std::to_string(std::lround(r.height)) + ")";
}

void eachButton(DisplayObject* obj, const std::function<void(twsBtn&)>& visit) {
    if (!obj || !obj->visible()) return;
    if (auto* button = dynamic_cast<twsBtn*>(obj)) visit(*button);
    if (auto* sprite = dynamic_cast<platform::Sprite*>(obj))
        for (const auto& child : sprite->children())
            eachButton(child.get(), visit);
}

} // namespace

void ScreenLayout::duelBarFaults(platform::App& app, std::vector<std::string>& out) {
    DisplayObject* stage = &app.stage();
    const platform::Viewport v = app.viewport();
    const auto& hub = GlobalVars::worldMenu;
    CaptainBattle* duel = hub ? hub->captainBattle.get() : nullptr;
    if (!duel || !shown(duel) || duel->battleOver) return;
    DuelButtonsPanel* bar = hub->overlayPanel ? hub->overlayPanel->duelButtonsPanel.get() : nullptr;
    for (const auto& fighter : {duel->heroCharacter, duel->villainCharacter}) {
        // A fighter on his way (arriving, pushed, vaulting) may pass anywhere.
        if (!fighter || !shown(fighter.get()) || fighter->isMoving || fighter->fallOffEdge) continue;
        const Rect body = ink::inkBox(fighter.get(), stage);
        if (body.width <= 0) continue;
        const std::string who = fighter == duel->heroCharacter ? "the player's fighter" : "the foe's fighter";
        if (body.x < v.screenLeft() - SLACK || body.right() > v.screenRight() + SLACK)
            out.push_back(who + " stands past the screen's edge at " + box(body));
        if (!bar || !shown(bar)) continue;
        eachButton(bar, [&](twsBtn& button) {
            if (!shown(&button)) return;
            const Rect face = ink::inkBox(&button, stage);
            // Feet that touch a button count: a little air must show between them.
            const Rect both = face.intersected({body.x, body.y, body.width, body.height + SLACK});
            if (both.width > SLACK && both.height > 0)
                out.push_back(who + " at " + box(body) + " stands on the command bar's " + button.name() +
                              " at " + box(face));
        });
    }
}

} // namespace testsupport
