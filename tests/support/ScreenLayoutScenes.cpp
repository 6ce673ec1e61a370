// The duel's fighters against its command bar and the screen's edges.
#include "support/ScreenLayout.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/InkOnStage.h"
#include "com/game/menu/JoustMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Sky.h"
#include "com/game/panels/DuelButtonsPanel.h"
#include "com/game/panels/LandButtonsPanel.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/seaPhases/CaptainBattle.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/world/Dueler.h"
#include "com/game/world/Jouster.h"
#include "com/game/world/Sailor.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/runtime/App.h"
#include "support/SoftwareScreen.h"
#include "support/WordContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>

namespace testsupport {

namespace {

using platform::DisplayObject;
using platform::Rect;

// Every visible object of kind T in `obj` and below.
template <typename T> void eachOf(DisplayObject* obj, const std::function<void(T&)>& visit) {
    if (!obj || !obj->visible()) return;
    // The search goes on below a match, so a T nested in another T is visited too. Parents come
    // before their children.
    if (auto* found = dynamic_cast<T*>(obj)) visit(*found);
    if (auto* sprite = dynamic_cast<platform::Sprite*>(obj))
        for (const auto& child : sprite->children())
            eachOf(child.get(), visit);
}

// The screen drawn as the window shows it. One screen is kept from look to
// look, as a window keeps its renderer.
Picture windowPicture(platform::App& app) {
    const platform::Viewport v = app.viewport();
    const int width = int(std::lround(v.windowWidth)), height = int(std::lround(v.windowHeight));
    // These statics outlive the call and serve both darkBlockFaults and repeatedGroundFaults. The
    // pixel block has a fixed size, so a window of another size needs a new screen, which then has
    // to upload its textures afresh.
    static std::unique_ptr<SoftwareScreen> screen;
    static int screenWidth = 0, screenHeight = 0;
    if (!screen || screenWidth != width || screenHeight != height) {
        screen = std::make_unique<SoftwareScreen>(width, height);
        screenWidth = width;
        screenHeight = height;
    }
    // The stage is drawn anew on each call; only the renderer and its textures are kept. The sweep
    // follows the draw, so that what this frame used is known before textures are let go. The
    // picture handed back is a copy and stays as it is when the screen is drawn again.
    screen->draw(app);
    screen->sweep();
    return screen->picture();
}

} // namespace

// Makes two checks on each fighter who stands still: that neither side of the screen cuts through
// him, and that he does not stand on a button of the command bar. Each button he touches adds a
// line of its own. Nothing is looked at once the battle is over.
void ScreenLayout::duelBarFaults(platform::App& app, std::vector<std::string>& out) {
    DisplayObject* stage = &app.stage();
    const platform::Viewport v = app.viewport();
    const auto& hub = GlobalVars::worldMenu;
    CaptainBattle* duel = hub ? hub->captainBattle.get() : nullptr;
    if (!duel || !seenOnStage(duel) || duel->battleOver) return;
    DuelButtonsPanel* bar = hub->overlayPanel ? hub->overlayPanel->duelButtonsPanel.get() : nullptr;
    for (const auto& fighter : {duel->heroCharacter, duel->villainCharacter}) {
        // A fighter on his way (arriving, pushed, vaulting) may pass anywhere.
        if (!fighter || !seenOnStage(fighter.get()) || fighter->isMoving || fighter->fallOffEdge) continue;
        const Rect body = ink::inkBox(fighter.get(), stage);
        if (body.width <= 0) continue;
        const std::string who = fighter == duel->heroCharacter ? "the player's fighter" : "the foe's fighter";
        // One waiting wholly past the edge for his order is not in the picture yet.
        const auto across = [&](double edge) { return body.x < edge - SLACK && body.right() > edge + SLACK; };
        // The body must reach more than SLACK beyond the edge on both sides of it. With the edge
        // at 0 and a SLACK below 30, a body from -30 to 40 is reported, while one from -80 to -10
        // is wholly outside and passes.
        if (across(v.screenLeft()) || across(v.screenRight()))
            out.push_back(who + " stands past the screen's edge at " + describeRect(body));
        // Tested only after the screen's edges, so that a duel without a visible bar still gets
        // the edge check.
        if (!bar || !seenOnStage(bar)) continue;
        // T has to be named here, since it cannot be deduced from a lambda passed as a
        // std::function. The return inside the lambda leaves this one button; the search goes on
        // to the next.
        eachOf<twsBtn>(bar, [&](twsBtn& button) {
            if (!seenOnStage(&button)) return;
            const Rect face = ink::inkBox(&button, stage);
            // Feet that touch a button count: a little air must show between them.
            const Rect both = face.intersected({body.x, body.y, body.width, body.height + SLACK});
            // The body was lengthened downwards by SLACK, so feet exactly on a button's top edge
            // overlap it by SLACK in height and are reported, while a gap of SLACK or more passes.
            // Sideways, an overlap of up to SLACK is let go as a mere brush.
            if (both.width > SLACK && both.height > 0)
                out.push_back(who + " at " + describeRect(body) + " stands on the command bar's " +
                              button.name() + " at " + describeRect(face));
        });
    }
}

// Slides a square over the lower third of the drawn window and counts the places where each pixel
// is dark and hardly differs from the others. It works in window pixels, but the fault is told in
// stage units, as in the other checks.
void ScreenLayout::darkBlockFaults(platform::App& app, std::vector<std::string>& out) {
    const auto& hub = GlobalVars::worldMenu;
    CaptainBattle* duel = hub ? hub->captainBattle.get() : nullptr;
    if (!duel || !seenOnStage(duel)) return;
    const platform::Viewport v = app.viewport();
    const Picture picture = windowPicture(app);
    const int width = picture.width, height = picture.height;
    // The lower part of the scene, where its floor and ground lie, in
    // squares: one of a single dark shade reads as a hole in the picture.
    // The fighters are no part of the scene's art: a dark-clad one is no hole.
    std::vector<Rect> fighters;
    // The fighters' boxes are measured on the stage and must be brought into window pixels before
    // they can be compared with the squares.
    for (const auto& fighter : {duel->heroCharacter, duel->villainCharacter})
        if (fighter && seenOnStage(fighter.get()))
            fighters.push_back(v.stageToWindow().transformRect(ink::inkBox(fighter.get(), &app.stage())));
    // The block's size follows the view's scale but never falls below 8 pixels, which also keeps
    // the half-side steps of the loops below above zero.
    const int side = std::max(8, int(std::lround(DARK_BLOCK * v.scale)));
    Rect where;
    int blocks = 0;
    // Squares overlap by half, so a patch need not line up with the grid to be found. With a side
    // of 8 the steps are 4, and a patch 12 pixels wide and high holds a whole square wherever it
    // begins. The count in the message is therefore of overlapping squares, not of separate
    // patches.
    for (int top = height * 2 / 3; top + side <= height; top += side / 2)
        for (int left = 0; left + side <= width; left += side / 2) {
            std::uint32_t lowest[3] = {255, 255, 255}, highest[3] = {0, 0, 0};
            bool dark = true;
            for (int y = top; y < top + side && dark; ++y)
                for (int x = left; x < left + side; ++x) {
                    const std::uint32_t pixel = picture.pixels[std::size_t(y) * width + x] & 0xFFFFFF;
                    // One pixel that is bright enough clears the square. The break leaves the row,
                    // and the test of dark in the outer loop ends the rest.
                    if (WordContrast::luminance(pixel) >= DARK) {
                        dark = false;
                        break;
                    }
                    for (int k = 0; k < 3; ++k) {
                        const std::uint32_t c = (pixel >> (8 * k)) & 0xFF;
                        lowest[k] = std::min(lowest[k], c), highest[k] = std::max(highest[k], c);
                    }
                }
            bool flat = true;
            // The spread is taken for each channel alone, so a dark square that varies only in
            // blue is still not flat. After an early break the extremes are incomplete and the
            // unsigned subtraction may wrap, which does not matter because such a square is
            // already ruled out by dark.
            for (int k = 0; k < 3; ++k)
                flat = flat && highest[k] - lowest[k] <= FLAT_SPREAD;
            if (!dark || !flat) continue;
            const Rect inWindow{double(left), double(top), double(side), double(side)};
            if (std::any_of(fighters.begin(), fighters.end(),
                            [&](const Rect& f) { return f.intersected(inWindow).width > 0; }))
                continue;
            const platform::Point at = v.windowToStage({double(left), double(top)});
            const Rect square{at.x, at.y, side / v.scale, side / v.scale};
            where = blocks++ == 0 ? square : where.united(square);
        }
    if (blocks > 0)
        out.push_back("the duel shows a flat dark block: " + std::to_string(blocks) + " squares within " +
                      describeRect(where));
}

// Samples the screen on a grid of points and gathers those where the phase's sky shows with no
// other picture of the duel inked over it. The check needs both the battle's backdrop and the sky
// to be seen on the stage.
void ScreenLayout::twoSkiesFaults(platform::App& app, std::vector<std::string>& out) {
    const auto& hub = GlobalVars::worldMenu;
    CaptainBattle* duel = hub ? hub->captainBattle.get() : nullptr;
    if (!duel || !seenOnStage(duel) || !duel->landBattleBG || !seenOnStage(duel->landBattleBG.get())) return;
    if (!duel->sky || !seenOnStage(duel->sky.get())) return;
    DisplayObject* stage = &app.stage();
    const platform::Viewport v = app.viewport();
    // Where the phase's sky is inked and nothing of the scene over it is.
    std::vector<const platform::Image*> over;
    // The sky's own pictures are kept out of the covering ones. If they stayed in, each inked
    // point of the sky would count as covered by itself and none could ever be bare.
    const auto skyImages = ink::imagesOf(duel->sky.get());
    for (const platform::Image* image : ink::imagesOf(duel))
        if (std::find(skyImages.begin(), skyImages.end(), image) == skyImages.end()) over.push_back(image);
    std::vector<platform::Point> bare;
    for (double y = v.screenTop() + SLACK; y < v.screenBottom(); y += EDGE_STEP)
        for (double x = v.screenLeft() + SLACK; x < v.screenRight(); x += EDGE_STEP)
            if (ink::inkedAt(skyImages, stage, {x, y}) && !ink::inkedAt(over, stage, {x, y}))
                bare.push_back({x, y});
    if (!bare.empty())
        out.push_back("two skies show in the duel: the phase's sky past the backdrop's within " +
                      describeRect(spanOf(bare)));
}

// Looks for a pattern that repeats down the ground below the stage, by comparing the drawn rows
// with the same rows shifted further and further. A shift at which little difference is left is
// the period of the repeat.
void ScreenLayout::repeatedGroundFaults(platform::App& app, std::vector<std::string>& out) {
    const auto& hub = GlobalVars::worldMenu;
    std::shared_ptr<DisplayObject> scene;
    if (hub && hub->captainBattle && seenOnStage(hub->captainBattle.get())) scene = hub->captainBattle;
    // Assigned last, so the land battle is the scene looked at when both are seen.
    if (hub && hub->landBattle && seenOnStage(hub->landBattle.get())) scene = hub->landBattle;
    const platform::Viewport v = app.viewport();
    const double below = GlobalVars::stageH + EDGE_STEP;
    // The strip below the stage must be at least four of the shortest periods high, in stage
    // units; with less there is too little ground to tell a repeat from chance.
    if (!scene || v.screenBottom() - below < 4 * SHORTEST_PERIOD) return;
    // The ground is laid once with its scene: one look at each scene will do.
    static std::weak_ptr<DisplayObject> lastScene;
    static std::vector<std::string> lastFaults;
    // The weak pointer lets the old scene die. Once it has, lock() gives null, which differs from
    // the scene tested above, so a new scene is measured even if it is placed at the same address.
    // Later looks at the same scene add the stored lines again without drawing.
    if (lastScene.lock() != scene) {
        lastScene = scene;
        lastFaults.clear();
        const Picture picture = windowPicture(app);
        const int top = int(std::lround(v.stageToWindow().transform({0, below}).y));
        const int bottom = picture.height - 2;
        // Each row's shades less the row's mean, every other row and fourth column.
        std::vector<std::vector<double>> rows;
        for (int y = std::max(0, top); y < bottom; y += 2) {
            std::vector<double> row;
            for (int x = 0; x < picture.width; x += 4)
                row.push_back(255 * WordContrast::luminance(
                                        picture.pixels[std::size_t(y) * picture.width + x] & 0xFFFFFF));
            // Taking off the mean leaves only the pattern along the row, so ground that merely
            // darkens with depth is not told apart by it. Shades 10, 20, 30 and 110, 120, 130 both
            // become -10, 0, 10.
            double mean = 0;
            for (double shade : row)
                mean += shade;
            mean /= double(row.size());
            for (double& shade : row)
                shade -= mean;
            rows.push_back(std::move(row));
        }
        // The mean absolute difference between each row and the one shift rows below it. A shift
        // of 0 compares with zero instead, which gives the strength of the pattern itself. With no
        // rows the answer is 0, which keeps empty ground from being reported.
        auto meanGap = [&](std::size_t shift) {
            double sum = 0;
            std::size_t n = 0;
            for (std::size_t r = 0; r + shift < rows.size(); ++r)
                for (std::size_t x = 0; x < rows[r].size(); ++x, ++n)
                    sum += std::abs(rows[r][x] - (shift ? rows[r + shift][x] : 0));
            return n ? sum / double(n) : 0;
        };
        const double strength = meanGap(0);
        double closest = 1e9;
        std::size_t period = 0;
        // Shifts count sampled rows, which lie two pixels apart: a shift of 24 means 48 pixels,
        // hence the halving here and the doubling in the message. Stopping at half the rows leaves
        // at least half of them to compare. The strict comparison keeps the shortest of equally
        // good shifts, so an exact repeat is given by its period and not by a multiple of it.
        for (std::size_t shift = SHORTEST_PERIOD / 2; shift <= rows.size() / 2; ++shift)
            if (const double gap = meanGap(shift); gap < closest) closest = gap, period = shift;
        // What is left at the best shift is weighed against the pattern's own strength, so bold
        // and faint art are judged alike. The floor on strength comes first because nearly plain
        // ground matches itself at any shift.
        if (strength > PATTERN && closest < REPEAT_LEFT * strength) {
            char line[160];
            std::snprintf(
                line, sizeof line,
                "the ground below the stage repeats every %zu pixels from window row %d (pattern %.2f, "
                "left at the repeat %.2f)",
                2 * period, top, strength, closest);
            lastFaults.push_back(line);
        }
    }
    out.insert(out.end(), lastFaults.begin(), lastFaults.end());
}

// Sets each visible aim button against each visible knight by the points where both have ink, not
// by their boxes, so a button in an empty corner of a knight's box passes. One button over both
// knights gives two lines.
void ScreenLayout::joustAimFaults(platform::App& app, std::vector<std::string>& out) {
    const auto& hub = GlobalVars::worldMenu;
    JoustMenu* joust = hub ? hub->joustMenu.get() : nullptr;
    if (!joust || !seenOnStage(joust)) return;
    DisplayObject* stage = &app.stage();
    for (const auto& knight : {joust->heroCharacter, joust->villainCharacter}) {
        if (!knight || !seenOnStage(knight.get())) continue;
        for (const auto& button : {joust->buttonAimShield, joust->buttonAimTorso, joust->buttonAimHead}) {
            if (!button || !seenOnStage(button.get())) continue;
            // Ink of both at one point is a button over the rider or his horse.
            if (const int shared = ink::overlap(button.get(), knight.get(), stage); shared > 0)
                out.push_back("the joust's " + button->name() + " at " +
                              describeRect(ink::inkBox(button.get(), stage)) + " lies over a knight at " +
                              describeRect(ink::inkBox(knight.get(), stage)) + " (" + std::to_string(shared) +
                              " points)");
        }
    }
}

// The same ink test as for the aim buttons, with the instructions card in their place. A card that
// is absent or not seen on the stage ends the check at once.
void ScreenLayout::joustCardFaults(platform::App& app, std::vector<std::string>& out) {
    const auto& hub = GlobalVars::worldMenu;
    JoustMenu* joust = hub ? hub->joustMenu.get() : nullptr;
    if (!joust || !seenOnStage(joust) || !joust->instructionsPanel) return;
    platform::Image* card = joust->instructionsPanel.get();
    if (!seenOnStage(card)) return;
    DisplayObject* stage = &app.stage();
    for (const auto& knight : {joust->heroCharacter, joust->villainCharacter}) {
        if (!knight || !seenOnStage(knight.get())) continue;
        if (const int shared = ink::overlap(card, knight.get(), stage); shared > 0)
            out.push_back("the joust's instructions card at " + describeRect(ink::inkBox(card, stage)) +
                          " lies over a knight at " + describeRect(ink::inkBox(knight.get(), stage)) + " (" +
                          std::to_string(shared) + " points)");
    }
}

// Needs the land battle and its command bar on the stage together.
void ScreenLayout::castleButtonFaults(platform::App& app, std::vector<std::string>& out) {
    const auto& hub = GlobalVars::worldMenu;
    LandBattle* battle = hub ? hub->landBattle.get() : nullptr;
    LandButtonsPanel* bar = hub && hub->overlayPanel ? hub->overlayPanel->landButtonsPanel.get() : nullptr;
    if (!battle || !seenOnStage(battle) || !bar || !seenOnStage(bar)) return;
    DisplayObject* stage = &app.stage();
    // The castle's two parts are tested apart, so a button over both is reported twice, each time
    // with its own count of points.
    for (const auto& part : {battle->castle, battle->castleBack}) {
        if (!part || !seenOnStage(part.get())) continue;
        eachOf<twsBtn>(bar, [&](twsBtn& button) {
            if (!seenOnStage(&button)) return;
            if (const int shared = ink::overlap(&button, part.get(), stage); shared > 0)
                out.push_back("the command bar's " + button.name() + " at " +
                              describeRect(ink::inkBox(&button, stage)) + " lies over the castle (" +
                              std::to_string(shared) + " points)");
        });
    }
}

// Finds colossi standing still on the field with a side of the screen running through them. The
// rule is the one duelBarFaults applies to its fighters, here with the screen's extent added to
// the message.
void ScreenLayout::fieldColossusFaults(platform::App& app, std::vector<std::string>& out) {
    const auto& hub = GlobalVars::worldMenu;
    LandBattle* battle = hub ? hub->landBattle.get() : nullptr;
    if (!battle || !seenOnStage(battle)) return;
    DisplayObject* stage = &app.stage();
    const platform::Viewport v = app.viewport();
    eachOf<Sailor>(battle, [&](Sailor& giant) {
        // One marching in, thrown, fleeing or fallen may pass the edge.
        if (giant.cType != CharacterTypes::COLOSSUS_TROOP || !seenOnStage(&giant) || giant.isMoving ||
            giant.airBorne || giant.isFleeing || giant.isDead)
            return;
        const Rect body = ink::inkBox(&giant, stage);
        if (body.width <= 0) return;
        // One waiting wholly past the edge for his order is not in the picture yet.
        const auto across = [&](double edge) { return body.x < edge - SLACK && body.right() > edge + SLACK; };
        if (across(v.screenLeft()) || across(v.screenRight()))
            out.push_back("a colossus stands cut by the screen's side at " + describeRect(body) +
                          " on a screen " + std::to_string(std::lround(v.screenLeft())) + " to " +
                          std::to_string(std::lround(v.screenRight())));
    });
}

} // namespace testsupport
