#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"

using namespace platform;

namespace {
// Where the pictures go: a folder in the build tree, kept after the run so
// the art can be looked at.
std::filesystem::path shotFolder() {
    auto dir = std::filesystem::current_path() / "art-screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

using Setup = std::function<void(Clip&, int frame)>;

// Draws the given frames of one clip in rows on the game's warm backdrop and
// writes them as `<name>.png`; returns the file.
std::filesystem::path sheet(const std::string& fileName, const std::string& clipName, std::vector<int> frames,
                            double scale = 1, const Setup& setup = {}, int columns = 12) {
    auto clip = AssetLibrary::create(clipName);
    clip->setScale(scale);
    std::vector<Rect> boxes;
    double cellW = 0, cellH = 0;
    for (int f : frames) {
        clip->gotoAndStop(f);
        if (setup) setup(*clip, f);
        Rect b = clip->boundsInParent();
        boxes.push_back(b);
        cellW = std::max(cellW, b.width);
        cellH = std::max(cellH, b.height);
    }
    const int cols = std::min<int>(columns, int(frames.size()));
    const int rows = (int(frames.size()) + cols - 1) / cols;
    int w = int(std::ceil(20 + cols * (cellW + 20))), h = int(std::ceil(20 + rows * (cellH + 20)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* backdrop = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(backdrop, 0, 0xDC / 255.0, 0x95 / 255.0, 0x3C / 255.0);
    cairo_pattern_add_color_stop_rgb(backdrop, 1, 0xDB / 255.0, 0xAA / 255.0, 0x57 / 255.0);
    cairo_set_source(cr, backdrop);
    cairo_paint(cr);
    cairo_pattern_destroy(backdrop);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        clip->gotoAndStop(frames[i]);
        if (setup) setup(*clip, frames[i]);
        const Rect& b = boxes[i];
        // Each picture centred in its cell.
        double cx = 20 + double(i % cols) * (cellW + 20) + (cellW - b.width) / 2;
        double cy = 20 + double(i / cols) * (cellH + 20) + (cellH - b.height) / 2;
        clip->drawInParent(cr, Matrix{1, 0, 0, 1, cx - b.x, cy - b.y});
    }
    cairo_destroy(cr);
    auto file = shotFolder() / (fileName + ".png");
    cairo_surface_write_to_png(surface, file.string().c_str());
    cairo_surface_destroy(surface);
    return file;
}

std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

// How the button class sets a button up: label, icon, padlock.
Setup button(const std::string& label, int icon = 19, bool locked = false) {
    return [=](Clip& c, int) {
        if (ClipText* t = c.text("txt")) {
            t->text = label;
            t->visible = !label.empty();
        }
        if (Clip* i = c.part("icon")) i->gotoAndStop(icon);
        if (Clip* p = c.part("padlock")) p->setVisible(locked);
    };
}

constexpr double STAGE_SCALE = 1024.0 / 800;
} // namespace

TEST(ArtScreenshotTest, ButtonFamily) {
    AssetLibrary::clearCache();
    for (const char* name :
         {"buttonRound", "buttonRectangle", "buttonInvis", "buttonAdventure", "buttonNobleDeed"}) {
        EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
        auto clip = AssetLibrary::create(name);
        EXPECT_EQ(clip->totalFrames(), 2) << name;
        EXPECT_NE(clip->text("txt"), nullptr) << name;
    }
    auto round = AssetLibrary::create("buttonRound");
    ASSERT_NE(round->part("icon"), nullptr);
    ASSERT_NE(round->part("padlock"), nullptr);
    EXPECT_EQ(round->part("icon")->linkageName(), "ButtonIconMC");
    // Scaled for the stage, the picture's corner is 90 units up and left of
    // the disc's centre.
    round->setScale(STAGE_SCALE);
    Rect b = round->boundsInParent();
    EXPECT_NEAR(b.x - 2, -90, 1e-9);
    EXPECT_NEAR(b.y - 2, -90, 1e-9);

    EXPECT_TRUE(std::filesystem::exists(
        sheet("buttonRound", "buttonRound", {1, 2}, STAGE_SCALE, button("Settings", 11))));
    sheet("buttonRound-locked", "buttonRound", {1, 2}, STAGE_SCALE, button("Chapter 4", 19, true));
    sheet("buttonRectangle", "buttonRectangle", {1, 2}, STAGE_SCALE, button("Full Screen"));
    sheet("buttonInvis", "buttonInvis", {1, 2}, STAGE_SCALE, button(""));
    sheet("RoundHighlightMC", "RoundHighlightMC", {1});
    sheet("buttonAdventure", "buttonAdventure", {1, 2}, STAGE_SCALE,
          button("Follow the old road through the marsh"));
    sheet("buttonNobleDeed", "buttonNobleDeed", {1, 2}, STAGE_SCALE, button("Defend the widow's mill"));
}

TEST(ArtScreenshotTest, ButtonIcons) {
    auto icons = AssetLibrary::create("ButtonIconMC");
    EXPECT_EQ(icons->source(), Clip::Source::Art);
    EXPECT_GE(icons->totalFrames(), 260);
    auto onButton = [](Clip& c, int f) {
        c.gotoAndStop(1);
        c.part("icon")->gotoAndStop(f);
        c.setText("txt", std::to_string(f));
    };
    sheet("ButtonIconMC-1-48", "buttonRound", range(1, 48), STAGE_SCALE, onButton);
    sheet("ButtonIconMC-49-96", "buttonRound", range(49, 96), STAGE_SCALE, onButton);
    std::vector<int> high = range(180, 190);
    for (int f :
         {194, 201, 202, 203, 204, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 221, 222,
          230, 231, 232, 233, 234, 235, 237, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 260})
        high.push_back(f);
    sheet("ButtonIconMC-180-260", "buttonRound", high, STAGE_SCALE, onButton);
    // Every icon the screens use is drawn (blank alone is empty).
    for (int f : high) {
        icons->gotoAndStop(f);
        EXPECT_FALSE(icons->bounds().empty()) << f;
    }
    icons->gotoAndStop(19);
    EXPECT_TRUE(icons->bounds().empty());

    // The troop portraits of the battle buttons: every kind for every leader,
    // the upgraded infantry and cavalry 200 higher.
    std::vector<int> troops;
    for (int n : {1, 2, 3, 4, 7, 8, 9, 10})
        for (int kind : {100, 111, 122, 133, 145, 156, 311, 322, 333, 345})
            troops.push_back(kind + n);
    for (int f : troops) {
        icons->gotoAndStop(f);
        EXPECT_FALSE(icons->bounds().empty()) << f;
    }
    EXPECT_EQ(icons->totalFrames(), 355);
    sheet("ButtonIconMC-troops", "buttonRound", troops, STAGE_SCALE, onButton, 10);
}

TEST(ArtScreenshotTest, DialogClips) {
    AssetLibrary::clearCache();
    for (const char* name : {"DecisionBoxMC", "InfoTextMC", "PopupTextMC"})
        EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
    auto box = AssetLibrary::create("DecisionBoxMC");
    EXPECT_NE(box->text("headingText"), nullptr);
    EXPECT_NE(box->text("mainText"), nullptr);
    sheet("DecisionBoxMC", "DecisionBoxMC", {1}, 1, [](Clip& c, int) {
        c.setText("headingText", "Welcome to Brassmoor Crusader Vantor!");
        c.setText("mainText",
                  "Would you like to play the game in a Full Screen or Windowed mode?\n\nYou can change "
                  "your preference later from the settings menu.");
    });

    auto info = AssetLibrary::create("InfoTextMC");
    EXPECT_EQ(info->totalFrames(), 4);
    info->gotoAndStop(4);
    for (const char* field : {"textString", "troopNameTF", "attackTF", "damageTF", "healthTF", "defenceTF"})
        EXPECT_NE(info->text(field), nullptr) << field;
    sheet("InfoTextMC", "InfoTextMC", {1, 2, 3, 4}, 1, [](Clip& c, int f) {
        const char* texts[] = {
            "", "Hold the line!",
            "Our archers are ready, my lord. Give the word and they will loose upon the enemy.",
            "The enemy has broken through the outer wall. Send the heavy infantry to the breach "
            "before their cavalry pours into the courtyard and the keep is lost.",
            "Trusty veterans of a dozen fields."};
        c.setText("textString", texts[f]);
        if (f == 4) {
            c.setText("troopNameTF", "SERGEANT [HEAVY]");
            c.setText("attackTF", "7");
            c.setText("damageTF", "5");
            c.setText("healthTF", "24");
            c.setText("defenceTF", "6");
        }
    });

    auto popup = AssetLibrary::create("PopupTextMC");
    EXPECT_EQ(popup->totalFrames(), 13);
    sheet(
        "PopupTextMC", "PopupTextMC", range(1, 13), 1,
        [](Clip& c, int f) {
            const char* texts[] = {"",
                                   "The realm stirs",
                                   "+120 Gold",
                                   "Fortune smiles",
                                   "Morale +5",
                                   "Fever spreads",
                                   "Hunger bites",
                                   "-12 Soldiers",
                                   "+8 Soldiers",
                                   "Sir Belgrave has fallen",
                                   "The walls are damaged",
                                   "Supplies arrive",
                                   "A new quest",
                                   "A Laurel is awarded"};
            c.setText("textString", texts[f]);
        },
        3);
}

TEST(ArtScreenshotTest, SplashAndLoadingClips) {
    AssetLibrary::clearCache();
    for (const char* name : {"PreloaderMovieMC", "PublisherMC", "LoadingScreenMC", "LoadingTextMC",
                             "LoadingWheelMC", "LoadingLogoMC"})
        EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
    EXPECT_EQ(AssetLibrary::create("PublisherMC")->totalFrames(), 2);
    EXPECT_EQ(AssetLibrary::create("LoadingWheelMC")->totalFrames(), 2);
    auto quote = AssetLibrary::create("LoadingTextMC");
    EXPECT_NE(quote->text("gradientHeading.gradientText.headingText"), nullptr);
    EXPECT_NE(quote->text("secondaryText"), nullptr);

    auto preloader = AssetLibrary::create("PreloaderMovieMC");
    sheet("PreloaderMovieMC", "PreloaderMovieMC", range(1, preloader->totalFrames()), 0.5);
    sheet("PublisherMC", "PublisherMC", {1, 2}, 0.4);
    sheet("LoadingScreenMC", "LoadingScreenMC", {1}, 0.4);
    sheet("LoadingTextMC", "LoadingTextMC", {1}, 1, [](Clip& c, int) {
        c.setText("gradientHeading.gradientText.headingText", "");
        c.setText("secondaryText",
                  "\"A river crossed in haste is a river crossed twice.\" - Odric of the Fens");
    });
    sheet("LoadingWheelMC", "LoadingWheelMC", {1, 2});
    sheet("LoadingLogoMC", "LoadingLogoMC", {1});
    EXPECT_EQ(AssetLibrary::resolve("SaveGameIconMC"), Clip::Source::Art);
    sheet("SaveGameIconMC", "SaveGameIconMC", {1});
}

TEST(ArtScreenshotTest, EffectsWidgetsAndMoreGamesPages) {
    AssetLibrary::clearCache();
    auto splatText = [](Clip& c, int f) {
        const char* words[] = {"", "27", "MISS", "", "+12", "", "FAILED!"};
        c.setText("damageText", words[f]);
    };
    EXPECT_TRUE(std::filesystem::exists(sheet("DamageSplatMC", "DamageSplatMC", {1, 2, 4, 6}, 1, splatText)));
    sheet("BarVialMC", "BarVialMC", {1}, 2);
    sheet("GoldGiantTextMC", "GoldGiantTextMC", {1}, 0.5, [](Clip& c, int) { c.setText("txt", "VICTORY!"); });
    sheet("SilverGiantTextMC", "SilverGiantTextMC", {1}, 0.5,
          [](Clip& c, int) { c.setText("txt", "Ten points to the lance"); });
    for (int n : {2, 3, 5, 6, 7, 9, 10, 11, 13, 15, 17, 18, 19, 20, 21, 22}) {
        std::string name = "SpecialFXMC_" + std::to_string(n);
        auto clip = AssetLibrary::create(name);
        EXPECT_EQ(clip->source(), Clip::Source::Art) << name;
        EXPECT_GE(clip->totalFrames(), 6) << name;
        sheet(name, name, range(1, clip->totalFrames()), 1);
    }
    sheet("MoreGamesImage", "MoreGamesImage", range(1, 8), 0.25, {}, 4);
}
