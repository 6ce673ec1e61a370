/*
 * Gathers the words on show into one list in stage units and reports those painted into pictures
 * that are badly placed or too small. The display tree is first flattened in drawing order, and an
 * object's index in that list then decides what lies under a sheet and what is covered by
 * something later. Words come from text fields, from panel pictures and from images whose texture
 * belongs to a pack that kept its words. The fault check runs the whole gathering again on each
 * call and keeps nothing between calls.
 */
#include "support/PictureWords.h"

#include "com/twsTools/animation/PanelPicture.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/ClipTextDrawing.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/runtime/App.h"
#include "support/ScreenLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

namespace testsupport {

namespace {

using platform::DisplayObject;
using platform::Rect;

// The objects drawn now with the alpha they are drawn at, parents first.
void drawn(DisplayObject* obj, double alpha, std::vector<std::pair<DisplayObject*, double>>& out) {
    // An object that is hidden or nearly transparent takes its whole subtree with it. Alphas
    // multiply on the way down: a child at 0.2 in a parent at 0.2 has 0.04 and is left out.
    if (!obj || !obj->visible()) return;
    alpha *= obj->alpha();
    if (alpha <= 0.05) return;
    out.emplace_back(obj, alpha);
    if (auto* sprite = dynamic_cast<platform::Sprite*>(obj))
        for (const auto& child : sprite->children())
            drawn(child.get(), alpha, out);
}

std::string pathOf(const DisplayObject* obj) {
    std::string path;
    // Climbs from the object to the root, putting each name in front. Unnamed parents are skipped,
    // so "card/title" need not mean a direct parent.
    for (const DisplayObject* o = obj; o; o = o->parent())
        if (!o->name().empty()) path = o->name() + (path.empty() ? "" : "/" + path);
    return path;
}

bool hasWords(const std::string& text) {
    // The unsigned char matters: isspace is undefined for negative values, which bytes beyond
    // ASCII can be where char is signed.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
}

// How much a matrix scales lengths, on average over its two axes.
double lengthScale(const platform::Matrix& m) {
    // The root of the determinant's size: scales of 2 and 0.5 average to 1, a rotation changes
    // nothing, and a mirrored matrix still gives a positive length.
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// A field's words painted into a picture, placed on the stage.
ShownWords paintedWords(const platform::Clip::ShownWords& w, const platform::Matrix& boxToStage,
                        const std::string& where, double alpha, bool underSheet, bool inScene,
                        std::size_t drawnAt) {
    const double s = lengthScale(boxToStage);
    double drawnSize = 0;
    // The extent is in the same space as the field's box, so one matrix places both. The size the
    // words are really drawn at comes back through the pointer and still needs scaling to the
    // stage.
    const Rect words = platform::clipTextExtent(w.field, &drawnSize);
    // Filled by position, so the order must follow ShownWords. The bare true is inPicture and the
    // bare false is covered, which is settled later in shown().
    return {w.field.text,
            where,
            boxToStage.transformRect(w.field.box),
            boxToStage.transformRect(words),
            drawnSize * s,
            w.field.color,
            w.field.outlineColor,
            w.field.outlineWidth * s,
            alpha * w.alpha,
            true,
            underSheet,
            false,
            inScene,
            drawnAt};
}

} // namespace

std::vector<ShownWords> PictureWords::shown(platform::App& app) {
    DisplayObject* stage = &app.stage();
    std::vector<std::pair<DisplayObject*, double>> objects;
    drawn(stage, 1, objects);
    // Kept apart during the walk so that text fields can come first in the result.
    std::vector<ShownWords> fields, pictured;
    std::map<const platform::Texture*, const TexturePack*> packOf;
    // A pack is recognised by the texture of its first atlas entry. Packs without words or without
    // an atlas have nothing to look up.
    for (const auto& pack : TexturePack::filedPacks())
        if (!pack->words.empty() && !pack->atlas.empty())
            packOf[pack->atlas.front().second.get()] = pack.get();
    const platform::Viewport v = app.viewport();
    const Rect screen{v.screenLeft(), v.screenTop(), v.screenWidthInStage(), v.screenHeightInStage()};
    // What lies under the last sheet drawn over most of the screen.
    std::size_t lastSheet = 0;
    // A later sheet replaces an earlier one. On an 800x600 screen a quad must cover 240000 square
    // units, such as 800x300. Index 0 also stands for no sheet, and then no object counts as under
    // one, since no index is below 0.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (auto* quad = dynamic_cast<platform::Quad*>(objects[i].first); quad && quad->onStage()) {
            const Rect covered = quad->getBounds(stage).intersected(screen);
            if (covered.width * covered.height >= 0.5 * screen.width * screen.height) lastSheet = i;
        }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto [obj, alpha] = objects[i];
        if (!obj->onStage()) continue;
        const bool underSheet = i < lastSheet;
        const platform::Matrix toStage = obj->getTransformationMatrix(stage);
        const double scale = lengthScale(toStage);
        if (auto* field = dynamic_cast<platform::TextField*>(obj)) {
            if (!hasWords(field->text())) continue;
            fields.push_back({field->text(), pathOf(field),
                              toStage.transformRect({0, 0, field->boxWidth(), field->boxHeight()}),
                              toStage.transformRect(field->textBounds()), field->fontSize() * scale,
                              field->color(), field->outlineColor(), field->outlineWidth() * scale, alpha,
                              false, underSheet, false, false, i});
            continue;
        }
        // A panel's picture draws each field's words over its art.
        if (auto* panel = dynamic_cast<PanelPicture*>(obj)) {
            const Rect pictureBox = panel->getBounds(stage);
            // Being larger than the screen in one direction is enough. Such words are spared the
            // edge and size checks in faults().
            const bool inScene = pictureBox.width > screen.width || pictureBox.height > screen.height;
            for (const platform::Clip::ShownWords& w : panel->wordsShown())
                pictured.push_back(
                    paintedWords(w, w.toClip.then(toStage), pathOf(panel), alpha, underSheet, inScene, i));
            continue;
        }
        auto* image = dynamic_cast<platform::Image*>(obj);
        if (!image || !image->texture()) continue;
        const auto found = packOf.find(image->texture().get());
        // An image with a texture of no listed pack has no words known here, so it adds nothing.
        if (found == packOf.end()) continue;
        // The picture's first pixel shows the clip at the pack's offset
        // (whatever pivot the screen gave the image since).
        const TexturePack& pack = *found->second;
        const Rect pictureBox = image->getBounds(stage);
        const bool inScene = pictureBox.width > screen.width || pictureBox.height > screen.height;
        // Moves the clip so that the point at the pack's offset falls on the image's own origin,
        // then goes on to the stage. With an offset of (-12, -8), the clip's origin lands at (12,
        // 8) in the image.
        const platform::Matrix clipToStage =
            platform::Matrix{1, 0, 0, 1, -pack.offset.x, -pack.offset.y}.then(toStage);
        for (const platform::Clip::ShownWords& w : pack.words)
            pictured.push_back(
                paintedWords(w, w.toClip.then(clipToStage), pathOf(image), alpha, underSheet, inScene, i));
    }
    // From here the list is no longer in drawing order, so the covering test must go by drawnAt
    // and not by position in the list.
    fields.insert(fields.end(), pictured.begin(), pictured.end());
    // What is drawn after each field's own object, leaves only (a container
    // draws nothing of its own).
    for (ShownWords& w : fields) {
        const double area = w.words.width * w.words.height;
        // Without an area there is no share to measure, and covered stays false.
        if (area <= 0) continue;
        // Each later object is measured alone: two that hide a fifth each do not add up to
        // covered. For words of 100x20 the threshold is 600 square units, so an overlap of 40x20
        // is enough.
        for (std::size_t j = w.drawnAt + 1; j < objects.size() && !w.covered; ++j) {
            auto [later, laterAlpha] = objects[j];
            // Anything fainter than 0.3 is taken to let the words show through, and other text
            // fields are not counted as covering.
            if (laterAlpha < 0.3 || !later->onStage() || dynamic_cast<platform::Sprite*>(later) ||
                dynamic_cast<platform::TextField*>(later))
                continue;
            const Rect over = later->getBounds(stage).intersected(w.words);
            w.covered = over.width > 0 && over.height > 0 && over.width * over.height >= 0.3 * area;
        }
    }
    return fields;
}

void PictureWords::faults(platform::App& app, std::vector<std::string>& out) {
    const platform::Viewport v = app.viewport();
    const Rect screen{v.screenLeft(), v.screenTop(), v.screenWidthInStage(), v.screenHeightInStage()};
    constexpr double SLACK = 2;
    for (const ShownWords& w : shown(app)) {
        if (!w.inPicture) continue;
        const std::string quoted = "\"" + w.text.substr(0, 40) + "\" in the picture " + w.where;
        // As for a text field: a line's box stands a little above and below its letters.
        const double lineRoom = std::max(SLACK, 0.15 * w.fontSize);
        const Rect roomy{w.box.x - SLACK, w.box.y - lineRoom, w.box.width + 2 * SLACK,
                         w.box.height + 2 * lineRoom};
        if (!within(w.words, roomy))
            out.push_back("words outside their box: " + quoted + ", words " + describeRect(w.words) +
                          " in a box " + describeRect(w.box));
        const Rect roomyScreen{screen.x - SLACK, screen.y - SLACK, screen.width + 2 * SLACK,
                               screen.height + 2 * SLACK};
        // Only words that cross the edge are reported, not those wholly off the screen. With the
        // right edge at 800, words ending at 801 pass within the slack and words ending at 803 do
        // not.
        const bool partlyOn = w.words.intersected(screen).width > 0 && w.words.intersected(screen).height > 0;
        if (!w.inScene && partlyOn && !within(w.words, roomyScreen))
            out.push_back("words cut by the screen's edge: " + quoted + " at " + describeRect(w.words) +
                          " on a screen " + describeRect(screen));
        // The test uses the unrounded size, so words of 8.96 are reported although the message
        // prints 9.0.
        if (!w.inScene && w.fontSize < MIN_SIZE) {
            std::ostringstream size;
            size.precision(1);
            size << std::fixed << w.fontSize;
            out.push_back("words shrunk too small to read: " + quoted + ", drawn " + size.str() +
                          " units tall to fit their box");
        }
    }
}

} // namespace testsupport
