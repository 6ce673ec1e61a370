/*
 * Draws the game's art clips into PNG contact sheets and checks the structure that callers depend
 * on: the source a name resolves to, its frame count and its named parts and text fields. Most
 * pictures go through sheet(), which turns a list of frames into shots for contact(); contact()
 * poses, fills and measures every clip before drawing them into equal cells. composite() instead
 * stacks clips by given transforms. The pictures are not compared with a reference, so faults of
 * looks show only to someone opening them, while the expectations guard frames, names and bounds.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"

using namespace platform;

namespace {
// Where the pictures go: a folder in the build tree, kept after the run so
// the art can be looked at.
std::filesystem::path shotFolder() {
    // The folder hangs off the working directory, so it lands wherever the test is started.
    // create_directories accepts a folder that already exists, and a later run writes over
    // pictures of the same name.
    auto dir = std::filesystem::current_path() / "art-screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

using Setup = std::function<void(Clip&, int frame)>;

// One picture of a contact sheet: a clip's frame, set up as the game would.
struct Shot {
    std::string clip;
    int frame = 1;
    // Empty by default. contact() tests it before the call, because calling an empty std::function
    // throws.
    std::function<void(Clip&)> setup = {};
};

// Draws the pictures in rows, each centred in an equal cell, on the game's
// warm backdrop and writes them as `<name>.png`; returns the file.
std::filesystem::path contact(const std::string& fileName, const std::vector<Shot>& shots, double scale = 1,
                              int columns = 12) {
    // Two passes are needed: the surface size depends on the largest box, so all clips are posed
    // and measured first and kept alive here until the drawing loop. clips, boxes and shots share
    // one index.
    std::vector<std::unique_ptr<Clip>> clips;
    std::vector<Rect> boxes;
    double cellW = 0, cellH = 0;
    for (const Shot& shot : shots) {
        auto clip = AssetLibrary::create(shot.clip);
        // Scale, frame, setup, measure: the order matters. The setup must find the parts of the
        // chosen frame and may move the clip to another one, and the box has to include whatever
        // the setup changed.
        clip->setScale(scale);
        clip->gotoAndStop(shot.frame);
        if (shot.setup) shot.setup(*clip);
        Rect b = clip->boundsInParent();
        boxes.push_back(b);
        cellW = std::max(cellW, b.width);
        cellH = std::max(cellH, b.height);
        clips.push_back(std::move(clip));
    }
    // At least one column and no more than there are shots: 5 shots with the default 12 give 5
    // columns and 1 row. An empty list gives 1 column and 0 rows, so the division is still
    // defined.
    const int cols = std::max(1, std::min<int>(columns, int(shots.size())));
    const int rows = (int(shots.size()) + cols - 1) / cols;
    // A gap of 20 stands before each cell and after the last: two cells 180 wide need 20 + 2 * 200
    // = 420. Rounding up keeps a fractional edge on the picture.
    int w = int(std::ceil(20 + cols * (cellW + 20))), h = int(std::ceil(20 + rows * (cellH + 20)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* backdrop = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(backdrop, 0, 0xDC / 255.0, 0x95 / 255.0, 0x3C / 255.0);
    cairo_pattern_add_color_stop_rgb(backdrop, 1, 0xDB / 255.0, 0xAA / 255.0, 0x57 / 255.0);
    cairo_set_source(cr, backdrop);
    cairo_paint(cr);
    // The context holds its own reference to the pattern once it is the source, so this one can be
    // dropped.
    cairo_pattern_destroy(backdrop);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Rect& b = boxes[i];
        // (cx, cy) is where the box's top left corner must land; taking off b.x and b.y allows for
        // clips whose origin is not at their corner. In a cell 200 wide, a box 180 wide starting
        // at -90 gets cx = 30 in the first column and is moved by 120, so its left edge falls on
        // 30.
        double cx = 20 + double(i % std::size_t(cols)) * (cellW + 20) + (cellW - b.width) / 2;
        double cy = 20 + double(i / std::size_t(cols)) * (cellH + 20) + (cellH - b.height) / 2;
        clips[i]->drawInParent(cr, Matrix{1, 0, 0, 1, cx - b.x, cy - b.y});
    }
    // The context goes before the file is written, the surface after it, since the writer reads
    // the surface.
    cairo_destroy(cr);
    auto file = shotFolder() / (fileName + ".png");
    cairo_surface_write_to_png(surface, file.string().c_str());
    cairo_surface_destroy(surface);
    return file;
}

// The given frames of one clip.
std::filesystem::path sheet(const std::string& fileName, const std::string& clipName, std::vector<int> frames,
                            double scale = 1, const Setup& setup = {}, int columns = 12) {
    // Each shot's closure copies the setup and its own frame number, because contact() runs it
    // after this loop has ended. Without a setup an empty function is passed on; a closure round
    // an empty setup would pass contact()'s test and then throw.
    std::vector<Shot> shots;
    for (int f : frames)
        shots.push_back({clipName, f,
                         setup ? std::function<void(Clip&)>([setup, f](Clip& c) { setup(c, f); })
                               : std::function<void(Clip&)>()});
    return contact(fileName, shots, scale, columns);
}

// Both ends are included: range(1, 3) gives 1, 2, 3. With from above to the list is empty.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

// How the button class sets a button up: label, icon, padlock.
Setup button(const std::string& label, int icon = 19, bool locked = false) {
    // Captures by value, since the returned function outlives the arguments. Each part is looked
    // up with a null test, so one setup serves buttons with and without an icon or padlock. The
    // default icon 19 is a frame with nothing drawn, as the ButtonIcons test checks.
    return [=](Clip& c, int) {
        if (ClipText* t = c.text("txt")) {
            t->text = label;
            // An empty label hides the field as well as clearing it.
            t->visible = !label.empty();
        }
        if (Clip* i = c.part("icon")) i->gotoAndStop(icon);
        if (Clip* p = c.part("padlock")) p->setVisible(locked);
    };
}

// 1.28: the buttons are drawn at this factor here to match their size on the stage.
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
    // The ASSERTs stop the test before the part pointers are used below.
    auto round = AssetLibrary::create("buttonRound");
    ASSERT_NE(round->part("icon"), nullptr);
    ASSERT_NE(round->part("padlock"), nullptr);
    EXPECT_EQ(round->part("icon")->linkageName(), "ButtonIconMC");
    // Scaled for the stage, the picture's corner is 90 units up and left of
    // the disc's centre.
    round->setScale(STAGE_SCALE);
    // With the scale of 1.28 applied, the box itself must start at -88 on both axes, 2 units
    // inside the picture's corner at -90. A change to the art's registration point or margin would
    // shift every button on screen.
    Rect b = round->boundsInParent();
    EXPECT_NEAR(b.x - 2, -90, 1e-9);
    EXPECT_NEAR(b.y - 2, -90, 1e-9);

    EXPECT_TRUE(std::filesystem::exists(
        sheet("buttonRound", "buttonRound", {1, 2}, STAGE_SCALE, button("Settings", 11))));
    // Icon 19 is empty, so the padlock stands alone on the disc.
    sheet("buttonRound-locked", "buttonRound", {1, 2}, STAGE_SCALE, button("Chapter 4", 19, true));
    sheet("buttonRectangle", "buttonRectangle", {1, 2}, STAGE_SCALE, button("Full Screen"));
    sheet("buttonInvis", "buttonInvis", {1, 2}, STAGE_SCALE, button(""));
    sheet("RoundHighlightMC", "RoundHighlightMC", {1});
    sheet("buttonAdventure", "buttonAdventure", {1, 2}, STAGE_SCALE,
          button("Follow the old road through the marsh"));
    sheet("buttonNobleDeed", "buttonNobleDeed", {1, 2}, STAGE_SCALE, button("Defend the widow's mill"));
}

// The information screen's pages, filled as the pages fill them.
TEST(ArtScreenshotTest, InformationScreen) {
    auto range = [](int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i)
            v.push_back(i);
        return v;
    };
    // A soldier's frame is a base of 100 or 160, plus a kind's offset, plus the leader's number:
    // offset 22 and leader 3 give 125 and 185. Six offsets, eight leaders and two bases make 96
    // frames, and with 16 columns each row shows one offset.
    std::vector<int> troops;
    for (int offset : {0, 11, 22, 33, 45, 56})
        for (int n : {1, 2, 3, 4, 7, 8, 9, 10})
            troops.push_back(100 + offset + n), troops.push_back(160 + offset + n);
    EXPECT_TRUE(std::filesystem::exists(sheet("SoldierPicMC", "SoldierPicMC", troops, 1, {}, 16)));
    sheet("CaptainPortraitMC", "CaptainPortraitMC", {1, 2, 3, 4, 7, 8, 9, 10});
    sheet("CrestMC", "CrestMC", range(1, 11));
    sheet("SoldierOptionsPanelMC", "SoldierOptionsPanelMC", {1}, 1, [](Clip& c, int) {
        // Both tables are indexed by the card number, which starts at 1, so entry 0 is only a
        // filler. types holds the card's frame: card 1 goes to frame 4, card 6 to frame 9.
        const char* titles[] = {"", "Aldric", "Light", "Ranged", "Heavy", "Cavalry", "Colossus"};
        const int types[] = {0, 4, 2, 1, 3, 8, 9};
        for (int i = 1; i <= 6; ++i) {
            // The parts here are used without a null test, so all of these names must exist in the
            // clip.
            Clip* card = c.part("soldierOptions" + std::to_string(i));
            card->gotoAndStop(types[i]);
            card->setText("titleText", titles[i]);
            card->setText("descText", i == 1 ? "Leader" : "Greenhorn Soldier");
            card->setText("troopNumbers", i == 1 || i == 6 ? "" : "x12");
            for (const char* f : {"attackText", "defenceText", "damageText", "healthText", "moraleText",
                                  "attacksPerRoundText"})
                card->setText(f, "8");
            // The small picture switches between leader and soldier by its own frame, yet both
            // captainPic and sailorPic are set on every card. The soldier frame follows the same
            // sum as above: 100 + 22 + 1 = 123, or 157 for card 6.
            card->part("sailorMiniPic")->gotoAndStop(i == 1 ? 2 : 1);
            card->part("sailorMiniPic.captainPic")->gotoAndStop(2);
            card->part("sailorMiniPic.sailorPic")->gotoAndStop(100 + (i == 6 ? 56 : 22) + 1);
            // Gives ranks 2, 3, 1, 2, 3, 1 over the six cards, so every rank picture is seen
            // twice.
            card->part("rank")->gotoAndStop(i % 3 + 1);
        }
        c.part("soldierOptions7")->setText("titleText", "2x Catapults");
        c.part("soldierOptions8")->setText("titleText", "Catapult Ammo");
        c.part("soldierOptions8")->setText("damageText", "50");
        c.part("captainPortrait")->gotoAndStop(1);
        c.part("flagMC")->gotoAndStop(2);
    });
    sheet("FoodIconMC", "FoodIconMC", {1}, 1, [](Clip& c, int) {
        c.setText("factionText", "Aldric and the Order of the Lion");
        c.setText("crewText", "12 of 100 soldiers");
        c.setText("catapultsText", "1 catapult");
        c.setText("goldText", "12,345 gold");
    });
    sheet("InfoTextShopMC", "InfoTextShopMC", {3}, 1,
          [](Clip& c, int) { c.setText("shopText", "Your army stands at 13 of 100 soldiers."); });
    sheet("HighlightMC", "HighlightMC", {1, 2});
    sheet("CharacterInfoPanelMC", "CharacterInfoPanelMC", {1}, 1, [](Clip& c, int) {
        c.setText("characterLevelText", "5");
        c.setText("shipTitleText", "Aldric and the Order of the Lion.");
        c.setText("characterNameText", "Army encamped at Brassmoor.");
        c.setText("xpText", "Level 6 at 250xp");
        c.part("captainPic")->gotoAndStop(2);
        c.part("crest")->gotoAndStop(2);
        // Scaling in x alone shortens the bar to two fifths without making it thinner.
        c.part("xpBar")->setScaleX(0.4);
    });
    sheet("CongratulationsMC", "CongratulationsMC", {1}, 1, [](Clip& c, int) {
        c.setText("congratulationsText.gainedLevelText", "YOU ARE NOW A LEVEL V CRUSADER");
        c.setText("attackMax", "MAX");
        c.setText("selectText",
                  "You grow more powerful. Select a skill to increase by 1 point or add +10 to health.");
    });
    sheet("StarBurstMassiveMC", "StarBurstMassiveMC", {1}, 0.5);
    sheet("CaptainTextMC", "CaptainTextMC", {3}, 1, [](Clip& c, int) {
        c.setText("spellNameText", "Archery Level II : +2 attack to ranged troops");
        c.setText("spellDescText", "A steady hand and a keen eye.");
    });
    sheet("SkillUpgradeMC", "SkillUpgradeMC", range(1, 5), 2);
    sheet(
        "LeadersImageBGMC", "LeadersImageBGMC", range(1, 6), 0.5,
        [](Clip& c, int) {
            // Each row shows another state: row 3 takes frame 3, the other odd rows frame 2 and
            // the even rows frame 1. Row 2 carries the war icon and row 5 the glass of an
            // eliminated leader.
            for (int r = 1; r <= 8; ++r) {
                Clip* row = c.part("leader" + std::to_string(r));
                row->gotoAndStop(r == 3 ? 3 : (r % 2 ? 2 : 1));
                row->setText("nameText", r == 5 ? "-OUT- The Iron Band" : "The Order of the Lion");
                row->part("eliminatedGlass")->setVisible(r == 5);
                row->part("iconAtWar")->setVisible(r == 2);
                row->setText("rankText", std::to_string(r));
                row->setText("goldText", "1,200");
            }
        },
        3);
    sheet("IslandPanelBGMC", "IslandPanelBGMC", {1}, 1, [](Clip& c, int) {
        c.setText("cargoText", "The Order of the Lion owns 3 provinces bringing in 60 gold per day.");
        c.setText("islandNumText", "12 / 33");
        c.setText("islandText", "Brassmoor");
        c.setText("ownerText", "Province claimed by the Order of the Lion.");
        c.setText("goldText", "Province value : 20 / gold per turn.");
        // Hidden here so that the page behind it can be seen; the IslandPanelBGMC-looks sheet
        // shows the panel in both of its frames.
        c.part("infoWoodPanel")->setVisible(false);
        c.part("provincePic")->gotoAndStop(12);
        c.part("background")->gotoAndStop(3);
    });
}

TEST(ArtScreenshotTest, ButtonIcons) {
    auto icons = AssetLibrary::create("ButtonIconMC");
    EXPECT_EQ(icons->source(), Clip::Source::Art);
    EXPECT_GE(icons->totalFrames(), 260);
    auto onButton = [](Clip& c, int f) {
        // sheet() passes the icon's number as the frame, so contact() has already sent the
        // two-frame button there. It goes back to frame 1 before the icon is picked and its number
        // written on the label.
        c.gotoAndStop(1);
        c.part("icon")->gotoAndStop(f);
        c.setText("txt", std::to_string(f));
    };
    sheet("ButtonIconMC-1-48", "buttonRound", range(1, 48), STAGE_SCALE, onButton);
    sheet("ButtonIconMC-49-96", "buttonRound", range(49, 96), STAGE_SCALE, onButton);
    // Numbers the screens use are listed one by one, as they have gaps; the loop below demands a
    // drawn picture for each, so a new icon in use belongs in this list.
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
    // The blank frame must stay blank: button() uses it for buttons without an icon.
    icons->gotoAndStop(19);
    EXPECT_TRUE(icons->bounds().empty());

    // The troop portraits of the battle buttons: every kind for every leader,
    // the upgraded infantry and cavalry 200 higher.
    std::vector<int> troops;
    // An icon's frame is a kind's base plus the leader's number. The highest is 345 + 10 = 355,
    // which is why the clip must have exactly that many frames. Leaders run in the outer loop, so
    // the sheet's 10 columns give one row per leader.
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
    // The troop's name and figures belong to frame 4, and a lookup sees the frame the clip stands
    // on, so the clip is moved first.
    info->gotoAndStop(4);
    for (const char* field : {"textString", "troopNameTF", "attackTF", "damageTF", "healthTF", "defenceTF"})
        EXPECT_NE(info->text(field), nullptr) << field;
    sheet("InfoTextMC", "InfoTextMC", {1, 2, 3, 4}, 1, [](Clip& c, int f) {
        // Indexed by the frame number; frames start at 1, so the empty first entry keeps text and
        // frame in step. A frame added to the sheet needs an entry here, or the index runs off the
        // end.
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
            // Fourteen entries for thirteen frames: entry 0 is unused, and texts[13] goes with the
            // last frame.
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
    // A dotted name walks down through nested parts, so this also proves that both gradient clips
    // are there.
    EXPECT_NE(quote->text("gradientHeading.gradientText.headingText"), nullptr);
    EXPECT_NE(quote->text("secondaryText"), nullptr);

    auto preloader = AssetLibrary::create("PreloaderMovieMC");
    // The range comes from the clip, so frames added to the art appear on the sheet without a
    // change here.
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
        // Indexed by frame number up to 6. The sheet draws frames 1, 2, 4 and 6; the entries for 3
        // and 5 hold the places between them.
        const char* words[] = {"", "27", "MISS", "", "+12", "", "FAILED!"};
        c.setText("damageText", words[f]);
    };
    EXPECT_TRUE(std::filesystem::exists(sheet("DamageSplatMC", "DamageSplatMC", {1, 2, 4, 6}, 1, splatText)));
    sheet("BarVialMC", "BarVialMC", {1}, 2);
    sheet("GoldGiantTextMC", "GoldGiantTextMC", {1}, 0.5, [](Clip& c, int) { c.setText("txt", "VICTORY!"); });
    sheet("SilverGiantTextMC", "SilverGiantTextMC", {1}, 0.5,
          [](Clip& c, int) { c.setText("txt", "Ten points to the lance"); });
    // The effect numbers have gaps, so the existing ones are listed instead of counted through.
    // Six frames is a lower bound, and each sheet draws as many as the clip has.
    for (int n : {2, 3, 5, 6, 7, 9, 10, 11, 13, 15, 17, 18, 19, 20, 21, 22}) {
        std::string name = "SpecialFXMC_" + std::to_string(n);
        auto clip = AssetLibrary::create(name);
        EXPECT_EQ(clip->source(), Clip::Source::Art) << name;
        EXPECT_GE(clip->totalFrames(), 6) << name;
        sheet(name, name, range(1, clip->totalFrames()), 1);
    }
    sheet("MoreGamesImage", "MoreGamesImage", range(1, 8), 0.25, {}, 4);
}

namespace {
// Leader numbers are not a plain run: 5 and 6 are missing. Code over leaders has to loop over such
// a list, and a number may serve directly as a frame or as part of a clip's name.
const int LEADERS[] = {1, 2, 3, 4, 7, 8, 9, 10};
// A soldier on the field, as big as the battle draws it halfway down (0.7 x 0.63).
constexpr double FIELD_SCALE = 0.7 * 0.63;
} // namespace

TEST(ArtScreenshotTest, BattleFigureFamilies) {
    AssetLibrary::clearCache();
    // Builds 91 names: 64 for eight leaders, four kinds and two looks, 16 for the colossi and
    // captains, 6 for the families numbered 11, and 5 monsters. Each must exist as art, so a
    // single missing family member fails by name.
    std::vector<std::string> names;
    for (int n : LEADERS)
        for (const char* kind : {"Heavy", "Ranged", "Sailor", "Cavalry"})
            for (const char* look : {"MC", "MCUpgrade"})
                names.push_back(kind + std::to_string(n) + look);
    for (int n : LEADERS) {
        names.push_back("Colossus" + std::to_string(n) + "MC");
        names.push_back("Captain" + std::to_string(n) + "MC");
    }
    for (const char* kind : {"Heavy", "Ranged", "Sailor", "Cavalry", "Colossus", "Captain"})
        names.push_back(std::string(kind) + "11MC");
    for (const char* monster : {"GorillaMC", "PlatosMC", "AutomatonMC", "ShitzurantulaMC", "YetiProjectMC"})
        names.push_back(monster);
    for (const std::string& name : names) {
        EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
        auto clip = AssetLibrary::create(name);
        // A leader's clip is also his world-map token, with its portrait and
        // standard after the eleven poses.
        EXPECT_EQ(clip->totalFrames(), name.starts_with("Captain") ? 13 : 11) << name;
        // The game holds a figure by a point measured from its frame's top
        // (infantry, monsters) or at its bottom centre (leaders, cavalry,
        // colossi): every pose keeps to the family's box on that side, so the
        // feet stay on the pivot.
        const bool heldAtTheFeet =
            name.starts_with("Captain") || name.starts_with("Cavalry") || name.starts_with("Colossus");
        clip->gotoAndStop(1);
        // Frame 1 sets the top edge that the other poses are held to.
        const Rect first = clip->bounds();
        Rect all = first;
        for (int f = 1; f <= 11; ++f) {
            clip->gotoAndStop(f);
            const Rect b = clip->bounds();
            // The union over the poses is what must be centred below, not every pose: a lunge may
            // reach to one side as long as the whole family of frames balances on x = 0.
            all = all.united(b);
            if (heldAtTheFeet) {
                // A figure held at its feet may change height freely, but its lower edge has to
                // stay within 4 units of the origin.
                EXPECT_NEAR(b.bottom(), 0, 4) << name << " f" << f; // a pixel at battle size
            } else {
                // For figures held from the top the upper edge counts, and it may move by no more
                // than half a unit between poses, or the figure would jump when its frame changes.
                EXPECT_NEAR(b.y, first.y, 0.5) << name << " f" << f;
            }
        }
        // The frames share one cell, centred on the feet (two monsters are held off-centre).
        if (name != "AutomatonMC" && name != "YetiProjectMC") {
            EXPECT_NEAR(all.x + all.width / 2, 0, 0.5) << name;
        }
    }
    // Side by side at battle size: kinds, sides and upgrades must read apart.
    for (const char* kind : {"Heavy", "Ranged", "Sailor", "Cavalry"}) {
        // Eight leaders in two looks and the family numbered 11 make 17 shots, so 17 columns put a
        // kind on a single row with each upgrade beside its plain version.
        std::vector<Shot> shots;
        for (int n : LEADERS)
            for (const char* look : {"MC", "MCUpgrade"})
                shots.push_back({kind + std::to_string(n) + look, 1});
        shots.push_back({std::string(kind) + "11MC", 1});
        contact(std::string("figures-") + kind, shots, FIELD_SCALE, 17);
    }
    std::vector<Shot> leaders, colossi;
    for (int n : LEADERS) {
        leaders.push_back({"Captain" + std::to_string(n) + "MC", 1});
        colossi.push_back({"Colossus" + std::to_string(n) + "MC", 1});
    }
    leaders.push_back({"Captain11MC", 1});
    colossi.push_back({"Colossus11MC", 1});
    // Captains and colossi have scales of their own, about 0.32 and 1.58, so their sizes cannot be
    // compared with the 0.44 of the sheets before.
    contact("figures-Captain", leaders, 0.38 * 0.83, 9);
    contact("figures-Colossus", colossi, 2.5 * 0.63, 9);
    // Every pose of one family of each kind, larger.
    for (const char* name :
         {"Heavy1MC", "Heavy1MCUpgrade", "Ranged2MC", "Sailor3MC", "Cavalry4MC", "Captain7MC", "Colossus8MC",
          "GorillaMC", "PlatosMC", "AutomatonMC", "ShitzurantulaMC", "YetiProjectMC"})
        sheet(std::string("poses-") + name, name, range(1, 11), 0.6, {}, 11);
}

TEST(ArtScreenshotTest, BattlefieldAndSiegeProps) {
    AssetLibrary::clearCache();
    for (const char* name : {"LandBattleBackgroundMC", "LandBattleFieldMC", "LandBattleFGMC", "WizardsMC",
                             "SiegeCastleMC", "SiegeCastleBackMC", "CatapultMC", "CatapultMountedMC",
                             "BoilingOilMC", "BoulderMC", "GoldChestSiegeMC", "BatteringRamMC"})
        EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
    auto bg = AssetLibrary::create("LandBattleBackgroundMC");
    EXPECT_EQ(bg->totalFrames(), 24) << "one frame an hour";
    // The part is used on the next line, hence ASSERT.
    ASSERT_NE(bg->part("skyBG"), nullptr);
    EXPECT_EQ(bg->part("skyBG")->totalFrames(), 15) << "one frame a battle picture";
    ASSERT_NE(bg->part("skyBG.cobblestones"), nullptr);
    ASSERT_NE(bg->part("antaresClouds"), nullptr);
    // These clouds start hidden, so a scene that wants them has to switch them on, as the last
    // picture below does.
    EXPECT_FALSE(bg->part("antaresClouds")->visible());
    EXPECT_EQ(AssetLibrary::create("LandBattleFGMC")->totalFrames(), 15);
    auto front = AssetLibrary::create("SiegeCastleMC");
    EXPECT_EQ(front->totalFrames(), 6);
    for (const char* part : {"tower2", "front_wall", "castleDoor", "crest", "siegeLadder"})
        EXPECT_NE(front->part(part), nullptr) << part;
    EXPECT_EQ(front->part("front_wall")->totalFrames(), 3);
    EXPECT_EQ(front->part("crest")->totalFrames(), 11);
    EXPECT_EQ(front->part("siegeLadder")->totalFrames(), 5);
    auto back = AssetLibrary::create("SiegeCastleBackMC");
    EXPECT_NE(back->part("tower1"), nullptr);
    EXPECT_NE(back->part("siegeLadder"), nullptr);
    auto catapult = AssetLibrary::create("CatapultMC");
    EXPECT_EQ(catapult->totalFrames(), 3);
    // The boulder sits inside the spoon, not in the catapult, so it moves with the arm; in the
    // mounted catapult it is a direct part.
    EXPECT_NE(catapult->part("spoon.boulder"), nullptr);
    EXPECT_NE(catapult->part("lightTroop"), nullptr);
    EXPECT_NE(AssetLibrary::create("CatapultMountedMC")->part("boulder"), nullptr);

    // The backdrop's own frame is the hour while skyBG's frame is the battle picture. Holding
    // skyBG at 1 lets these shots differ by hour alone.
    std::vector<Shot> hours;
    for (int h : {1, 6, 9, 12, 18, 20, 23})
        hours.push_back({"LandBattleBackgroundMC", h, [](Clip& c) { c.part("skyBG")->gotoAndStop(1); }});
    contact("LandBattleBackgroundMC-hours", hours, 0.25, 7);
    std::vector<Shot> pictures;
    // Now the hour is held at 12 and the picture varies. p is captured by value because contact()
    // runs the setups after the loop. With the extra shot below this makes 16, or two full rows of
    // 8.
    for (int p = 1; p <= 15; ++p)
        pictures.push_back({"LandBattleBackgroundMC", 12, [p](Clip& c) { c.part("skyBG")->gotoAndStop(p); }});
    pictures.push_back({"LandBattleBackgroundMC", 12, [](Clip& c) {
                            // An overlay of the sky part, reached by its dotted name; it needs
                            // both a frame and setVisible(true) here to be sure of showing.
                            Clip* stones = c.part("skyBG.cobblestones");
                            stones->gotoAndStop(2);
                            stones->setVisible(true);
                            c.part("antaresClouds")->setVisible(true);
                        }});
    contact("LandBattleBackgroundMC-pictures", pictures, 0.2, 8);
    sheet("LandBattleFGMC", "LandBattleFGMC", range(1, 15), 0.2, {}, 8);
    sheet("WizardsMC", "WizardsMC", {1, 2, 3}, 0.15);
    // The castle as its walls fall: whole, damaged, ruined; ladders climbing; both sides' castles.
    std::vector<Shot> castles;
    // Six castles in three states give 18 shots, so each row of 9 holds three castles, each from
    // whole to ruined.
    for (int pic = 1; pic <= 6; ++pic)
        for (int damage : {1, 2, 3})
            castles.push_back({"SiegeCastleMC", pic, [damage, pic](Clip& c) {
                                   c.part("tower2")->gotoAndStop(damage);
                                   c.part("front_wall")->gotoAndStop(damage);
                                   // Castles 1 to 3 and 4 to 6 get different crests so that the
                                   // two groups can be told apart on the sheet.
                                   c.part("crest")->gotoAndStop(pic > 3 ? 2 : 5);
                                   // Crest and door disappear in the last state, when the wall
                                   // they sit on is in ruins; the ladder is shown only in the
                                   // middle state.
                                   c.part("crest")->setVisible(damage < 3);
                                   c.part("castleDoor")->setVisible(damage < 3);
                                   Clip* ladder = c.part("siegeLadder");
                                   ladder->setVisible(damage == 2);
                                   ladder->gotoAndStop(4);
                               }});
    contact("SiegeCastleMC", castles, 0.5, 9);
    sheet("SiegeCastleBackMC", "SiegeCastleBackMC", range(1, 6), 0.5, [](Clip& c, int) {
        // The ladder is switched on explicitly, so the sheet does not depend on how the clip
        // starts out.
        c.part("siegeLadder")->setVisible(true);
        c.part("siegeLadder")->gotoAndStop(2);
    });
    std::vector<Shot> engines;
    for (int f : {1, 2, 3})
        engines.push_back({"CatapultMC", f, [](Clip& c) {
                               c.part("spoon.boulder")->gotoAndStop(3);
                               c.part("lightTroop")->gotoAndStop(4);
                           }});
    for (int f : {1, 2})
        engines.push_back({"CatapultMountedMC", f});
    contact("Catapults", engines, 0.5);
    sheet("BoilingOilMC", "BoilingOilMC", range(1, 8), 1);
    sheet("BoulderMC", "BoulderMC", range(1, 8), 1);
    sheet("GoldChestSiegeMC", "GoldChestSiegeMC", {1, 2}, 1,
          [](Clip& c, int f) { c.setText("goldText", f == 2 ? "+249" : "-101"); });
    sheet("BatteringRamMC", "BatteringRamMC", range(1, 1), 1);
}

TEST(ArtScreenshotTest, EventCardClips) {
    AssetLibrary::clearCache();
    for (const char* name : {"EventsPanelMC", "XPBarVialMC", "XPPanelMC", "XPTextMC"})
        EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
    // Frames 8 and 12 are left out of the checks and of the sheet. Each listed card must have both
    // a heading and a main text.
    const std::vector<int> kinds{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13};
    auto card = AssetLibrary::create("EventsPanelMC");
    for (int f : kinds) {
        card->gotoAndStop(f);
        EXPECT_NE(card->text("headingText"), nullptr) << f;
        EXPECT_NE(card->text("mainText"), nullptr) << f;
    }
    // The strip is looked up on card 2. Its looks are frames of its own, and the text field has to
    // exist in each look tried, or setting the text after a change of look would miss it.
    card->gotoAndStop(2);
    ASSERT_NE(card->part("popupTextPanel"), nullptr);
    for (int look : {1, 5, 11}) {
        card->part("popupTextPanel")->gotoAndStop(look);
        EXPECT_NE(card->part("popupTextPanel")->text("textString"), nullptr) << look;
    }
    // The battle result card: names, starting armies and losses for both sides are looked for on
    // this frame only.
    card->gotoAndStop(3);
    for (const char* field : {"goldFoundText", "myCaptainName", "enemyCaptainName", "myCaptainStartingArmy",
                              "myCaptainDeadArmy", "enemyCaptainStartingArmy", "enemyCaptainDeadArmy"})
        EXPECT_NE(card->text(field), nullptr) << field;
    for (const char* part : {"captainPicture", "myCrest", "enemyCrest"})
        EXPECT_NE(card->part(part), nullptr) << part;
    sheet(
        "EventsPanelMC", "EventsPanelMC", kinds, 1,
        [](Clip& c, int f) {
            // One setup fills every card. Texts are set by name on each of them, while the parts
            // below are tested for null because a card need not contain them.
            c.setText("headingText", f == 2 ? "Riches unearthed" : "A decisive victory.");
            c.setText("mainText",
                      "On the fifth day of digging a spade strikes the lid of a small iron box. Inside, "
                      "wrapped in rotten cloth, lies a cache of coins worth far more than its size.");
            c.setText("eventText", "No troops can be hired.");
            c.setText("resultText", " You have gained 137 gold pieces!");
            c.setText("goldFoundText", "You scavenged 101 gold from the battlefield!");
            c.setText("myCaptainName", "the Kingdom of Phaetor");
            c.setText("enemyCaptainName", "the Beast Force");
            for (const char* n : {"myCaptainStartingArmy", "enemyCaptainStartingArmy"})
                c.setText(n, "30");
            for (const char* n : {"myCaptainDeadArmy", "enemyCaptainDeadArmy"})
                c.setText(n, "12");
            if (Clip* icons = c.part("digIcons")) icons->gotoAndStop(8);
            if (Clip* strip = c.part("popupTextPanel")) {
                // The look is chosen before the text is set, so that the words go into the field
                // of the frame being shown.
                strip->gotoAndStop(11);
                strip->setText("textString", "You have gained 62 gold pieces from this dig.");
            }
            if (Clip* portrait = c.part("captainPicture")) portrait->gotoAndStop(2);
            if (Clip* crest = c.part("myCrest")) crest->gotoAndStop(3);
            if (Clip* crest = c.part("enemyCrest")) crest->gotoAndStop(2);
        },
        4);
    // The families side by side: portraits (leaders, monsters, garrisons), crests, dig icons.
    std::vector<int> portraits{1,  2,  3,  4,  7,  8,  9,  10, 12, 13, 14,
                               15, 16, 20, 21, 22, 23, 24, 27, 28, 29, 30};
    sheet("EventsPanelMC_portraits", "EventsPanelMC", portraits, 1, [&](Clip& c, int f) {
        // The list holds portrait numbers, which contact() has just applied to the card itself.
        // The card returns to frame 1, and the number goes to the picture inside it.
        c.gotoAndStop(1);
        c.part("captainPicture")->gotoAndStop(f);
    });
    (void)portraits;
    sheet("XPPanelMC", "XPPanelMC", {1}, 1,
          [](Clip& c, int) { c.setText("xpText", "Victory in battle. (+30 xp )"); });
    sheet("XPTextMC", "XPTextMC", {1}, 1, [](Clip& c, int) { c.setText("xpText", "120 / 400 xp"); });
}

TEST(ArtScreenshotTest, WorldMapFamilies) {
    AssetLibrary::clearCache();
    // Every leader's token: all 13 frames at the size the map shows them (a
    // quarter of a clip unit per stage unit), one row per leader.
    for (int leader : {1, 2, 3, 4, 7, 8, 9, 10}) {
        // The numbers 5 and 6 are absent from the loop, so no such clips are expected here.
        // Thirteen frames in thirteen columns give one strip per leader.
        const std::string name = "Captain" + std::to_string(leader) + "MC";
        EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
        EXPECT_EQ(AssetLibrary::create(name)->totalFrames(), 13) << name;
        sheet(name, name, range(1, 13), 0.25, {}, 13);
    }
    for (const char* name :
         {"WarAnimMC", "ConquerAnimMC", "DefeatAnimMC", "LevelUpAnimMC", "RebellionAnimMC"}) {
        EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
        // Asks a new clip for its length, so an animation of any length is drawn whole.
        sheet(name, name, range(1, AssetLibrary::create(name)->totalFrames()), 0.5);
    }
    auto cloud = AssetLibrary::create("SailingCloudMC");
    EXPECT_EQ(cloud->totalFrames(), 2);
    EXPECT_NE(cloud->part("cloudA"), nullptr);
    EXPECT_NE(cloud->part("cloudB"), nullptr);
    sheet("SailingCloudMC", "SailingCloudMC", {1, 2}, 1);
    // One frame per province, 33 in all, drawn as three rows of 11; IslandSpecialsMC must have the
    // same count, since its frames are provinces too.
    EXPECT_EQ(AssetLibrary::create("IslandMC")->totalFrames(), 33);
    sheet("IslandMC", "IslandMC", range(1, 33), 0.5, {}, 11);
    sheet("OverworldMapSmallScaleMC", "OverworldMapSmallScaleMC", {1, 2}, 0.5, {}, 2);
    sheet("ProvinceNamesMC", "ProvinceNamesMC", {1, 2}, 0.3, {}, 2);
}

TEST(ArtScreenshotTest, ProvinceMarksAndMapPrizes) {
    AssetLibrary::clearCache();
    // Every province's marks, all shown, each province held by a leader in turn.
    auto marks = AssetLibrary::create("IslandSpecialsMC");
    ASSERT_EQ(marks->source(), Clip::Source::Art);
    EXPECT_EQ(marks->totalFrames(), 33);
    for (const char* part : {"flag", "flag.crest", "castle", "improvement", "shovelIcon", "special"})
        EXPECT_NE(marks->part(part), nullptr) << part;
    EXPECT_EQ(marks->part("flag.crest")->totalFrames(), 11) << "the crest clip: leader + 1";
    EXPECT_EQ(marks->part("castle")->totalFrames(), 11) << "owners 1-10 and nobody's";
    const int owners[] = {1, 2, 3, 4, 7, 8, 9, 10};
    EXPECT_TRUE(std::filesystem::exists(sheet(
        "IslandSpecialsMC", "IslandSpecialsMC", range(1, 33), 0.5,
        [&](Clip& c, int f) {
            // Hands the eight owners out in turn by the province's number: province 1 gets
            // owners[1], leader 2, and province 8 gets owners[0], leader 1.
            const int owner = owners[f % 8];
            // The two parts count differently: the crest's frame is the leader's number plus one,
            // the castle's is the number itself. Leader 10 thus needs crest 11 but castle 10, and
            // castle 11 is nobody's.
            c.part("flag.crest")->gotoAndStop(owner + 1);
            c.part("castle")->gotoAndStop(owner);
            c.part("castle")->setScale(1.5);
        },
        11)));
    sheet("IslandCastleMC", "IslandCastleMC", range(1, 11), 1.5);
    sheet("SwordIconMC", "SwordIconMC", {1});
    auto prizes = AssetLibrary::create("CollectableMC");
    ASSERT_EQ(prizes->source(), Clip::Source::Art);
    EXPECT_EQ(prizes->totalFrames(), 4);
    sheet("CollectableMC", "CollectableMC", range(1, 4));
    // The wandering monsters standing and walking, at the map's sizes.
    std::vector<Shot> monsters;
    // Five monsters in two frames make 10 shots, a single row with the standing and walking
    // pictures side by side.
    for (const char* name : {"GorillaMC", "PlatosMC", "AutomatonMC", "ShitzurantulaMC", "YetiProjectMC"})
        for (int frame : {1, 2}) {
            EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
            monsters.push_back({name, frame});
        }
    contact("WanderingMonsters", monsters, 0.33, 10);
}

TEST(ArtScreenshotTest, ChapterTitleCards) {
    // Indexed by frame, with entry 0 as filler. Being static, the table can be used in the lambda
    // without a capture.
    static const char* const numerals[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    EXPECT_TRUE(std::filesystem::exists(sheet(
        "BigChapterMC", "BigChapterMC", range(1, 9), 0.5,
        [](Clip& c, int f) { c.setText("chapterNum", numerals[f]); }, 3)));
}

TEST(ArtScreenshotTest, SkyAndRainSheet) {
    AssetLibrary::clearCache();
    auto sky = AssetLibrary::create("SkyMC");
    ASSERT_EQ(sky->source(), Clip::Source::Art);
    EXPECT_EQ(sky->totalFrames(), 23);
    // Each ASSERT protects the chained lookups after it, which would otherwise go through a null
    // part.
    ASSERT_NE(sky->part("skyBG"), nullptr);
    ASSERT_NE(sky->part("skyBG")->part("starrySky"), nullptr);
    ASSERT_NE(sky->part("sunAndMoon"), nullptr);
    ASSERT_NE(sky->part("cloudPattern"), nullptr);
    EXPECT_GE(sky->part("sunAndMoon")->totalFrames(), 240);
    EXPECT_EQ(sky->part("cloudPattern")->totalFrames(), 15);
    // Dressed as the clock dresses it: day or night ground, stars by night,
    // the sun or moon for the hour, a cloud pattern (they cycle here).
    auto hour = [](Clip& c, int h) {
        // Night is hours 1 to 4 and 20 to 23 on this sheet; it decides the ground, the stars and
        // whether clouds show.
        const bool night = h < 5 || h >= 20;
        Clip* bg = c.part("skyBG");
        bg->gotoAndStop(night ? 2 : 1);
        bg->part("starrySky")->setVisible(night);
        // Ten frames per hour: hour 23 lands on 230, inside the 240 frames demanded above.
        c.part("sunAndMoon")->gotoAndStop(h * 10);
        const int patterns[] = {1, 4, 8, 11, 12, 13, 15};
        // Goes round seven of the fifteen patterns: hour 12 gives 12 % 7 = 5, pattern 13. At night
        // the clouds are hidden on the next line, so the pattern picked then does not show.
        c.part("cloudPattern")->gotoAndStop(patterns[h % 7]);
        c.part("cloudPattern")->setVisible(!night);
    };
    for (int h = 1; h <= 23; ++h) {
        sky->gotoAndStop(h);
        // Dressed before it is measured, because the sun, the moon or a cloud could be what
        // reaches past the edge. The box must be exactly 1024 by 512 from the origin at every
        // hour, with a tolerance only for rounding.
        hour(*sky, h);
        Rect b = sky->boundsInParent();
        EXPECT_NEAR(b.x, 0, 1e-6) << "hour " << h;
        EXPECT_NEAR(b.y, 0, 1e-6) << "hour " << h;
        EXPECT_NEAR(b.width, 1024, 1e-6) << "hour " << h << ": nothing hangs over the sky's edge";
        EXPECT_NEAR(b.height, 512, 1e-6) << "hour " << h;
    }
    EXPECT_TRUE(std::filesystem::exists(sheet("SkyMC-hours", "SkyMC", range(1, 23), 0.25, hour, 6)));
    sheet(
        "SkyMC-clouds", "SkyMC", range(1, 15), 0.25,
        [](Clip& c, int f) {
            // The frame passed in is a cloud pattern, not an hour, so the sky is put back to noon
            // before the pattern is chosen.
            c.gotoAndStop(12);
            c.part("cloudPattern")->gotoAndStop(f);
        },
        5);

    sheet("SkyCloudsMC", "SkyCloudsMC", range(1, 15), 0.25, {}, 5);

    auto rain = AssetLibrary::create("RainSheetMC");
    ASSERT_EQ(rain->source(), Clip::Source::Art);
    EXPECT_EQ(rain->totalFrames(), 3);
    sheet("RainSheetMC", "RainSheetMC", {1, 2, 3}, 0.25);
}

TEST(ArtScreenshotTest, NewGameWizardAndSaveSlots) {
    AssetLibrary::clearCache();
    for (const char* name : {"NewGameImage", "ChooseGameModeMC", "StartHereMC", "CaptainPortraitFrameMC",
                             "CaptainPortraitDetailedMC", "CaptainInfoPanelMC", "WorldSettingsPanelMC",
                             "WorldSettingsOptionsMC", "LoadGameMC"})
        EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
    EXPECT_EQ(AssetLibrary::create("WorldSettingsOptionsMC")->totalFrames(), 44);
    sheet("NewGameImage", "NewGameImage", {1}, 1, [](Clip& c, int) {
        c.setText("headingText", "Choose a game mode!");
        c.setText("mainText", "Select a mode from one of the options below! The Campaign experience is "
                              "recommended for first time players.");
    });
    sheet("ChooseGameModeMC", "ChooseGameModeMC", {1}, 1);
    sheet("StartHereMC", "StartHereMC", {1}, 1);
    sheet("CaptainPortraitFrameMC", "CaptainPortraitFrameMC", {1, 2}, 1);
    sheet("CaptainPortraitDetailedMC", "CaptainPortraitDetailedMC", {1, 2, 3, 4, 7, 8, 9, 10}, 0.5, {}, 8);
    sheet("CaptainInfoPanelMC", "CaptainInfoPanelMC", {1}, 1, [](Clip& c, int) {
        c.setText("characterName", "Lord of the Marches");
        c.setText("characterTitle", "The Grey Company");
        c.setText("advantageText", "Troops cost less to train.");
        c.setText("bioText", "Neutral and patient");
        // The names are put together from the slot number: iconSpellText1A and iconSpellText1B
        // hold title and description, iconSpell1 the picture.
        for (const char* k : {"1", "2"}) {
            c.setText(std::string("iconSpellText") + k + "A", "Starts with : Rally");
            c.setText(std::string("iconSpellText") + k + "B", "The army's morale rises by ten.");
            c.part(std::string("iconSpell") + k)->gotoAndStop(58);
        }
    });
    sheet("WorldSettingsPanelMC", "WorldSettingsPanelMC", {1}, 0.5);
    std::vector<int> values = range(1, 7);
    for (int f : {10, 11, 12, 13, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31})
        values.push_back(f);
    for (int f : range(35, 44))
        values.push_back(f);
    // 7 + 18 + 10 values. The count guards the hand-written list and fills five rows of seven.
    EXPECT_EQ(values.size(), 35u);
    sheet("WorldSettingsOptionsMC", "WorldSettingsOptionsMC", values, 1, {}, 7);
    sheet("LoadGameMC", "LoadGameMC", {1, 2}, 0.5, [](Clip& c, int f) {
        c.setText("loadGameText",
                  f == 1 ? "Select a campaign to load from the slots below." : "Delete this save game?");
        // The warning is filled on the delete page only.
        if (f == 2)
            c.setText("warningText",
                      "This campaign save reached Chapter 3, Mission 5.\n\nWould you like to delete "
                      "the save and free up the slot? ( This cannot be reversed!) ");
        c.setText("savegameAText", "Chapter 3, Mission 5");
        // Slot A is dressed as used, with a picture in place of its empty sign, while slot B keeps
        // the look of a free slot. The null tests allow a page without these parts.
        if (Clip* p = c.part("savegameA")) p->gotoAndStop(4);
        if (Clip* p = c.part("noSavegameA")) p->setVisible(false);
        c.setText("savegameBText", "Click to use Save Game B");
    });
}

TEST(ArtScreenshotTest, BattleCommandBarClips) {
    // Frame 1 is a battle between two leaders, frame 2 one against a monster; the second name,
    // title and crest follow the frame. The sheet has one column because the headings are wide.
    auto heading = [](Clip& c, int f) {
        c.setText("gradientText.headingText", f == 1 ? "A Rout at Hollowmere!" : "Monster Battle");
        c.setText("subheadingTextA", "Baron of the Red Fens");
        c.setText("subheadingTextB", f == 1 ? "Lord of the Amber Keep" : "The Great Ape");
        c.setText("bossTitle", "Terror of the Crags");
        if (Clip* crest = c.part("crestA")) crest->gotoAndStop(2);
        if (Clip* crest = c.part("crestB")) crest->gotoAndStop(f == 1 ? 5 : 1);
    };
    EXPECT_TRUE(
        std::filesystem::exists(sheet("BigBattleHeadingMC", "BigBattleHeadingMC", {1, 2}, 1, heading, 1)));
    // Every leader's portrait, his wizard at his side on every other one.
    std::vector<int> leaders;
    // Frames here are the leader's number plus one, so the list becomes 2 to 5 and 8 to 11.
    for (int n : {1, 2, 3, 4, 7, 8, 9, 10})
        leaders.push_back(n + 1);
    auto portraits = AssetLibrary::create("BattleCaptainsAllMC");
    for (int f : leaders) {
        portraits->gotoAndStop(f);
        EXPECT_FALSE(portraits->bounds().empty()) << f;
        // Tested on every leader's frame, since the part has to be there whichever portrait is up.
        EXPECT_TRUE(portraits->part("wizard")) << f;
    }
    sheet("BattleCaptainsAllMC", "BattleCaptainsAllMC", leaders, 1, [](Clip& c, int f) {
        if (Clip* w = c.part("wizard")) {
            // Even frames 2, 4, 8 and 10 show the wizard, so both looks appear on one sheet. His
            // own frame cycles through three: portrait 2 gives 3, portrait 4 gives 2.
            w->setVisible(f % 2 == 0);
            w->gotoAndStop(1 + f % 3);
        }
    });
    sheet("LandMonstersMC", "LandMonstersMC", range(1, 5), 1);
    // Only frames 5 and 6; the chatter sheet in BattlePowerClips covers 1 to 4.
    sheet("MiniSpeechBubbleMC", "MiniSpeechBubbleMC", {5, 6}, 1, [](Clip& c, int) {
        c.setText("textString", "Steel and storm, answer me! Let them feel the sky fall.");
    });
    sheet("EnemyOrdersBubbleMC", "EnemyOrdersBubbleMC", {1, 2}, 1, [](Clip& c, int f) {
        c.setText("speechText", f == 1 ? "Heavy Troops : Furious attack!"
                                       : "Hold the ridge, you dogs, and make them pay for every step!");
    });
    // The command bar's icons, the critters of every leader among them.
    std::vector<int> icons = {1,   39,  40,  41,  42,  43,  45,  88,  89,  90,  91,  92,  93,  184, 194, 206,
                              208, 209, 210, 212, 215, 216, 217, 221, 222, 247, 248, 249, 250, 251, 252, 253};
    // The critters' icons are 259 plus the leader's number, so 260 to 263 and 266 to 269.
    for (int n : {1, 2, 3, 4, 7, 8, 9, 10})
        icons.push_back(259 + n);
    auto iconClip = AssetLibrary::create("ButtonIconMC");
    for (int f : icons) {
        iconClip->gotoAndStop(f);
        EXPECT_FALSE(iconClip->bounds().empty()) << f;
    }
    sheet("ButtonIconMC-battle", "buttonRound", icons, STAGE_SCALE, [](Clip& c, int f) {
        // As on the other icon sheets, f is the icon's number, so the button itself goes back to
        // its first frame.
        c.gotoAndStop(1);
        c.part("icon")->gotoAndStop(f);
        c.setText("txt", std::to_string(f));
    });
}

TEST(ArtScreenshotTest, BattlePowerClips) {
    AssetLibrary::clearCache();
    const std::vector<int> leaders{1, 2, 3, 4, 7, 8, 9, 10};
    for (const char* name : {"DragonMC", "MeteorMC", "CraterMC", "GauntletMC", "GodBeamMC"}) {
        auto clip = AssetLibrary::create(name);
        EXPECT_EQ(clip->source(), Clip::Source::Art) << name;
        EXPECT_FALSE(clip->bounds().empty()) << name;
    }
    sheet("DragonMC", "DragonMC", {1}, 1);
    sheet("MeteorMC", "MeteorMC", {1}, 1);
    sheet("CraterMC", "CraterMC", {1}, 1);
    sheet("BoulderBitMC", "BoulderBitMC", range(20, 23), 2);
    sheet("CloudMC", "CloudMC", {1, 2}, 0.5);
    sheet("GodBeamMC", "GodBeamMC", {1}, 0.25);
    sheet("GauntletMC", "GauntletMC", {1}, 1);
    sheet("PsycheUpMC", "PsycheUpMC", {1, 2}, 0.75);
    // The reaper and the critters wear each leader's look.
    for (const char* name : {"FearReaperMC", "CrittersMC"}) {
        auto clip = AssetLibrary::create(name);
        // Here the leader's number is the frame itself, without the offset of one that the battle
        // portraits use. Frames 5 and 6 are not checked.
        for (int n : leaders) {
            clip->gotoAndStop(n);
            EXPECT_FALSE(clip->bounds().empty()) << name << " " << n;
        }
    }
    sheet("FearReaperMC", "FearReaperMC", leaders, 0.75, {}, 8);
    sheet("CrittersMC", "CrittersMC", leaders, 1.5, {}, 8);
    // Every leader's rider, at the size it is drawn for the rally.
    std::vector<Shot> riders;
    // Frame 11 is the last of a captain's poses; the two frames after it are his portrait and
    // standard.
    for (int n : leaders)
        riders.push_back({"Captain" + std::to_string(n) + "MC", 11});
    contact("CaptainMC-riders", riders, 0.3, 8);
    // The chatter bubbles, small to large, and the centred one.
    sheet(
        "MiniSpeechBubbleMC-chatter", "MiniSpeechBubbleMC", range(1, 4), 1,
        [](Clip& c, int f) {
            const char* words[] = {"", "Hold!", "For the Crusade, lads!",
                                   "Keep your shields up and your heads down, by the saints!",
                                   "A brave day for it."};
            c.setText("textString", words[f]);
        },
        4);
}

TEST(ArtScreenshotTest, BloodFamily) {
    auto splash = AssetLibrary::create("BloodSplatMC");
    ASSERT_EQ(splash->source(), Clip::Source::Art);
    EXPECT_EQ(splash->totalFrames(), 14) << "seven red and seven undead";
    sheet("BloodSplatMC", "BloodSplatMC", range(1, 14), 1, {}, 7);
    auto big = AssetLibrary::create("BloodSplatBigMC");
    ASSERT_EQ(big->source(), Clip::Source::Art);
    big->gotoAndStop(1);
    EXPECT_TRUE(big->part("bloodDrop")) << "the drop beside the injured line";
    sheet("BloodSplatBigMC", "BloodSplatBigMC", {1, 2}, 1, [](Clip& c, int f) {
        // The count of the dead is set on frame 1 only, the injured line on both frames.
        if (f == 1) c.setText("deadNumText", "12");
        c.setText("injuredNumText", "5 INJURED");
    });
}

TEST(ArtScreenshotTest, DuelFamily) {
    const std::vector<int> leaders{1, 2, 3, 4, 7, 8, 9, 10};
    std::vector<Shot> stances;
    for (int n : leaders) {
        const std::string name = "Duelist" + std::to_string(n) + "MC";
        auto clip = AssetLibrary::create(name);
        ASSERT_EQ(clip->source(), Clip::Source::Art) << name;
        EXPECT_EQ(clip->totalFrames(), 20) << name << ": the duel's twenty poses";
        // The standing pose is kept for a picture of all duelists together, while each one's
        // twenty poses go on a sheet of their own in two rows of ten.
        stances.push_back({name, 1});
        sheet(name, name, range(1, 20), 0.4, {}, 10);
    }
    EXPECT_TRUE(std::filesystem::exists(contact("Duelist-stances", stances, 0.5)));

    auto ground = AssetLibrary::create("DuelMidgroundMC");
    ASSERT_EQ(ground->totalFrames(), 11);
    auto troops = [](Clip& c, int f) {
        // Soldiers are looked up by number with a null test, as a ground need not have all 22. The
        // A row has one look throughout; the B row follows the ground's frame, 4 on ground 5 and
        // 10 on ground 11.
        for (int i = 1; i <= 11; ++i) {
            if (Clip* a = c.part("troopA" + std::to_string(i))) a->gotoAndStop(3);
            if (Clip* b = c.part("troopB" + std::to_string(i))) b->gotoAndStop(f - 1);
        }
    };
    ground->gotoAndStop(5);
    EXPECT_TRUE(ground->part("troopA11") && ground->part("troopB1")) << "the two rows of soldiers";
    sheet("DuelMidgroundMC", "DuelMidgroundMC", {1, 2, 5, 11}, 0.25, troops, 1);

    sheet(
        "ColossusQuestPanelMC", "ColossusQuestPanelMC", leaders, 0.5,
        [](Clip& c, int f) {
            c.setText("headingText", "Battle 1 of 4: The Iron Warden");
            c.setText("mainText", "Colossus of the Free States");
            c.setText("descText", "A giant of riveted plate, older than the kingdom that built it.");
            c.setText("romanNumerals", "II");
            // The panel and its picture share the leader's number as their frame.
            c.part("troopPic")->gotoAndStop(f);
        },
        4);
    sheet("MissionObjectivesMC", "MissionObjectivesMC", {1}, 1, [](Clip& c, int) {
        c.setText("missionTitleText", "The Trial of Titans");
        c.setText("missionObjectivesText", "Defeat the colossi of your rivals, one after another.");
        c.part("paintSmear")->setColorTransform(ColorTransform::tint(0x003300, 1));
    });
    sheet("InstructionsMC", "InstructionsMC", {1, 2, 3}, 0.6, {}, 3);
    sheet("GreatestLogoMC", "GreatestLogoMC", {1});
}

// The battle scroll as the game fills it: both sides' parchments, the
// gauges over health, the count rows and the morale tags by band.
TEST(ArtScreenshotTest, BattleScrollFamily) {
    AssetLibrary::clearCache();
    for (const char* name : {"Scroll_BattleMC", "ScrollPortraitMC", "HeartBarMC", "BossPortraitMC",
                             "BattleCountMC", "MoraleIconCombatMC"})
        EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
    auto scroll = AssetLibrary::create("Scroll_BattleMC");
    for (const char* part : {"paintSmear", "captainPicture"})
        EXPECT_NE(scroll->part(part), nullptr) << part;
    for (const char* field : {"itemNameText", "subText", "attack", "defence", "damage"})
        EXPECT_NE(scroll->text(field), nullptr) << field;
    auto gauge = AssetLibrary::create("HeartBarMC");
    for (const char* part : {"h1", "h5", "heart", "colossus", "bossNameBox"})
        EXPECT_NE(gauge->part(part), nullptr) << part;
    EXPECT_EQ(gauge->part("heart")->totalFrames(), 11);
    EXPECT_NE(gauge->text("bossNameBox.nameText"), nullptr);
    auto morale = AssetLibrary::create("MoraleIconCombatMC");
    EXPECT_EQ(morale->totalFrames(), 12);
    for (const char* part : {"essenceIcon", "bloodDrop"})
        EXPECT_NE(morale->part(part), nullptr) << part;

    sheet("Scroll_BattleMC", "Scroll_BattleMC", {1, 4, 6, 7}, 1, [](Clip& c, int f) {
        c.setText("itemNameText", f == 6 ? "Gorilla King" : "Lionel the Bold");
        c.setText("subText", f == 6 ? "Terror of the Jungle" : "");
        // Frame 4 shows question marks in place of figures, and below it also gets portrait 11 and
        // another tint, so a side with unknown strength can be compared with a known one.
        c.setText("attack", f == 4 ? "?" : "7");
        c.setText("defence", f == 4 ? "?" : "5");
        c.setText("damage", f == 4 ? "?" : "2.5");
        if (Clip* p = c.part("captainPicture")) p->gotoAndStop(f == 4 ? 11 : 1);
        c.part("paintSmear")->setColorTransform(ColorTransform::tint(f == 4 ? 0x000099 : 0xff0000, 1));
    });
    sheet("ScrollPortraitMC", "ScrollPortraitMC", {1, 2, 3, 4, 7, 8, 9, 10, 11});
    std::vector<Shot> gauges;
    // Chosen around the steps of the gauge: full, just under four fifths, exactly two fifths, one
    // below that, the last point and none. Odd values use frame 3 and even ones frame 1, so both
    // looks are drawn.
    for (int health : {100, 79, 40, 39, 1, 0})
        gauges.push_back(
            {"HeartBarMC", health % 2 ? 3 : 1, [health](Clip& c) {
                 // Integer division rounds down, so 79 gives 3 hearts and 39 gives 1. One point
                 // would give none, which is why heart 1 goes by health > 0 instead: it stays full
                 // until health is really 0.
                 const int n = health * 5 / 100;
                 for (int i = 1; i <= 5; ++i)
                     c.part("h" + std::to_string(i))->gotoAndStop((i == 1 ? health > 0 : i <= n) ? 1 : 2);
                 c.setText("bossHealth", std::to_string(health));
             }});
    for (int health : {500, 449, 250, 49})
        gauges.push_back({"HeartBarMC", health == 449 ? 6 : 5, [health](Clip& c) {
                              // The single heart runs backwards from full to empty in tenths of
                              // 500: 500 gives frame 1, 449 gives 11 - 8 = 3, 250 gives 6 and 49
                              // gives 11. Health above 500 would fall below frame 1.
                              c.part("heart")->gotoAndStop(11 - health * 10 / 500);
                              c.part("colossus")->gotoAndStop(health == 49 ? 13 : 4);
                              c.setText("bossNameBox.nameText",
                                        health == 49 ? "WANDERING\nMONSTER" : "IRONHIDE");
                              c.setText("bossHealth", std::to_string(health));
                          }});
    contact("HeartBarMC", gauges, 1, 5);
    sheet("BossPortraitMC", "BossPortraitMC", {1, 2, 3, 4, 7, 8, 9, 10, 12, 13, 14, 15, 16}, 1, {}, 13);
    sheet("BattleCountMC", "BattleCountMC", {3, 4, 5, 7, 8}, 1, [](Clip& c, int f) {
        // The rows change their meaning with the frame: troop counts on 3 and 4, towers and wall
        // on 5 and 8, army and catapults on 7.
        if (f == 3 || f == 4) {
            c.setText("firstText", "Ranged 3 / 4");
            c.setText("secondText", "Light 8 / 8");
            c.setText("fourthText", "Cavalry 1 / 3");
        } else if (f == 5 || f == 8) {
            c.setText("firstText", "Far Tower 60");
            c.setText("secondText", "Wall Destroyed");
            c.setText("thirdText", "Near Tower 100");
            c.setText("fourthText", "Army x14");
        } else {
            c.setText("firstText", "Army x21");
            c.setText("secondText", "Catapults x2");
        }
    });
    sheet(
        "MoraleIconCombatMC", "MoraleIconCombatMC", range(1, 12), 1,
        [](Clip& c, int f) {
            // Twelve frames are two sets of the same six bands, so frame 8 is band 2 again. With
            // six columns both looks of a band stand one above the other.
            const int band = f > 6 ? f - 6 : f;
            // The highest value under each step of 20: 19, 39, 59, 79 and 99. Band 6 shows no
            // number.
            c.setText("moraleText", band == 6 ? "" : std::to_string(band * 20 - 1));
            c.setText("characterLevel", "3");
            c.setText("essenceText", "2");
            // Odd bands carry injured men, with drop, number and word all shown; on even ones all
            // three are off, so a tag is drawn both ways.
            c.part("bloodDrop")->setVisible(band % 2 == 1);
            c.setText("injuredText", band % 2 == 1 ? "4" : "");
            c.setText("injuredText2", band % 2 == 1 ? "HURT" : "");
        },
        6);
}

TEST(ArtScreenshotTest, CliffDivingFamily) {
    // Every leader's diver in its nine frames, the leaning poses side by side,
    // and the cliff the dive falls past.
    const std::vector<int> leaders{1, 2, 3, 4, 7, 8, 9, 10};
    std::vector<Shot> leaning;
    for (int n : leaders) {
        const std::string name = "CliffDiver" + std::to_string(n) + "MC";
        auto clip = AssetLibrary::create(name);
        ASSERT_EQ(clip->source(), Clip::Source::Art) << name;
        EXPECT_EQ(clip->totalFrames(), 9) << name << ": the dive's nine frames";
        // Frame 2 is the leaning pose. One from each leader goes on a common sheet, where
        // differences in size or stance stand out.
        leaning.push_back({name, 2});
        sheet(name, name, range(1, 9), 0.5, {}, 9);
    }
    EXPECT_TRUE(std::filesystem::exists(contact("CliffDiver-leaning", leaning, 0.5)));

    auto cliff = AssetLibrary::create("CliffDivingBGMC");
    ASSERT_EQ(cliff->source(), Clip::Source::Art);
    ASSERT_EQ(cliff->totalFrames(), 2) << "the upper cliff and the rocks below it";
    cliff->gotoAndStop(1);
    // Measured on frame 1 at natural scale, so the limits below are in the clip's own units:
    // between 1200 and 1600.
    const Rect upper = cliff->boundsInParent();
    // The sea meets the cliff 200 above its foot; the dive must reach it while the scene scrolls.
    EXPECT_GE(upper.height, 1200);
    EXPECT_LE(upper.height, 1600);
    sheet("CliffDivingBGMC", "CliffDivingBGMC", {1, 2}, 0.4, {}, 2);
}

TEST(ArtScreenshotTest, GatewayCards) {
    AssetLibrary::clearCache();
    for (const char* name :
         {"SepiaMapMC", "SurvivalBGMC", "CampaignBGMC", "ChapterHeadingMC", "CaptainInfoPanel2MC"})
        EXPECT_EQ(AssetLibrary::resolve(name), Clip::Source::Art) << name;
    EXPECT_EQ(AssetLibrary::create("ChapterHeadingMC")->totalFrames(), 7);
    EXPECT_EQ(AssetLibrary::create("BigChapterMC")->totalFrames(), 11);
    auto bg = AssetLibrary::create("CampaignBGMC");
    // Needed before bg is used on the next line.
    ASSERT_NE(bg->part("bg"), nullptr);
    EXPECT_EQ(bg->part("bg")->totalFrames(), 15);
    // The named parts the mission card fills, on the frames that have them.
    auto heading = AssetLibrary::create("ChapterHeadingMC");
    for (const char* part : {"leaderPic", "captainPic2", "leader", "flag.crest", "captainPic", "monster"})
        EXPECT_NE(heading->part(part), nullptr) << part;
    for (const char* field : {"chapterText", "missionHeadingText", "missionObjectiveText", "taglineText",
                              "survivalQuoteText", "roundText"})
        EXPECT_NE(heading->text(field), nullptr) << field;
    sheet(
        "CampaignBGMC", "CampaignBGMC", range(1, 15), 0.25,
        [](Clip& c, int f) {
            // f numbers the inner background, so the card itself returns to its first frame.
            c.gotoAndStop(1);
            c.part("bg")->gotoAndStop(f);
        },
        5);
    sheet(
        "ChapterHeadingMC", "ChapterHeadingMC", range(1, 7), 0.4,
        [](Clip& c, int) {
            c.setText("chapterText", "The Lion Awakes");
            c.setText("missionHeadingText", "Chapter I, Mission II");
            c.setText("missionObjectiveText", "Take the province of Ashford.");
            c.setText("taglineText", "The banners rise over the valley and the drums answer from the hills.");
            c.setText("survivalQuoteText", "'Yield with honour, or fall with it.'");
            c.setText("roundText", "IV");
            // Set on all seven frames without a null test, so these three parts have to be
            // reachable on every one of them.
            c.part("leaderPic")->gotoAndStop(2);
            c.part("captainPic")->gotoAndStop(3);
            c.part("monster")->gotoAndStop(4);
        },
        4);
    // The last of the 11 frames is the chapter's end card, with a closing text besides the
    // numeral; frames 1 to 9 are drawn by ChapterTitleCards.
    sheet("BigChapterMC-end", "BigChapterMC", {11}, 0.5, [](Clip& c, int) {
        c.setText("chapterNum", "III");
        c.setText("chapterCompleteText",
                  "The baron's last tower has fallen and the roads lie open to the north.");
    });
    for (const char* name : {"SepiaMapMC", "SurvivalBGMC", "CaptainInfoPanel2MC"})
        sheet(name, name, {1}, 0.5);
}

TEST(ArtScreenshotTest, TournamentFamily) {
    // The ceremony's portraits, one per leader, and the four prizes as the board shows them.
    auto portraits = AssetLibrary::create("TournamentPortraitMC");
    ASSERT_EQ(portraits->source(), Clip::Source::Art);
    EXPECT_EQ(portraits->totalFrames(), 11) << "frame = leader number + 1";
    // Leaders 1 to 4 and 7 to 10 shifted by one; frames 1, 6 and 7 are not drawn.
    sheet("TournamentPortraitMC", "TournamentPortraitMC", {2, 3, 4, 5, 8, 9, 10, 11}, 1);
    sheet(
        "ArenaPanelMC-prizes", "ArenaPanelMC", {1, 2, 3, 4}, 0.5,
        [](Clip& c, int f) {
            c.part("tournamentPrize")->gotoAndStop(f);
            for (int j = 1; j <= 8; ++j) {
                Clip* slot = c.part("tournamentRankPanel" + std::to_string(j));
                // Inside a lambda an ASSERT leaves only that call, so the other prize pictures are
                // still drawn. It keeps the null slot from being used below, and reports which of
                // the eight is missing.
                ASSERT_TRUE(slot) << j;
                // The second slot takes the other look, so both can be compared on each picture.
                slot->gotoAndStop(j == 2 ? 2 : 1);
                slot->setText("captainRank", "1st");
                slot->setText("captainName", "Sir Belgrave");
                slot->setText("captainPoints", "17 Points");
                ASSERT_TRUE(c.part("captain" + std::to_string(j))) << j;
            }
        },
        2);
    sheet("ScorePanelMC", "ScorePanelMC", {1}, 1, [](Clip& c, int) {
        c.setText("scoreText", "7");
        c.setText("scoreText2", "points from the cliff diving event.");
    });
    sheet("NobleDeedsPanelMC", "NobleDeedsPanelMC", {1}, 0.8, [](Clip& c, int) {
        c.setText(
            "deedText",
            "You roll up your sleeves to mend the miller's broken waterwheel before the harvest rots...");
        c.setText("resultText", "\n...and the grateful townsfolk cheer your name in the square.");
    });
}

namespace {
// Several clips drawn into one picture, each placed by its own transform
// about a shared origin, as the game stacks them: (clip, frame, x, y, scaleX, scaleY).
struct Layer {
    std::string clip;
    int frame;
    // x and y are measured from the picture's shared origin after scaling. A negative scaleX
    // mirrors the clip about that point, so its x must change sign too: the foe's horse stands at
    // +168 with -0.4, the knight's at -168 with 0.4.
    double x, y, scaleX, scaleY;
};

// Unlike contact(), the cell size is given and nothing is measured, so art larger than its cell
// runs into the neighbouring one. originX and originY say where in the cell the shared origin
// lies, and must leave room for parts placed left of or above it.
std::filesystem::path composite(const std::string& fileName, const std::vector<std::vector<Layer>>& pictures,
                                double cellW, double cellH, double originX, double originY, int columns) {
    const int cols = std::max(1, std::min<int>(columns, int(pictures.size())));
    const int rows = (int(pictures.size()) + cols - 1) / cols;
    const int w = int(20 + cols * (cellW + 20)), h = int(20 + rows * (cellH + 20));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0x8f / 255.0, 0xb6 / 255.0, 0xd8 / 255.0);
    cairo_paint(cr);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Picture 5 of the mounted knights, with 4 columns, is in column 1 and row 1: ox = 20 +
        // 580 + 260 = 860 and oy = 20 + 280 + 150 = 450.
        const double ox = 20 + double(i % std::size_t(cols)) * (cellW + 20) + originX;
        const double oy = 20 + double(i / std::size_t(cols)) * (cellH + 20) + originY;
        // Layers are painted in list order, so a later one covers an earlier one; the horse has to
        // be listed before its rider.
        for (const Layer& l : pictures[i]) {
            auto clip = AssetLibrary::create(l.clip);
            clip->gotoAndStop(l.frame);
            clip->drawInParent(cr, Matrix{l.scaleX, 0, 0, l.scaleY, ox + l.x, oy + l.y});
        }
    }
    cairo_destroy(cr);
    auto file = shotFolder() / (fileName + ".png");
    cairo_surface_write_to_png(surface, file.string().c_str());
    cairo_surface_destroy(surface);
    return file;
}
} // namespace

TEST(ArtScreenshotTest, JoustFamily) {
    const std::vector<int> leaders{1, 2, 3, 4, 7, 8, 9, 10};
    // The strips: a tile of each kind must be wide enough that two of them,
    // less their overlaps and a scroll step, cover a 32:9 screen (2731 units).
    for (const char* tile : {"JoustingGreen", "JoustingFence"}) {
        auto clip = AssetLibrary::create(tile);
        ASSERT_EQ(clip->source(), Clip::Source::Art) << tile;
        // Each tile loses 10 to the overlap and the pair another 10 to a scroll step, so a tile
        // must be wider than 1380.5 units.
        EXPECT_GT(2 * (clip->boundsInParent().width - 10) - 10, 2731) << tile;
        sheet(tile, tile, {1}, 0.3);
    }
    auto horse = AssetLibrary::create("JoustingHorseMC");
    ASSERT_EQ(horse->source(), Clip::Source::Art);
    EXPECT_EQ(horse->totalFrames(), 7) << "standing and six steps of the gallop";
    sheet("JoustingHorseMC", "JoustingHorseMC", range(1, 7), 0.3, {}, 7);

    // Each knight on his horse, as the figure stacks them: the horse's frame
    // 420 left of and 300 above the knight's feet, the knight drawn at 1.5.
    std::vector<std::vector<Layer>> mounted, poses;
    for (int n : leaders) {
        const std::string name = "Jouster" + std::to_string(n) + "MC";
        auto clip = AssetLibrary::create(name);
        ASSERT_EQ(clip->source(), Clip::Source::Art) << name;
        EXPECT_EQ(clip->totalFrames(), 10) << name;
        // A common scale for horse and rider: the horse's offset becomes -168, -120 and the knight
        // is drawn at 1.5 * 0.4 = 0.6. The offsets have to be scaled along with the clips, or the
        // rider would leave the saddle.
        const double s = 0.4;
        mounted.push_back(
            {{"JoustingHorseMC", 3, -420 * s, -300 * s, s, s}, {name, 2, 0, 0, 1.5 * s, 1.5 * s}});
    }
    for (int f = 1; f <= 6; ++f) {
        const double s = 0.4;
        // The horse stands for pose 1 and gallops for the other five.
        poses.push_back({{"JoustingHorseMC", f == 1 ? 1 : 4, -420 * s, -300 * s, s, s},
                         {"Jouster1MC", f, 0, 0, 1.5 * s, 1.5 * s}});
    }
    EXPECT_TRUE(std::filesystem::exists(composite("Jouster-mounted", mounted, 560, 260, 260, 150, 4)));
    composite("Jouster-poses", poses, 560, 260, 260, 150, 6);
    // The foe rides mirrored.
    composite(
        "Jouster-foe",
        {{{"JoustingHorseMC", 4, 420 * 0.4, -300 * 0.4, -0.4, 0.4}, {"Jouster3MC", 3, 0, 0, -0.6, 0.6}}}, 560,
        260, 300, 150, 1);

    // Each aim's ring with the selector at both ends of its window.
    const std::vector<double> windows{1.43, 1.3, 1.17};
    std::vector<std::vector<Layer>> rings;
    // Two pictures per ring, the selector at its lower and then its upper end, which fills one row
    // of six.
    for (int f = 1; f <= 3; ++f)
        for (double scale : {0.85, windows[std::size_t(f - 1)]})
            rings.push_back(
                {{"PressCircleMC", f, 0, 0, 1, 1}, {"PressCircleSelectorMC", 1, 0, 0, scale, scale}});
    EXPECT_TRUE(std::filesystem::exists(composite("PressCircleMC-windows", rings, 320, 320, 160, 160, 6)));
    sheet("PressCircleSelectorMC", "PressCircleSelectorMC", {1});
    // The three aim buttons as the joust builds them.
    std::vector<Shot> aims;
    // The icons do not follow the points in order: 2 points uses icon 22 and 3 points icon 21.
    // Icon and label are copied into the closure, where button() builds a setup that is run at
    // once; the 1 is a frame number it ignores.
    for (const auto& [icon, label] :
         std::vector<std::pair<int, std::string>>{{20, "1 POINT"}, {22, "2 POINTS"}, {21, "3 POINTS"}})
        aims.push_back({"buttonRound", 1, [icon, label](Clip& c) { button(label, icon)(c, 1); }});
    contact("buttonRound-aims", aims, STAGE_SCALE);
}

TEST(ArtScreenshotTest, TroopMarketGarrisonAndCouncilClips) {
    auto market = AssetLibrary::create("BuyTroopsPanelMC");
    EXPECT_EQ(market->source(), Clip::Source::Art);
    EXPECT_EQ(market->totalFrames(), 7);
    // Each page as the market fills it, the held-back dots on page 5.
    EXPECT_TRUE(std::filesystem::exists(sheet(
        "BuyTroopsPanelMC", "BuyTroopsPanelMC", {1, 2, 3, 4, 5, 6, 7}, 0.5,
        [](Clip& c, int f) {
            // Pages 1 to 5 are for troops, 6 for the catapult and 7 for its stones, and the name
            // follows from that.
            c.setText("troopNameText", f == 6   ? "Catapult"
                                       : f == 7 ? "Iron-bound Stone"
                                                : "Sergeant-at-arms");
            c.setText("troopRankText", f == 7 ? "Boulder [ Rank 3 ] " : "Light troop");
            // Only the first four pages show a ranking; the others clear it so that no placeholder
            // stays visible.
            c.setText("rankingText", f < 5 ? "Rank I" : "");
            c.setText("descText",
                      "Quick on their feet and cheap to keep, they hold the line until the heavies come.");
            for (const char* stat : {"attackText", "defenceText", "damageText", "moraleText",
                                     "attacksPerRoundText", "healthText"})
                c.setText(stat, "7");
            // Which pictures a page has depends on the page, so each is tested before use;
            // catapult.lightTroop is the man inside the engine.
            if (Clip* pic = c.part("troopPic")) pic->gotoAndStop(f == 2 ? 12 : 2);
            if (Clip* crew = c.part("catapult.lightTroop")) crew->gotoAndStop(4);
            if (Clip* boulder = c.part("boulder")) boulder->gotoAndStop(f == 7 ? 7 : 3);
            // Page 5 lights its own dot, standing for a kind that is held back.
            if (Clip* dot = c.part("tinyOrb5")) dot->gotoAndStop(f == 5 ? 2 : 1);
            // No null test here, so this part must exist on all seven pages; it is shown on the
            // first alone.
            c.part("antimidas")->setVisible(f == 1);
        },
        4)));
    EXPECT_TRUE(std::filesystem::exists(sheet("UpgradeGlowMC", "UpgradeGlowMC", {1}, 0.5, {})));
    EXPECT_TRUE(
        std::filesystem::exists(sheet("GarrisonPanelMC", "GarrisonPanelMC", {1}, 0.5, [](Clip& c, int) {
            c.setText(
                "headingText",
                "Select which troops you wish to transfer between this province and your campaign army.");
            c.setText("provinceText", "Brassmoor garrison");
            for (const char* pic :
                 {"lightTroopPic", "rangedTroopPic", "heavyTroopPic", "cavalryTroopPic", "captainPortrait"})
                c.part(pic)->gotoAndStop(3);
            c.part("garrisonPortrait")->gotoAndStop(11);
        })));
    EXPECT_TRUE(std::filesystem::exists(sheet("TacticsPanelMC", "TacticsPanelMC", {1}, 0.5, [](Clip& c, int) {
        c.setText("mainText", "Lionel's War Council");
        c.part("captainPortrait")->gotoAndStop(1);
    })));
    auto land = AssetLibrary::create("IslandPanelBGMC");
    EXPECT_EQ(land->totalFrames(), 2) << "unimproved and improved";
    EXPECT_TRUE(std::filesystem::exists(
        sheet("IslandPanelBGMC-looks", "IslandPanelBGMC", {1, 2}, 0.5, [](Clip& c, int f) {
            c.setText("islandText", "Brassmoor");
            c.setText("ownerText",
                      f == 2 ? "This province has been improved to generate 2x gold each turn."
                             : "This province is unimproved. Improve it to generate 2x gold each turn.");
            // The wooden panel has to change together with the page: frame 1 goes with the
            // unimproved land and frame 2 with the improved one, as the text above does.
            c.part("infoWoodPanel")->gotoAndStop(f);
            c.part("provincePic")->gotoAndStop(12);
        })));
}

TEST(ArtScreenshotTest, ClosingScreens) {
    const std::vector<int> leaders = {1, 2, 3, 4, 7, 8, 9, 10};
    EXPECT_TRUE(std::filesystem::exists(sheet(
        "CaptainIntroBackgroundsMC-introductions", "CaptainIntroBackgroundsMC", leaders, 0.25,
        [](Clip& c, int f) {
            // The page's frame is the leader's number, the crest's is one higher.
            if (Clip* crest = c.part("crest")) crest->gotoAndStop(f + 1);
        },
        4)));
    // The closing pages follow the introductions in the same clip: 11 to 24, fourteen in all.
    std::vector<int> pages = range(11, 20);
    for (int f : {21, 22, 23, 24})
        pages.push_back(f);
    sheet(
        "CaptainIntroBackgroundsMC-epilogues", "CaptainIntroBackgroundsMC", pages, 0.25,
        [](Clip& c, int) {
            // A page may show one figure for whichever leader won; where that part exists it is
            // set to frame 3.
            if (Clip* leader = c.part("captainsAll")) leader->gotoAndStop(3);
        },
        5);
    sheet(
        "CaptainIntroBigTextMC", "CaptainIntroBigTextMC", {1, 2, 3}, 0.5,
        [](Clip& c, int) {
            c.setText("headingText", "King Lionel and the Kingdom of Phaetor");
            c.setText("subheadingText", "The oldest kingdom of the realm rides to war under a blue banner.");
        },
        3);
    sheet("BigNameTextMC", "BigNameTextMC", {1}, 0.5,
          [](Clip& c, int) { c.setText("headingText", "KING LIONEL"); });
    // Eleven frames in ten columns, so the last one stands alone on a second row.
    sheet("GalleonTitleMC", "GalleonTitleMC", range(1, 11), 0.5, {}, 10);
    sheet(
        "CragenbachMC", "CragenbachMC", {1, 2, 3, 4}, 0.2,
        [](Clip& c, int) {
            // Numbers 5 and 6 have no leader and fall back to frame 1; the others use their number
            // plus one, so captain 10 goes to frame 11.
            for (int k = 1; k <= 10; ++k)
                if (Clip* figure = c.part("captain" + std::to_string(k)))
                    figure->gotoAndStop(k > 4 && k < 7 ? 1 : k + 1);
        },
        4);
    sheet("EndGradientHeadingMC", "EndGradientHeadingMC", {1}, 0.5, [](Clip& c, int) {
        c.setText("gradientText.headingText", "Antares");
        c.setText("awardText", "CONQUERER OF THE REALM");
        c.setText("myFinalRankText", "You finished in 2nd place.");
    });
    sheet("BhaarglePicMC", "BhaarglePicMC", {1}, 0.5, [](Clip& c, int) {
        c.setText("speechText.speechText", "The first award is for the:\n\n* Highest ranking leader! *");
    });
    // All eight shots use frame 1, so the frame cannot say which leader is meant. The counter
    // does, because contact() runs each setup once and in order: the first gets leader 1 on frame
    // 2, the last leader 10 on frame 11. It is captured by reference so that the copies of the
    // setup share it, and it outlives the sheet() call that uses it.
    std::size_t next = 0; // one leader after another on the pillars
    sheet(
        "PillarMC", "PillarMC", {1, 1, 1, 1, 1, 1, 1, 1}, 0.5,
        [&leaders, &next](Clip& c, int) {
            if (Clip* figure = c.part("captain")) figure->gotoAndStop(leaders[next++ % leaders.size()] + 1);
        },
        8);
    sheet("FinalOceanHeartsMC", "FinalOceanHeartsMC", {1}, 1, [](Clip& c, int) {
        c.setText("heartsText", "3");
        c.setText("rankText", "1st");
    });
    sheet("OceanHeartMC", "OceanHeartMC", {1, 2}, 0.5);
    sheet("PirateCouncilCurtainMC", "PirateCouncilCurtainMC", {1, 3}, 0.2);
    sheet("ThankyouMC", "ThankyouMC", {1, 2}, 0.3);
}
