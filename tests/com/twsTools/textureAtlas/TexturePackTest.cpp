/*
 * Checks the registry of texture packs, the sheet that a SpriteSequence packs its cells into, and
 * the images and clips that a finished TexturePack hands out. Test sequences are built with a
 * different solid colour per cell, so one pixel read from a sheet or a frame tells which cell it
 * came from. The registry is static state shared by the tests, so the ones that file packs set up
 * an EmptyRegistry first. Filing order matters throughout, because a lookup by pool alone answers
 * with the oldest pack.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "com/twsTools/TestClips.h"
#include "com/twsTools/textureAtlas/SpriteSequence.h"
#include "com/twsTools/textureAtlas/TexturePack.h"

using platform::Bitmap;

namespace {
// The defaulted comparison is what lets EXPECT_EQ compare whole lists of keys and std::find search
// them.
struct Key {
    std::string pool, sequence;
    bool operator==(const Key&) const = default;
};

// GoogleTest finds this through the namespace of Key and prints readable keys when a comparison
// fails.
std::ostream& operator<<(std::ostream& os, const Key& k) {
    return os << "(" << k.pool << ", " << k.sequence << ")";
}

// `count` cells of w × h, cell i filled with the colour i + 1.
std::unique_ptr<SpriteSequence> cells(const std::string& pool, const std::string& sequence, int count, int w,
                                      int h) {
    // With a count of 0 the loop adds no sprite, which gives the frameless sequence that the null
    // sheet and missing image checks need.
    auto set = std::make_unique<SpriteSequence>();
    set->pool = pool;
    set->sequence = sequence;
    set->sktWid = w;
    set->sktHeight = h;
    set->total_cells = count;
    for (int i = 0; i < count; ++i) {
        auto cell = Bitmap::create(w, h);
        // Colours start at 1, so the first cell is told apart from plain colour 0.
        cell->fillRect({0, 0, double(w), double(h)}, cliptest::opaque(std::uint32_t(i + 1)));
        set->sprites.push_back(std::move(cell));
    }
    return set;
}

// The sequence dies when this returns, so the pack must be complete once its constructor has run.
std::shared_ptr<TexturePack> pack(const Key& k, int count = 1) {
    auto frames = cells(k.pool, k.sequence, count, 4, 4);
    return std::make_shared<TexturePack>(*frames);
}

// Keeps the order of filedPacks(), so comparing the result checks the filing order as well as the
// content.
std::vector<Key> filedKeys() {
    std::vector<Key> out;
    for (const auto& p : TexturePack::filedPacks())
        out.push_back({p->pool, p->sequence});
    return out;
}

// Two packs share a pool, which makes "the oldest of the pool" a real choice; the third is filed
// with an empty sequence of its own.
const std::vector<Key> TOURNEY_AND_MAP = {
    {"tourney", "tournamentSkyBG"}, {"tourney", "tournamentBG"}, {"mapBG", ""}};
} // namespace

// Lookups and filings: the packs filed in order, then one lookup.
TEST(TexturePackRegistry, LookupFindsTheExactKeyOrTheOldestOfThePool) {
    struct Case {
        const char* what;
        std::vector<Key> filed;
        Key asked;
        // An empty optional means that the lookup must give null.
        std::optional<Key> found;
    };
    // In the first row no pack has the key (tourney, empty), so the lookup falls back to the pool
    // and must pick tournamentSkyBG, filed before tournamentBG. An unknown sequence that is not
    // empty gets no such fallback.
    const std::vector<Case> cases = {
        {"empty sequence: oldest of the pool",
         TOURNEY_AND_MAP,
         {"tourney", ""},
         Key{"tourney", "tournamentSkyBG"}},
        {"exact key", TOURNEY_AND_MAP, {"tourney", "tournamentBG"}, Key{"tourney", "tournamentBG"}},
        {"empty sequence filed under it", TOURNEY_AND_MAP, {"mapBG", ""}, Key{"mapBG", ""}},
        {"unknown sequence", TOURNEY_AND_MAP, {"tourney", "tournamentMG"}, std::nullopt},
        {"unknown pool", TOURNEY_AND_MAP, {"seaObjects", ""}, std::nullopt},
        {"pools compare with case", TOURNEY_AND_MAP, {"Tourney", "tournamentBG"}, std::nullopt},
        {"sequences compare with case", TOURNEY_AND_MAP, {"tourney", "TournamentBG"}, std::nullopt},
        {"empty sequence beats an older one", {{"p", ""}, {"p", "a"}}, {"p", ""}, Key{"p", ""}},
        {"never filed into", {}, {"tourney", ""}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, so a pack filed by one row cannot answer the lookup of the next.
        cliptest::EmptyRegistry fresh;
        for (const auto& k : c.filed)
            TexturePack::addTexturePack(pack(k));
        auto got = TexturePack::getTexturePack(c.asked.pool, c.asked.sequence);
        if (!c.found) {
            EXPECT_EQ(got, nullptr);
        } else {
            // Stops the test here on null, before got is dereferenced below.
            ASSERT_NE(got, nullptr);
            // The extra parentheses keep the macro from splitting the braces at their comma.
            EXPECT_EQ((Key{got->pool, got->sequence}), *c.found);
        }
    }
}

// Filing goes by the same lookup rule, fallback included. After (p, a), filing (p, empty) finds
// the pack a and adds nothing. The other way round, (p, a) does not match (p, empty), so both are
// listed.
TEST(TexturePackRegistry, FilingAKeyThatFindsAPackLeavesTheListAsItWas) {
    struct Case {
        const char* what;
        std::vector<Key> filed;
        std::vector<Key> list;
    };
    const std::vector<Case> cases = {
        {"in order of filing", TOURNEY_AND_MAP, TOURNEY_AND_MAP},
        {"same key twice", {{"p", "q"}, {"p", "q"}}, {{"p", "q"}}},
        {"empty sequence into a pool that has packs", {{"p", "a"}, {"p", ""}}, {{"p", "a"}}},
        {"empty sequence into an empty pool", {{"p", ""}, {"p", "a"}}, {{"p", ""}, {"p", "a"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cliptest::EmptyRegistry fresh;
        for (const auto& k : c.filed)
            TexturePack::addTexturePack(pack(k));
        EXPECT_EQ(filedKeys(), c.list);
    }

    // Equal keys cannot show which of two packs was kept, so this part compares pointers: the
    // first one stays and the second is dropped.
    cliptest::EmptyRegistry fresh;
    auto first = pack({"p", "q"}), second = pack({"p", "q"});
    TexturePack::addTexturePack(first);
    TexturePack::addTexturePack(second);
    EXPECT_EQ(TexturePack::getTexturePack("p", "q"), first);
    EXPECT_EQ(TexturePack::getTexturePack("p"), first);
}

TEST(TexturePackRegistry, FreeingByKeyByPoolAndEverything) {
    struct Case {
        const char* what;
        // The call under test, run after all three packs are filed.
        std::function<void()> free;
        std::vector<Key> left;
    };
    const std::vector<Case> cases = {
        {"a whole pool", [] { TexturePack::deleteTexturePack("tourney"); }, {{"mapBG", ""}}},
        {"one key",
         [] { TexturePack::deleteTexturePack("tourney", "tournamentBG"); },
         {{"tourney", "tournamentSkyBG"}, {"mapBG", ""}}},
        {"a pool filed with an empty sequence",
         [] { TexturePack::deleteTexturePack("mapBG", ""); },
         {{"tourney", "tournamentSkyBG"}, {"tourney", "tournamentBG"}}},
        {"a key not filed", [] { TexturePack::deleteTexturePack("tourney", "tournamentMG"); },
         TOURNEY_AND_MAP},
        {"a pool not filed", [] { TexturePack::deleteTexturePack("enemies"); }, TOURNEY_AND_MAP},
        {"everything", [] { TexturePack::deleteAllTexturePacks(); }, {}},
        {"everything twice",
         [] {
             // The second call meets an empty registry and must do no harm.
             TexturePack::deleteAllTexturePacks();
             TexturePack::deleteAllTexturePacks();
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cliptest::EmptyRegistry fresh;
        // Holding the packs here keeps them alive after the registry lets go, so killed() can
        // still be asked.
        std::vector<std::shared_ptr<TexturePack>> packs;
        for (const auto& k : TOURNEY_AND_MAP) {
            packs.push_back(pack(k));
            TexturePack::addTexturePack(packs.back());
        }
        // Taken from tournamentBG before the freeing, to show that a picture already handed out
        // loses its texture together with its pack.
        auto picture = packs[1]->getImage();
        c.free();
        EXPECT_EQ(filedKeys(), c.left);
        // What is gone is disposed at once; what is left still draws.
        for (std::size_t i = 0; i < packs.size(); ++i) {
            // The key is read from packs that may be killed by now, so killing must leave pool and
            // sequence in place. The three keys differ, so a key stands for one pack.
            Key k{packs[i]->pool, packs[i]->sequence};
            bool kept = std::find(c.left.begin(), c.left.end(), k) != c.left.end();
            EXPECT_EQ(packs[i]->killed(), !kept) << k;
        }
        EXPECT_EQ(picture->texture()->disposed(), packs[1]->killed());
    }
}

// Cells fill rows from the left inside a square whose side is a power of two, and the sheet is
// then only as large as the cells need. Ten cells of 100 x 60 do not fit in 256, where two per row
// would need 300 in height. In 512 there are five per row and two rows, so the sheet is 500 x 120.
TEST(TexturePackSheet, PowerOfTwoRowsWithoutPadding) {
    struct Case {
        int count, w, h;
        int side, sheetW, sheetH;
        // The index of one cell and its expected top left corner. Cell 7 at five per row is column
        // 2, row 1, which gives (200, 60).
        int probe, probeX, probeY;
    };
    const std::vector<Case> cases = {
        {10, 100, 60, 512, 500, 120, 7, 200, 60}, {2, 184, 184, 512, 368, 184, 1, 184, 0},
        {8, 64, 64, 256, 256, 128, 5, 64, 64},    {1, 300, 200, 512, 300, 200, 0, 0, 0},
        {5, 600, 10, 1024, 600, 50, 4, 0, 40},    {3, 1, 1, 2, 2, 2, 2, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " cells of " + std::to_string(c.w) + " x " +
                     std::to_string(c.h));
        auto frames = cells("P", "Q", c.count, c.w, c.h);
        auto layout = frames->doPowerOfTwo();
        EXPECT_EQ(layout.side, c.side);
        auto sheet = frames->getSpriteSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->width(), c.sheetW);
        EXPECT_EQ(sheet->height(), c.sheetH);
        auto regions = frames->atlasRegions();
        ASSERT_EQ(int(regions.size()), c.count);
        EXPECT_EQ(regions[std::size_t(c.probe)].rect,
                  (platform::Rect{double(c.probeX), double(c.probeY), double(c.w), double(c.h)}));
        // Each cell's pixels land in its region.
        EXPECT_EQ(sheet->pixelAt(c.probeX, c.probeY), cliptest::opaque(std::uint32_t(c.probe + 1)));
        // The opposite corner, one pixel inside the cell's far edges: (299, 119) for cell 7.
        // Together with the first corner it shows that no neighbour was drawn over either end.
        EXPECT_EQ(sheet->pixelAt(c.probeX + c.w - 1, c.probeY + c.h - 1),
                  cliptest::opaque(std::uint32_t(c.probe + 1)));
    }
    EXPECT_EQ(cells("P", "Q", 0, 10, 10)->getSpriteSheet(), nullptr);
}

TEST(TexturePackSheet, RegionNamesCarryTheKeyAndAFourDigitIndex) {
    auto one = cells("P", "Q", 1, 300, 200);
    auto regions = one->atlasRegions();
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].name, "P__Q0000");
    EXPECT_EQ(regions[0].rect, (platform::Rect{0, 0, 300, 200}));
    // With an empty sequence the two underscores go as well.
    EXPECT_EQ(cells("mapBG", "", 1, 4, 4)->atlasRegions()[0].name, "mapBG0000");
    EXPECT_EQ(cells("tourney", "tournamentBG", 2, 4, 4)->atlasRegions()[1].name, "tourney__tournamentBG0001");
    // Four digits are the least width, not a limit: a longer index is kept whole.
    EXPECT_EQ(SpriteSequence::regionName("x", 12345), "x12345");
}

TEST(TexturePackFrames, ImagesAndClipsShowTheFramesInOrder) {
    cliptest::EmptyRegistry fresh;
    auto frames = cells("tourney", "tournamentBG", 10, 100, 60);
    // The image's pivot is this offset with its sign turned, so (-52, -32) becomes (52, 32).
    frames->cell_offset = {-52, -32};
    TexturePack p(*frames);
    EXPECT_EQ(p.spritesheet, nullptr); // released once uploaded
    EXPECT_EQ(p.texture->width(), 500);
    EXPECT_EQ(p.texture->height(), 120);
    ASSERT_EQ(p.atlas.size(), 10u);
    EXPECT_EQ(p.atlas.front().first, "tourney__tournamentBG0000");
    EXPECT_EQ(p.atlas.back().first, "tourney__tournamentBG0009");

    auto image = p.getImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pivotX(), 52);
    EXPECT_EQ(image->pivotY(), 32);
    // One underscore here, while the region names in the atlas have two.
    EXPECT_EQ(image->name(), "tourney_tournamentBG");
    // The image shows the first frame, whose colour is 1.
    EXPECT_EQ(image->texture()->pixelAt(0, 0), cliptest::opaque(1));

    auto clip = p.getMovieClip("flags");
    EXPECT_EQ(clip->name(), "flags");
    EXPECT_EQ(clip->numFrames(), 10);
    EXPECT_EQ(clip->fps(), 60);
    EXPECT_FALSE(clip->touchable());
    // Unlike the image, the clip does not take its pivot from the cell offset.
    EXPECT_EQ(clip->pivotX(), 0);
    for (int i = 0; i < 10; ++i) {
        clip->setCurrentFrame(i);
        // The middle of a 100 x 60 frame, in the frame's own coordinates. Frame 7 starts at (200,
        // 60), so this must read the sheet at (250, 90).
        EXPECT_EQ(clip->texture()->pixelAt(50, 30), cliptest::opaque(std::uint32_t(i + 1))) << "frame " << i;
    }
    // The argument is a prefix of the region name: a full name finds one frame, the shared start
    // finds all ten.
    EXPECT_EQ(p.getTextures("tourney__tournamentBG0007").size(), 1u);
    EXPECT_EQ(p.getTextures("tourney__").size(), 10u);
    EXPECT_TRUE(p.getTextures("mapBG").empty());

    // The image is still held, so its texture can be seen to go with the pack.
    p.kill();
    EXPECT_TRUE(image->texture()->disposed());
    EXPECT_TRUE(p.atlas.empty());
}

TEST(TexturePackFrames, APackWithoutFramesHasNoImage) {
    auto none = cells("P", "", 0, 0, 0);
    TexturePack p(*none);
    EXPECT_EQ(p.getImage(), nullptr);
    EXPECT_TRUE(p.getTextures().empty());
    // Even without frames the pack has a texture object, so this pointer is not null.
    EXPECT_NE(p.texture, nullptr);
}

TEST(TexturePackFrames, ASheetTheDeviceRefusesBecomesAWhitePixel) {
    cliptest::EmptyRegistry fresh;
    // One pixel wider than the largest side allowed.
    auto wide = cells("P", "Q", 1, TexturePack::MAX_TEXTURE_SIDE + 1, 2);
    auto p = std::make_shared<TexturePack>(*wide);
    TexturePack::addTexturePack(p);
    // The refusal does not keep the pack out of the registry: it is filed and found as usual, and
    // its image shows the white pixel.
    EXPECT_EQ(TexturePack::getTexturePack("P", "Q"), p);
    EXPECT_EQ(p->texture->width(), 1);
    EXPECT_EQ(p->texture->height(), 1);
    EXPECT_EQ(p->texture->pixelAt(0, 0), 0xFFFFFFFFu);
    auto image = p->getImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->texture()->pixelAt(0, 0), 0xFFFFFFFFu);
}
