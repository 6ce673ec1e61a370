/*
 * Walks the display tree under the stage and writes one line of text for each thing that looks
 * misplaced on the screen. ScreenLayout::faults runs the checks in turn over one shared list, and
 * a check can also be run alone, as it takes what it needs from the app and the global world menu.
 * The checks mostly go the same way: find the shown objects, bring their words, painted areas or
 * feet into stage units, then compare these with the screen or with each other. The local helpers
 * do the walking and the box arithmetic, and the ink functions supply where pictures are painted.
 * A check whose scene or panel is not up adds nothing.
 */
#include "support/ScreenLayout.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/InkOnStage.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/InfoText.h"
#include "com/game/panels/ArenaPanel.h"
#include "com/game/panels/DeathStatsPanel.h"
#include "com/game/panels/DuelButtonsPanel.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaPhases/CaptainBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/world/Dueler.h"
#include "com/game/world/Sailor.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/runtime/App.h"
#include "support/BareMap.h"
#include "support/HeadingGaps.h"
#include "support/PictureWords.h"
#include "support/WordContrast.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace testsupport {

namespace {

using platform::DisplayObject;
using platform::Rect;

// Faint or hidden things are not seen, so they can lie anywhere.
bool seen(const DisplayObject* obj) {
    return seenOnStage(obj);
}

// Visits a parent before its children and leaves out the whole branch below a hidden object. Only
// the object's own alpha is tested here, so a faint object, or one faint through its parents,
// still reaches the visitor; that is why the checks also ask seen().
void eachShown(DisplayObject* obj, const std::function<void(DisplayObject*)>& visit) {
    if (!obj || !obj->visible() || obj->alpha() <= 0) return;
    visit(obj);
    if (auto* sprite = dynamic_cast<platform::Sprite*>(obj))
        for (const auto& child : sprite->children())
            eachShown(child.get(), visit);
}

// The part of the stage the window shows, in stage units. Its left and top need not be 0, so the
// checks compare with screen.x and screen.y, not with zero.
Rect screenOf(platform::App& app) {
    const platform::Viewport v = app.viewport();
    return {v.screenLeft(), v.screenTop(), v.screenWidthInStage(), v.screenHeightInStage()};
}

// The box around a local rectangle of `obj`, on the stage.
Rect onStage(const DisplayObject* obj, const Rect& local, const DisplayObject* stage) {
    // All four corners go through the matrix, because a turned or mirrored object moves its top
    // left corner elsewhere. Under a quarter turn a 10x4 rectangle comes back as a box 4 wide and
    // 10 high.
    const platform::Matrix m = obj->getTransformationMatrix(stage);
    // The limits start beyond any stage position, so the first corner replaces all four of them.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (double x : {local.x, local.x + local.width})
        for (double y : {local.y, local.y + local.height}) {
            const platform::Point p = m.transform({x, y});
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    return {left, top, right - left, bottom - top};
}

// The slack widens the outer box on each side, and touching the limit still counts as inside: with
// an outer box from 0 to 100 and a slack of 2, an inner one from -2 to 102 passes.
bool inside(const Rect& inner, const Rect& outer, double slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// The object's name and those of the named objects it lies in.
std::string pathOf(const DisplayObject* obj) {
    // Names are put in front while climbing, so the outermost comes first and unnamed objects
    // leave no gap: "label" in an unnamed sprite in "card" gives "card/label". With no name on the
    // way up the path is empty.
    std::string path;
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (!o->name().empty()) path = o->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// An object counts as within itself, so a test against a panel covers the panel as well as its
// contents.
bool within(const DisplayObject* obj, const DisplayObject* ancestor) {
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// The part two boxes share, when it is more than the slack both ways.
bool overlapping(const Rect& a, const Rect& b, double slack) {
    // Both sides must exceed the slack: boxes sharing a strip 50 wide and 1 high do not overlap at
    // a slack of 2, however long the strip.
    const Rect both = a.intersected(b);
    return both.width > slack && both.height > slack;
}

// Empty text is blank too, since all_of holds for an empty range. The unsigned char parameter
// matters: isspace is undefined for the negative values a plain char can hold.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

// Each number is rounded on its own, so a fault that is a fraction of a unit over its limit can
// print figures that look as if they fit.
std::string describeRect(const Rect& r) {
    std::ostringstream out;
    out << "(" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.width) << "x"
        << std::lround(r.height) << ")";
    return out.str();
}

bool seenOnStage(const DisplayObject* obj) {
    if (!obj || !obj->onStage()) return false;
    // Alphas multiply on the way up, as they do when drawn: 0.2 inside a parent of 0.2 gives 0.04
    // and is not seen, while 0.3 inside 0.3 gives 0.09 and is. One invisible ancestor settles it
    // at once.
    double alpha = 1;
    for (const DisplayObject* o = obj; o; o = o->parent()) {
        if (!o->visible()) return false;
        alpha *= o->alpha();
    }
    return alpha > 0.05;
}

// The order of the calls is the order of the lines in the result, grouped by check. An empty list
// means that no check had anything to report.
std::vector<std::string> ScreenLayout::faults(platform::App& app) {
    std::vector<std::string> out;
    wordsFaults(app, out);
    dimmingFaults(app, out);
    cardFaults(app, out);
    footingFaults(app, out);
    overlapFaults(app, out);
    wordsOnButtonsFaults(app, out);
    duelFootingFaults(app, out);
    bareSceneFaults(app, out);
    BareMap::faults(app, out);
    duelBarFaults(app, out);
    darkBlockFaults(app, out);
    twoSkiesFaults(app, out);
    castleButtonFaults(app, out);
    joustAimFaults(app, out);
    joustCardFaults(app, out);
    repeatedGroundFaults(app, out);
    fieldColossusFaults(app, out);
    newsRibbonFaults(app, out);
    doneOnCardFaults(app, out);
    PictureWords::faults(app, out);
    HeadingGaps::faults(app, out);
    WordContrast::faults(app, out);
    return out;
}

// Each field is measured twice: against its own box in the field's local units, then against the
// screen in stage units. One field can thus give two lines.
void ScreenLayout::wordsFaults(platform::App& app, std::vector<std::string>& out) {
    DisplayObject* stage = &app.stage();
    const Rect screen = screenOf(app);
    eachShown(stage, [&](DisplayObject* obj) {
        auto* field = dynamic_cast<platform::TextField*>(obj);
        if (!field || blank(field->text()) || !seen(field)) return;
        const Rect words = field->textBounds();
        const Rect box{0, 0, field->boxWidth(), field->boxHeight()};
        const std::string quoted = "\"" + field->text().substr(0, 40) + "\" in " + pathOf(field);
        // A line's box stands a little above and below its letters.
        const double lineRoom = std::max(SLACK, 0.15 * field->fontSize());
        // The room above and below grows with the letters: 6 units at a font size of 40, but SLACK
        // at 10, where 0.15 of the size is only 1.5. The sides get SLACK at any size. As the room
        // is already in this box, the test below uses a slack of 0.
        const Rect roomy{box.x - SLACK, box.y - lineRoom, box.width + 2 * SLACK, box.height + 2 * lineRoom};
        if (!inside(words, roomy, 0))
            out.push_back("words outside their box: " + quoted + ", words " + describeRect(words) +
                          " in a box " + describeRect(box));
        const Rect shown = onStage(field, words, stage);
        if (!inside(shown, screen, SLACK))
            out.push_back("words cut by the screen's edge: " + quoted + " at " + describeRect(shown) +
                          " on a screen " + describeRect(screen));
    });
}

void ScreenLayout::dimmingFaults(platform::App& app, std::vector<std::string>& out) {
    DisplayObject* stage = &app.stage();
    const Rect screen = screenOf(app);
    eachShown(stage, [&](DisplayObject* obj) {
        auto* quad = dynamic_cast<platform::Quad*>(obj);
        if (!quad || !seen(quad)) return;
        const Rect area = quad->getBounds(stage);
        // A sheet over most of the screen dims (or backs) it: then all of it.
        const Rect covered = area.intersected(screen);
        // Smaller quads are taken for ordinary parts of a picture. On an 800x600 screen the limit
        // is 240000 square units, so a sheet of 800x300 already has to cover everything.
        if (covered.width * covered.height < 0.5 * screen.width * screen.height) return;
        if (!inside(screen, area, SLACK / 2))
            out.push_back("a dimming leaves part of the screen bare: " + pathOf(quad) + " covers " +
                          describeRect(area) + " of a screen " + describeRect(screen));
    });
}

// Looks at the direct children of the overlay panel, each as one card, and measures painted areas
// instead of object bounds, so clear margins in a picture may pass the edge.
void ScreenLayout::cardFaults(platform::App& app, std::vector<std::string>& out) {
    DisplayObject* stage = &app.stage();
    const Rect screen = screenOf(app);
    const auto& hub = GlobalVars::worldMenu;
    OverlayPanel* host = hub ? hub->overlayPanel.get() : nullptr;
    if (!host || !seen(host)) return;
    auto onScreen = [&](DisplayObject* obj) {
        // A card's backdrop may reach past the edges: what lies on it may not.
        Rect ink;
        for (const platform::Image* image : ink::imagesOf(obj)) {
            auto* picture = const_cast<platform::Image*>(image);
            // A picture whose bounds hold the entire screen is taken for a backdrop and left out;
            // otherwise its ink would make the card seem too large. On an 800x600 screen that goes
            // for one of 900x700 at (-50,-50).
            if (inside(screen, picture->getBounds(stage), 0)) continue;
            const Rect part = ink::inkBox(picture, stage);
            if (part.width <= 0) continue;
            // The first painted part replaces the empty starting box instead of being united with
            // it, so that the box's own position cannot stretch the result.
            ink = ink.width <= 0 ? part : ink.united(part);
        }
        if (ink.width > 0 && !inside(ink, screen, SLACK))
            out.push_back("a card lies off the screen: " + pathOf(obj) + " at " + describeRect(ink) +
                          " on a screen " + describeRect(screen));
    };
    for (const auto& child : host->children()) {
        // Plain sheets among the children are no cards; dimmingFaults judges them.
        if (!seen(child.get()) || dynamic_cast<platform::Quad*>(child.get())) continue;
        // A battle's command panel is no card: its leaders and headings sweep
        // in from beyond the edges; its buttons must be in sight. The same for
        // the tournament, a whole scene whose layers run past the edges and
        // rise from below the screen.
        if (dynamic_cast<LandButtonsPanel*>(child.get()) || dynamic_cast<DuelButtonsPanel*>(child.get()) ||
            dynamic_cast<ArenaPanel*>(child.get())) {
            // Buttons are measured one by one, so the fault line names the button that is out of
            // sight and not the whole panel.
            eachShown(child.get(), [&](DisplayObject* obj) {
                if (dynamic_cast<twsBtn*>(obj) && seen(obj)) onScreen(obj);
            });
            continue;
        }
        onScreen(child.get());
    }
}

void ScreenLayout::footingFaults(platform::App& app, std::vector<std::string>& out) {
    DisplayObject* stage = &app.stage();
    const Rect screen = screenOf(app);
    const auto& hub = GlobalVars::worldMenu;
    LandBattle* battle = hub ? hub->landBattle.get() : nullptr;
    if (!battle || !seen(battle)) return;
    // The walls count as a place to stand only until the siege is broken; after that the defenders
    // are held to the field's ground like everyone else.
    const bool onWalls = battle->isSiegeBattle && !battle->siegeBroken;
    std::vector<const platform::Image*> castle;
    for (const auto& part : {battle->castle, battle->castleBack})
        if (part && seen(part.get())) castle.push_back(part.get());
    eachShown(battle, [&](DisplayObject* obj) {
        // Figures in the air or in flight have no footing to judge, and without a captain object
        // there is no leader to name or to compare with fortWalls.
        auto* figure = dynamic_cast<Sailor*>(obj);
        if (!figure || !seen(figure) || figure->airBorne || figure->isFleeing || !figure->myCaptainObject)
            return;
        // A figure's x and y are given in its parent's units, so the parent's matrix carries them
        // to the stage; the figure's own matrix would apply its position twice.
        const platform::Point feet =
            figure->parent()->getTransformationMatrix(stage).transform({figure->x(), figure->y()});
        const std::string who = "figure " + std::to_string(figure->dogTag) + " of leader " +
                                std::to_string(figure->myCaptainObject->characterNum);
        // Soldiers standing on and off the screen as they march in count once they are in.
        if (feet.x < screen.x || feet.x > screen.x + screen.width) return;
        if (feet.y > screen.y + screen.height + SLACK)
            out.push_back(who + " stands below the screen's bottom at y " +
                          std::to_string(std::lround(feet.y)));
        const bool defender = onWalls && figure->myCaptainObject->characterNum == battle->fortWalls;
        // A defender at or below topOfMap stands on the field and needs no wall. When no castle
        // picture is seen there is no stone to look for, so a defender above the ground falls to
        // the field's test below.
        if (defender && !castle.empty() && feet.y < battle->topOfMap) {
            // Up on the castle: a wall top under the feet, that is stone at
            // the feet with open sky a little above them (over a merlon's
            // height). Stone alone would pass a figure floating in front of
            // the wall's face.
            const bool stoneUnder = ink::inkedAt(castle, stage, {feet.x, feet.y + 4});
            // With feet at y 200, stone is looked for at 204 and open sky at 170. Both must hold:
            // no stone below means he floats, and stone above means he is in front of the wall's
            // face.
            const bool skyAbove = !ink::inkedAt(castle, stage, {feet.x, feet.y - WALL_TOP_CLEARANCE});
            if (!stoneUnder || !skyAbove)
                out.push_back(who + " stands in the air beside the castle at (" +
                              std::to_string(std::lround(feet.x)) + "," +
                              std::to_string(std::lround(feet.y)) + ")");
        } else if (feet.y < battle->topOfMap - SLACK) {
            out.push_back(who + " stands above the field's ground at y " +
                          std::to_string(std::lround(feet.y)) + " (the ground begins at " +
                          std::to_string(battle->topOfMap) + ")");
        }
    });
}

// Gathers the floating panels first, then holds each against the screen and against everything
// shown on the stage. The comparison uses the panel's painted area, and a panel without ink is
// passed over.
void ScreenLayout::overlapFaults(platform::App& app, std::vector<std::string>& out) {
    DisplayObject* stage = &app.stage();
    const Rect screen = screenOf(app);
    // The panels that float over a screen a while: the info box and the
    // battle bar's speech and order bubbles.
    std::vector<DisplayObject*> floating;
    for (const auto& child : app.stage().children())
        if (child->name() == InfoText::NAME && seen(child.get())) floating.push_back(child.get());
    const auto& hub = GlobalVars::worldMenu;
    if (LandButtonsPanel* bar =
            hub && hub->overlayPanel ? hub->overlayPanel->landButtonsPanel.get() : nullptr)
        for (const auto& bubble : {bar->speechBubble, bar->enemyOrdersBubble})
            if (bubble && seen(bubble.get())) floating.push_back(bubble.get());
    for (DisplayObject* panel : floating) {
        const Rect box = ink::inkBox(panel, stage);
        if (box.width <= 0) continue;
        if (!inside(box, screen, SLACK))
            out.push_back("a panel is cut by the screen's edge: " + pathOf(panel) + " at " +
                          describeRect(box) + " on a screen " + describeRect(screen));
        eachShown(stage, [&](DisplayObject* obj) {
            // Without this a panel would be reported for lying over its own words and buttons.
            if (within(obj, panel) || !seen(obj)) return;
            if (auto* field = dynamic_cast<platform::TextField*>(obj)) {
                if (blank(field->text())) return;
                const Rect words = onStage(field, field->textBounds(), stage);
                // A panel that ends at x 100 over words that begin at 98 shares 2 units and
                // passes; words that begin at 97 share 3 and are reported, if the shared height is
                // also over SLACK.
                if (overlapping(box, words, SLACK))
                    out.push_back("a panel lies over words: " + pathOf(panel) + " at " + describeRect(box) +
                                  " over \"" + field->text().substr(0, 40) + "\" in " + pathOf(field) +
                                  " at " + describeRect(words));
            } else if (dynamic_cast<ScrollBattle*>(obj) || dynamic_cast<DeathStatsPanel*>(obj)) {
                // A battle scroll and a casualty splat are read whole.
                const Rect under = ink::inkBox(obj, stage);
                if (overlapping(box, under, SLACK))
                    out.push_back("a panel lies over another panel: " + pathOf(panel) + " at " +
                                  describeRect(box) + " over " + pathOf(obj) + " at " + describeRect(under));
            } else if (dynamic_cast<twsBtn*>(obj)) {
                const Rect button = ink::inkBox(obj, stage);
                if (overlapping(box, button, SLACK))
                    out.push_back("a panel lies over a button: " + pathOf(panel) + " at " +
                                  describeRect(box) + " over " + pathOf(obj) + " at " + describeRect(button));
            }
        });
    }
}

// Words of a panel that its own buttons' pictures reach into: a line set
// too close to the row under it. Only a panel's own buttons count; a bar
// floating over a scene's labels is another matter.
void ScreenLayout::wordsOnButtonsFaults(platform::App& app, std::vector<std::string>& out) {
    DisplayObject* stage = &app.stage();
    std::vector<twsBtn*> buttons;
    eachShown(stage, [&](DisplayObject* obj) {
        if (auto* button = dynamic_cast<twsBtn*>(obj); button && seen(button)) buttons.push_back(button);
    });
    eachShown(stage, [&](DisplayObject* obj) {
        auto* field = dynamic_cast<platform::TextField*>(obj);
        if (!field || blank(field->text()) || !seen(field)) return;
        // The letters, without the room a line's box keeps above and below them.
        const double lineRoom = std::max(SLACK, 0.15 * field->fontSize());
        Rect letters = field->textBounds();
        // Trimmed at the top and the bottom alike: at a font size of 20 the room is 3, so bounds
        // 24 high leave 18 for the letters. A line with nothing left is skipped.
        letters.y += lineRoom;
        letters.height -= 2 * lineRoom;
        if (letters.height <= 0) return;
        const Rect words = onStage(field, letters, stage);
        for (twsBtn* button : buttons) {
            // A button's own label is meant to lie on it, so it is left out. The field must lie
            // somewhere under the button's direct parent; that is what makes the button one of the
            // panel's own.
            if (within(field, button) || !button->parent() || !within(field, button->parent())) continue;
            const Rect both = words.intersected(ink::inkBox(button, stage));
            // The boxes are compared first, because looking at single points is far more work. Any
            // shared height goes on to the count, which then decides.
            if (both.width <= SLACK || both.height <= 0) continue;
            const auto images = ink::imagesOf(button);
            int inked = 0;
            // Looks at the middle of each unit square in the shared area and counts those the
            // button paints. An area of 10x4 on whole units has 40 such points; up to
            // MEETING_POINTS of them may be inked, so a button's clear corners do no harm.
            for (double y = std::floor(both.y); y < both.bottom(); ++y)
                for (double x = std::floor(both.x); x < both.right(); ++x)
                    if (ink::inkedAt(images, stage, {x + 0.5, y + 0.5})) ++inked;
            if (inked > MEETING_POINTS)
                out.push_back("words run into a button: \"" + field->text().substr(0, 40) + "\" in " +
                              pathOf(field) + " at " + describeRect(words) + " meet " + pathOf(button) +
                              " at " + describeRect(ink::inkBox(button, stage)));
        }
    });
}

// Compares the lowest painted edges of the two fighters, not their positions, so the figures need
// not share an origin.
void ScreenLayout::duelFootingFaults(platform::App& app, std::vector<std::string>& out) {
    DisplayObject* stage = &app.stage();
    const auto& hub = GlobalVars::worldMenu;
    CaptainBattle* duel = hub ? hub->captainBattle.get() : nullptr;
    // Once it is decided the loser falls or is thrown: no floor holds him.
    if (!duel || !seen(duel) || duel->battleOver) return;
    // Two fighters at rest stand on one floor: their feet on one line.
    std::vector<std::pair<std::string, double>> feet;
    for (const auto& fighter : {duel->heroCharacter, duel->villainCharacter}) {
        // A fighter who moves, falls or is not seen is left out, and the list then has fewer than
        // two entries, so nothing is compared.
        if (!fighter || !seen(fighter.get()) || fighter->isMoving || fighter->fallOffEdge) continue;
        const Rect body = ink::inkBox(fighter.get(), stage);
        if (body.width > 0) feet.emplace_back(pathOf(fighter.get()), body.bottom());
    }
    // Bottoms at 412 and 419 are 7 apart and pass; 412 and 421 are 9 apart and are reported.
    if (feet.size() == 2 && std::abs(feet[0].second - feet[1].second) > FEET_APART)
        out.push_back("the fighters' feet are not on one floor: " + feet[0].first + " at y " +
                      std::to_string(std::lround(feet[0].second)) + ", " + feet[1].first + " at y " +
                      std::to_string(std::lround(feet[1].second)));
}

void ScreenLayout::bareSceneFaults(platform::App& app, std::vector<std::string>& out) {
    DisplayObject* stage = &app.stage();
    const Rect screen = screenOf(app);
    const auto& hub = GlobalVars::worldMenu;
    DisplayObject* scene = nullptr;
    if (hub && hub->captainBattle && seen(hub->captainBattle.get())) scene = hub->captainBattle.get();
    // Comes second on purpose of order: if both scenes are seen, the land battle is the one looked
    // at.
    if (hub && hub->landBattle && seen(hub->landBattle.get())) scene = hub->landBattle.get();
    if (!scene) return;
    // A battle's scene paints the whole screen: its four edges are looked
    // at every few units, a little inside. (On a tall display the stage
    // leaves room above and below it: sky and ground must reach there too.)
    const std::vector<platform::Point> bare = bareEdgePoints(scene, stage, screen);
    if (bare.empty()) return;
    const Rect where = spanOf(bare);
    out.push_back("the scene leaves the screen bare: " + pathOf(scene) + " at " +
                  std::to_string(bare.size()) + " points of its edges within " + describeRect(where) +
                  " on a screen " + describeRect(screen));
}

// Takes the scene's pictures once and tries them at each point. The points lie SLACK inside the
// screen, so a soft or rounded rim does not count as bare.
std::vector<platform::Point> ScreenLayout::bareEdgePoints(DisplayObject* scene, const DisplayObject* stage,
                                                          const Rect& screen) {
    const auto images = ink::imagesOf(scene);
    std::vector<platform::Point> bare;
    const double in = SLACK;
    auto look = [&](double x, double y) {
        if (!ink::inkedAt(images, stage, {x, y})) bare.push_back({x, y});
    };
    // On a screen 600 high from 0, y runs 2, 26 and so on to 578, which is 25 looks down each
    // side. A bare patch narrower than EDGE_STEP can fall between two looks.
    for (double y = screen.y + in; y < screen.bottom() - in; y += EDGE_STEP) {
        look(screen.x + in, y);
        look(screen.right() - in, y);
    }
    for (double x = screen.x + in; x < screen.right() - in; x += EDGE_STEP) {
        look(x, screen.y + in);
        look(x, screen.bottom() - in);
    }
    return bare;
}

Rect ScreenLayout::spanOf(const std::vector<platform::Point>& points) {
    if (points.empty()) return {};
    // Starts at the first point, not at 0,0, which would otherwise be drawn into the span.
    Rect span{points.front().x, points.front().y, 0, 0};
    for (const platform::Point& p : points)
        span = span.united({p.x, p.y, 0.001, 0.001});
    return span;
}

} // namespace testsupport
