#pragma once
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {
class Clip;
}

// The picture of a panel that is filled in anew on every turn (the leader
// display, the map's cards, the crystal ball's words): what
// GameAssets::convertToImage would make of the clip, made for what changed
// only. The clip's art without its words is rasterised once per look (its
// frame and the frames, places, tints and visibility of its parts) and kept
// in the pool; each text field's words are drawn on their own over it, on
// the art's own pixel grid, and drawn again only when their words or their
// look change. Words lie above all the art: a panel whose art covers a field
// is not one for this. One object on the stage, however many fields.
class PanelPicture : public platform::DisplayObject {
public:
    // Looks kept per picture (a leader each, and the odd state), and words.
    static constexpr std::size_t LOOKS_KEPT = 24, WORDS_KEPT = 192;

    PanelPicture(std::string pool, std::string sequence);
    ~PanelPicture() override;

    // Shows the clip, on its current frame, as it stands now. The clip stays
    // the caller's and is left as it was.
    void show(platform::Clip& clip);
    // Starts making the art of a look the panel will show soon (see
    // PicturesAhead), so that showing it later draws only its words. The
    // clip, dressed as show() will then be given it, is kept until then.
    void drawAhead(std::unique_ptr<platform::Clip> clip);
    // Starts drawing, a field a frame, the words of a look the panel will
    // show soon, dressed with the words it will then show; showing the same
    // words on the same art later draws none of them. A picture owned by a
    // shared pointer only (it is let go of with the picture).
    void drawWordsAhead(std::unique_ptr<platform::Clip> clip);
    // Lets go of every kept look and word.
    void forget();

    // What the pictures cost so far: looks and words rasterised as they were
    // shown, and looks shown that had been made ahead.
    int looksDrawn() const { return looksDrawn_; }
    int looksMadeAhead() const { return looksMadeAhead_; }
    int wordsDrawn() const { return wordsDrawn_; }
    int wordsMadeAhead() const { return wordsMadeAhead_; }
    // The fields whose words are shown, by dotted path.
    std::size_t fieldsShown() const;

    // The art's cell about the clip's registration point, as its image has.
    platform::Rect localBounds() const override;
    void render(platform::Painter& painter, const platform::RenderState& state) override;

private:
    struct Words {
        platform::TexturePtr texture; // nullptr: the field draws nothing
        int x = 0, y = 0;             // its first pixel in the art's cell
    };
    struct Field {
        std::string key;
        Words words;
    };
    // The art's cell: where its first pixel lies about the registration
    // point, and its size in pixels.
    struct Cell {
        platform::Point offset;
        int width = 0, height = 0;
    };
    struct WordsAhead;

    std::string pool_, sequence_;
    std::string artSequence_;
    platform::TexturePtr art_;
    Cell cell_;
    std::list<std::string> looks_; // kept looks, the latest first
    std::map<std::string, Field> fields_;
    std::list<std::pair<std::string, Words>> words_; // kept words, the latest first
    int looksDrawn_ = 0, looksMadeAhead_ = 0, wordsDrawn_ = 0, wordsMadeAhead_ = 0;

    // The look's key in the pool: the art as it stands, without its words.
    std::string lookSequence(const platform::Clip& clip) const;
    void showArt(platform::Clip& clip, const std::vector<std::string>& fields);
    Words wordsFor(platform::Clip& clip, const std::string& path, const std::string& key);
    void keepWords(const std::string& key, const Words& words);
    static Words drawWords(platform::Clip& clip, const std::string& path, const Cell& cell);
    // One step of drawing words ahead; whether any is left.
    bool stepWordsAhead(WordsAhead& ahead);
};
