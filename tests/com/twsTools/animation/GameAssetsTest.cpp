/*
 * Checks how GameAssets turns library clips into display objects by way of the texture registry.
 * The first request under a pool and name draws the clip and files the result; later requests
 * under that key get new objects over the same pixels, whichever clip they pass. The cache tests
 * start from an empty registry and use plain box clips, whose shared log tells a real drawing from
 * a reuse. A last test covers the registration of the game's fonts.
 */
#include <gtest/gtest.h>

#include "com/twsTools/TestClips.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/AlphaImage.h"
#include "platform/assets/BitmapFont.h"
#include "platform/assets/Fonts.h"

using cliptest::RegisteredBoxes;

TEST(GameAssetsCache, ALaterRequestUnderAFiledKeyDrawsNothing) {
    cliptest::EmptyRegistry fresh;
    // The frames differ in width, 40 against 60, so the texture's size tells which one was drawn.
    RegisteredBoxes red("RedPanel", {{-20, -10, 40, 20}, {-30, -10, 60, 20}}, 0xC00000);
    RegisteredBoxes blue("BluePanel", {{-50, -50, 100, 100}}, 0x0000C0);

    auto first = GameAssets::convertToImage(*red.create(), "panels", "heading");
    // One drawing for a two-frame clip: an image renders a single frame.
    EXPECT_EQ(red.log->draws(), 1);

    auto other = red.create();
    // Frame 2 would give a wider texture if it were drawn, but the key alone decides.
    other->gotoAndStop(2);
    auto again = GameAssets::convertToImage(*other, "panels", "heading");
    auto elsewhere = GameAssets::convertToImage(*blue.create(), "panels", "heading");
    EXPECT_EQ(red.log->draws(), 1);
    EXPECT_EQ(blue.log->draws(), 0);
    // The display objects are separate, so each can be placed on its own; the pixel data beneath
    // them is shared.
    EXPECT_NE(first, again);
    EXPECT_EQ(again->texture()->data(), first->texture()->data());
    // 44 is red's first frame, 40 wide, plus a margin of 2 on either side. Blue would have given
    // 104.
    EXPECT_EQ(elsewhere->texture()->width(), 44) << "the stored frames, not the clip passed now";
    EXPECT_EQ(elsewhere->texture()->pixelAt(22, 12), cliptest::opaque(0xC00000));
    EXPECT_EQ(TexturePack::filedPacks().size(), 1u);

    // Freed, the key is drawn afresh from the clip of the next request.
    TexturePack::deleteTexturePack("panels", "heading");
    // Deleting the pack disposes its texture even though an image still holds it, so a pool must
    // outlive the images that are to be shown from it.
    EXPECT_TRUE(first->texture()->disposed());
    auto redrawn = GameAssets::convertToImage(*blue.create(), "panels", "heading");
    EXPECT_EQ(blue.log->draws(), 1);
    EXPECT_EQ(redrawn->texture()->width(), 104);
}

TEST(GameAssetsCache, ThreeClipsUnderOneKeyShareOneTexture) {
    cliptest::EmptyRegistry fresh;
    cliptest::WithoutArt painted; // the catapult has art of its own now
    RegisteredBoxes catapult("CatapultMC", {{-30, -40, 60, 50}}, 0x6B3D12);
    std::vector<std::shared_ptr<platform::Image>> shown;
    for (int i = 0; i < 3; ++i)
        shown.push_back(GameAssets::convertToImage(*catapult.create(), "landBattle", "catapult"));
    // Each create() builds its own painter, but all of them write to one log, so the count covers
    // all three clips.
    EXPECT_EQ(catapult.log->draws(), 1);
    EXPECT_EQ(shown[0]->texture()->data(), shown[1]->texture()->data());
    EXPECT_EQ(shown[1]->texture()->data(), shown[2]->texture()->data());
}

TEST(GameAssetsCache, ImagesWithoutAPoolGoToTheOverflowPool) {
    cliptest::EmptyRegistry fresh;
    RegisteredBoxes art("Stray", {{0, 0, 10, 10}}, 0x202020);
    GameAssets::convertToImage(*art.create(), "", "stray");
    ASSERT_EQ(TexturePack::filedPacks().size(), 1u);
    EXPECT_EQ(TexturePack::filedPacks()[0]->pool, "OverflowAssets");
    // The same empty pool and name lead to the pack filed above, so an alpha image reuses what an
    // ordinary image had drawn.
    GameAssets::convertToAlphaImage(*art.create(), "", "stray");
    EXPECT_EQ(art.log->draws(), 1);
    EXPECT_EQ(TexturePack::filedPacks().size(), 1u);
}

TEST(GameAssetsCache, EachEntryPointHandsOutItsKindOfObject) {
    cliptest::EmptyRegistry fresh;
    RegisteredBoxes art("Token", {{-10, -20, 20, 40}, {-10, -20, 30, 40}}, 0x305070);

    auto image = GameAssets::convertToImage(*art.create(), "seaObjects", "token");
    EXPECT_EQ(image->name(), "token");
    EXPECT_FALSE(image->touchable());
    // The pivot is the clip's registration point inside the texture: 10 from the left edge plus
    // the margin of 2, and 20 + 2 down.
    EXPECT_EQ(image->pivotX(), 12);
    EXPECT_EQ(image->pivotY(), 22);

    auto shape = GameAssets::convertToAlphaImage(*art.create(), "seaObjects", "shape");
    EXPECT_EQ(shape->name(), "shape");
    EXPECT_FALSE(shape->touchable());
    EXPECT_EQ(shape->pivotX(), 12);

    auto holder = GameAssets::convertToSprite(*art.create(), "seaObjects", "holder");
    EXPECT_EQ(holder->name(), "holder");
    EXPECT_FALSE(holder->touchable());
    ASSERT_EQ(holder->numChildren(), 1);
    // The holder's origin stays on the registration point: the box starts at -10 - 2 = -12 and is
    // 20 + 2 * 2 = 24 wide.
    EXPECT_EQ(holder->getBounds(holder.get()), (platform::Rect{-12, -22, 24, 44}));

    // The last two arguments are the first and last clip frames, counted from 1 and both included.
    auto clip = GameAssets::convertToMovieClip(*art.create(), "seaObjects", "walk", 1, 2);
    EXPECT_EQ(clip->name(), "walk");
    EXPECT_EQ(clip->numFrames(), 2);
    EXPECT_EQ(clip->fps(), 60);
    EXPECT_FALSE(clip->touchable());
    // Unlike the image, the movie clip keeps its pivot at 0, so code that swaps one for the other
    // has to place it differently.
    EXPECT_EQ(clip->pivotX(), 0);
    // The wider second frame sets the size: 30 + 4. The first frame alone would give 24.
    EXPECT_EQ(clip->width(), 34);
}

TEST(GameAssetsFonts, SetupFontsRegistersBothGameFonts) {
    GameAssets::setupFonts();
    EXPECT_EQ(GameAssets::Albertus50BitmapFontName, "albertus50");
    EXPECT_EQ(GameAssets::Albertus20BitmapFontName, "albertus20");
    const auto* large = platform::Fonts::find(GameAssets::Albertus50BitmapFontName);
    const auto* small = platform::Fonts::find(GameAssets::Albertus20BitmapFontName);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(large->nativeSize, 50);
    EXPECT_EQ(small->nativeSize, 20);
    auto built = platform::BitmapFont::get(GameAssets::Albertus50BitmapFontName);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->nativeSize(), 50);
    EXPECT_TRUE(built->hasGlyph(U'A'));
}
