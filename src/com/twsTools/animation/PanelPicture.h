#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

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

    // The clip of a panel filled in anew on every turn: the one kept from the
    // last filling put back as new, or a new one of that name when there is
    // none or it cannot be (see Clip::resetToArt). A turn then costs no clip.
    static platform::Clip& freshClip(std::unique_ptr<platform::Clip>& kept, const std::string& linkageName);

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
    // The words shown, as the clip's drawing shows them, each field's box
    // placed in this object's own coordinates: what the player reads here.
    const std::vector<platform::Clip::ShownWords>& wordsShown() const { return wordsShown_; }

    // The art's cell about the clip's registration point, as its image has.
    platform::Rect localBounds() const override;
    void render(platform::Painter& painter, const platform::RenderState& state) override;

    // A field drawn as words, as a walk of the clip meets it: its dotted
    // path, and the key of what draws it so far (the art's cell comes later).
    struct FieldSeen {
        std::string path;
        std::uint64_t key = 0;
    };

private:
    struct Words {
        platform::TexturePtr texture; // nullptr: the field draws nothing
        int x = 0, y = 0;             // its first pixel in the art's cell
    };
    struct Field {
        std::uint64_t key = 0;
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
    std::list<std::pair<std::uint64_t, Words>> words_; // kept words, the latest first
    std::vector<platform::Clip::ShownWords> wordsShown_;
    // The last showing's walk: its fields (the list reused), and its look's
    // key and name in the pool.
    std::vector<FieldSeen> seen_;
    std::uint64_t lookKey_ = 0;
    std::string lookName_;
    bool shownOnce_ = false;
    int looksDrawn_ = 0, looksMadeAhead_ = 0, wordsDrawn_ = 0, wordsMadeAhead_ = 0;

    // The look's name in the pool: the art as it stands, without its words.
    std::string lookSequence(std::uint64_t look) const;
    // Shows the art of the look; whether it is the art shown already, in
    // the same cell. `fields` of seen_ are the clip's.
    bool showArt(platform::Clip& clip, std::uint64_t look, std::size_t fields);
    Words wordsFor(platform::Clip& clip, const std::string& path, std::uint64_t key);
    void keepWords(std::uint64_t key, const Words& words);
    static Words drawWords(platform::Clip& clip, const std::string& path, const Cell& cell);
    // One step of drawing words ahead; whether any is left.
    bool stepWordsAhead(WordsAhead& ahead);
};
