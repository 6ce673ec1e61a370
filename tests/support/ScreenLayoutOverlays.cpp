// The map overlays' Done buttons against their cards.
#include "support/ScreenLayout.h"

#include "com/game/menu/InkOnStage.h"
#include "com/game/panels/MapOverlay.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"

#include <functional>

namespace testsupport {

namespace {

// Looks for overlays from obj downwards. A null or hidden object ends its branch, and an overlay
// found is visited but not searched further, so one lying inside another is not visited.
void eachOverlay(platform::DisplayObject* obj, const std::function<void(MapOverlay&)>& visit) {
    if (!obj || !obj->visible()) return;
    if (auto* overlay = dynamic_cast<MapOverlay*>(obj)) return visit(*overlay);
    if (auto* sprite = dynamic_cast<platform::Sprite*>(obj))
        for (const auto& child : sprite->children())
            eachOverlay(child.get(), visit);
}

} // namespace

void ScreenLayout::doneOnCardFaults(platform::App& app, std::vector<std::string>& out) {
    platform::DisplayObject* stage = &app.stage();
    eachOverlay(stage, [&](MapOverlay& overlay) {
        if (!overlay.buttonDone || !seenOnStage(overlay.buttonDone.get())) return;
        // The card is the overlay's largest picture.
        platform::Rect card;
        // Only direct children are compared, by the area of their ink. The strict comparison keeps
        // the first of two equal pictures and passes over empty ink.
        for (const auto& child : overlay.children())
            if (auto* picture = dynamic_cast<platform::Image*>(child.get()); picture && seenOnStage(picture))
                if (const platform::Rect ink = ink::inkBox(picture, stage);
                    ink.width * ink.height > card.width * card.height)
                    card = ink;
        const platform::Rect done = ink::inkBox(overlay.buttonDone.get(), stage);
        if (card.width <= 0 || done.width <= 0) return;
        // Inside the card, or clear of it by a little air: never across its frame.
        const platform::Rect grown{done.x - SLACK, done.y - SLACK, done.width + 2 * SLACK,
                                   done.height + 2 * SLACK};
        // The grown box only asks whether button and card come near each other; inside is judged
        // on the button's true box. On a card ending at x 300, a button from 290 to 320 meets it
        // without being inside and is reported. One ending at exactly 300 counts as inside, and
        // one beyond the frame passes once its gap reaches SLACK.
        const platform::Rect met = card.intersected(grown);
        const bool inside = done.x >= card.x && done.y >= card.y && done.right() <= card.right() &&
                            done.bottom() <= card.bottom();
        if (met.width > 0 && met.height > 0 && !inside)
            out.push_back(overlay.section + "'s " + overlay.buttonDone->name() + " at " + describeRect(done) +
                          " lies across its card's frame at " + describeRect(card));
    });
}

} // namespace testsupport
