#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/ClipDefinition.h"
#include "platform/assets/ClipPainter.h"
#include "platform/assets/ClipText.h"
#include "platform/assets/ColorTransform.h"
#include "platform/display/Geometry.h"

typedef struct _cairo cairo_t;

namespace platform {

struct FrameLabel {
    std::string name;
    int frame = 1;
};

// An instance of a library clip: frames (1-based, optionally labelled), named
// parts that are clips of their own, named text fields, a transform and a
// colour transform. Its coordinates are about its registration point. It is
// drawn into a cairo context, never onto the stage directly: the toolkit
// rasterises it into textures.
class Clip {
public:
    enum class Source { Art, Painter, Placeholder };

    // Instances come from AssetLibrary::create.
    Clip(std::string linkageName, std::shared_ptr<const ClipDefinition> art);
    Clip(std::string linkageName, std::unique_ptr<ClipPainter> painter, Source source = Source::Painter);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // The library name for a clip made by name; the part name for a part.
    const std::string& name() const { return name_; }
    const std::string& linkageName() const { return linkage_; }
    Source source() const { return source_; }
    bool isPlaceholder() const { return source_ == Source::Placeholder; }
    // Puts a clip drawn from art back as AssetLibrary::create makes it: frame
    // 1, untransformed, shown, every part and field as its art gives them.
    // Its parts and fields are kept, so that a panel filled in anew on every
    // turn costs no new clip. False, and nothing changed, for a clip that is
    // not drawn from art (a painter's keeps state of its own): make it anew.
    bool resetToArt();

    // Frames.
    int totalFrames() const;
    int currentFrame() const { return frame_; }
    // Frames outside 1..totalFrames are clamped to it.
    void gotoAndStop(int frame);
    // false (and the frame unchanged) for an unknown label.
    bool gotoAndStop(std::string_view label);
    std::string currentFrameLabel() const;
    std::vector<FrameLabel> frameLabels() const;

    // Parts and text fields by name or dotted path ("gradientHeading.
    // gradientText.headingText"); nullptr when there is none.
    Clip* part(std::string_view path);
    const Clip* part(std::string_view path) const;
    ClipText* text(std::string_view path);
    const ClipText* text(std::string_view path) const;
    // Shorthand: the text of a field, or "" when there is none.
    std::string textOf(std::string_view path) const;
    // Sets a field's text; false when there is no such field.
    bool setText(std::string_view path, std::string text);
    std::vector<std::string> partNames() const;
    std::vector<std::string> textNames() const;
    // Each field, and each part as the current frame shows it, by name in
    // the order of the lists above, without making a list.
    template <class Fn> void forEachText(Fn&& fn) const {
        for (const auto& [name, field] : texts_)
            fn(name, field);
    }
    template <class Fn> void forEachPart(Fn&& fn) const {
        for (const auto& [name, first] : parts_)
            if (const Clip* shown = ownPart(name)) fn(name, *shown);
    }

    // For painters: declare a text field or a part.
    ClipText& addText(ClipText field);
    Clip& addPart(const std::string& name, std::unique_ptr<Clip> part);

    // Transform (to the parent's coordinates). Rotation in radians, clockwise.
    const Matrix& transform() const { return matrix_; }
    void setTransform(const Matrix& m) { matrix_ = m; }
    bool hasTransform() const { return !(matrix_ == Matrix{}); }
    double x() const { return matrix_.tx; }
    void setX(double v) { matrix_.tx = v; }
    double y() const { return matrix_.ty; }
    void setY(double v) { matrix_.ty = v; }
    double scaleX() const;
    void setScaleX(double v);
    double scaleY() const;
    void setScaleY(double v);
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    double rotation() const;
    void setRotation(double radians);
    // Size of the bounds in the parent's space; setting one changes the scale.
    double width() const { return boundsInParent().width; }
    void setWidth(double w);
    double height() const { return boundsInParent().height; }
    void setHeight(double h);

    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    double alpha() const { return alpha_; }
    void setAlpha(double a);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& t) { colorTransform_ = t; }

    // Bounds of the current frame about the registration point, in the clip's
    // own coordinates and in its parent's (its transform applied). Hidden
    // parts and text fields do not count; a visible text field counts with
    // its whole box.
    Rect bounds() const;
    Rect boundsInParent() const;
    // The box of the field at a dotted path where the current frames place
    // it, in the clip's own coordinates; none when no frame shows it.
    std::optional<Rect> fieldBox(std::string_view path) const;

    // Draws the current frame: `toTarget` maps the clip's own coordinates into
    // the context's current space (the clip's own transform is not applied;
    // see drawInParent). Alpha and colour transform show; smoothing off draws
    // without antialiasing.
    void draw(cairo_t* cr, const Matrix& toTarget = {}, bool smoothing = true) const;
    // What a drawing shows: all of it, the art without the words of the text
    // fields, or only words (of every field, or of the one at a dotted path),
    // each through its parts' places, alphas and colour transforms as among
    // the rest. A clip that paints itself is art, its fields and all.
    struct Layers {
        bool art = true;
        bool words = true;
        std::string_view field; // with the art left out: this field only
    };
    void drawLayers(cairo_t* cr, const Layers& layers, const Matrix& toTarget = {},
                    bool smoothing = true) const;
    // The words a drawing of the current frame shows: each visible field with
    // words, placed in the clip's own coordinates (its box through `toClip`),
    // its colours through the colour transforms of the parts it lies in.
    struct ShownWords {
        ClipText field;
        Matrix toClip; // the field's box coordinates → the clip's
        double alpha = 1;
    };
    std::vector<ShownWords> wordsShown() const;
    // As draw, with the clip's own transform applied first.
    void drawInParent(cairo_t* cr, const Matrix& parentToTarget = {}, bool smoothing = true) const;
    // Reads the art the current frame draws (its visible parts' too) as a
    // first measure and draw would, without drawing, in at most `most`
    // pieces (a piece: a run of art read, measured, or its framed copy
    // read), so that a large picture's reading can be spread over frames.
    // The pieces done; 0 once the frame's art is all read.
    std::size_t readArt(std::size_t most = SIZE_MAX) const;

private:
    using PartsByName = std::map<std::string, std::unique_ptr<Clip>, std::less<>>;
    using OtherPictures = std::map<std::pair<std::string, int>, std::unique_ptr<Clip>>;
    using TextsByName = std::map<std::string, ClipText, std::less<>>;

    std::string name_, linkage_;
    Source source_;
    std::shared_ptr<const ClipDefinition> art_;
    std::unique_ptr<ClipPainter> painter_;
    int frame_ = 1;
    int placeholderFrames_ = 1;
    Matrix matrix_;
    bool visible_ = true;
    // A part its owner's art made, and whether that art shows it at first.
    bool fromArt_ = false, artVisible_ = true;
    double alpha_ = 1;
    ColorTransform colorTransform_;
    PartsByName parts_;
    // The parts that later frames draw with other art under a name, by name
    // and picture number (parts_ holds each name's first picture).
    OtherPictures otherPictures_;
    TextsByName texts_;
    // Each field as the art first gives it (in art_, which outlives the
    // clip's use of it), to tell the game's restyling from a frame's look.
    std::map<std::string, const ClipText*, std::less<>> artTexts_;

    // Makes the parts and fields the art gives; the `reuse` maps hold parts
    // and fields of an earlier setting-up to put back as new in place of
    // making them.
    void setUpFromArt(PartsByName* reuseParts = nullptr, OtherPictures* reuseOthers = nullptr,
                      TextsByName* reuseTexts = nullptr);
    // Puts the parts and fields back as the art gave them, in place; false
    // when a part is one the art did not make or cannot be put back so.
    bool resetInPlace();
    const FrameSpec* frameSpec() const;
    void drawContent(cairo_t* cr, bool smoothing, const Layers& layers) const;
    // The part a frame's layer draws, and a name's part on the current frame.
    Clip* partOnFrame(const PartSpec& layout) const;
    Clip* ownPart(std::string_view name) const;
    // Places a text field as its layer on the current frame.
    ClipText placedText(const ClipText& layout) const;
    void collectWords(std::vector<ShownWords>& out, const Matrix& toTarget, const ColorTransform& tint,
                      double alpha) const;
};

} // namespace platform
