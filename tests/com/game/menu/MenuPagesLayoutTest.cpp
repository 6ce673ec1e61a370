// What the eye catches on the title, its panels, the leader's pages and the
// council: buttons whose labels run off the screen's edge, words that stick
// out of their ribbons, pictures lying over words. Each screen is looked at
// in a 1024 x 768 window and full screen on a 1280 x 800 display.
#include "CouncilFixture.h"
#include "InkOnStage.h"

#include "com/game/menu/CaptainIntroMenu.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/NewGamePanel.h"
#include "com/game/menu/PirateCouncilMenu.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The name ends up in the failure traces and in the screenshots' file names, so it has to stay
// usable as part of a file name.
struct Display {
    const char* name;
    double width, height;
};
// The window has to stay the first entry, because displays() takes the front one for a windowed
// run.
const std::vector<Display> ALL_DISPLAYS = {{"window", 1024, 768}, {"full-screen", 1280, 800}};

// Only the exact value 1 counts; unset, empty or any other text means no real window. The null
// check comes first because a std::string must not be built from a null pointer.
bool windowed() {
    const char* on = std::getenv("BRASSMOOR_WINDOWED");
    return on && std::string(on) == "1";
}

// A real window cannot be handed another display: it shows the window's look alone.
std::vector<Display> displays() {
    if (windowed()) return {ALL_DISPLAYS.front()};
    return ALL_DISPLAYS;
}

class MenuPagesLayoutTest : public CouncilFixture {
protected:
    // Null until openOn has run, and shot() reads through it. It points at the entry of the list
    // the test is looping over, so it holds only inside that loop.
    const Display* display = nullptr;

    // Starts a new game on the given display and brings it to the title. In a windowed run no boot
    // hook is set, so the size in d serves only as a label there.
    void openOn(const Display& d) {
        display = &d;
        h.reset(); // the last game goes before the next one starts
        testsupport::GameHarness::Options options;
        // The two numbers are copied so that the boot hook holds its own values instead of a
        // reference to d.
        const double w = d.width, hgt = d.height;
        if (!windowed())
            options.boot = [w, hgt](platform::App& app) {
                testsupport::GameHarness::setDisplaySize(app, w, hgt);
            };
        toTitle(options);
    }
    // The cast is to a reference, so a current menu of another type throws instead of giving a
    // null to trip over later.
    MainMenu& title() { return dynamic_cast<MainMenu&>(current()); }
    platform::DisplayObject& stage() { return h->stage(); }

    // The visible screen in stage units.
    platform::Rect screen() {
        // Left and top are read from the viewport, not taken to be 0, so the edge checks compare
        // with what is really visible and not with the stage's own origin.
        const platform::Viewport v = h->app().viewport();
        return {v.screenLeft(), v.screenTop(), v.screenWidthInStage(), v.screenHeightInStage()};
    }
    // The object's ink lies on the visible screen.
    void expectOnScreen(const std::string& name) {
        // A failed ASSERT leaves only this helper; the test that called it goes on with its next
        // line.
        platform::DisplayObject* obj = h->find(name);
        ASSERT_NE(obj, nullptr) << name;
        const platform::Rect ink = ink::inkBox(obj, &stage());
        // An object without ink would have no edges worth comparing, so it has to fail here first.
        ASSERT_GT(ink.width, 0) << name << " shows nothing";
        // If the visible screen ran from 0 to 1024, ink starting at x 1000 with a width of 30
        // would end at 1030 and fail the right edge. Ink that ends exactly on an edge passes.
        const platform::Rect s = screen();
        EXPECT_GE(ink.x, s.x) << name << " runs off the left edge";
        EXPECT_GE(ink.y, s.y) << name << " runs off the top";
        EXPECT_LE(ink.x + ink.width, s.x + s.width) << name << " runs off the right edge";
        EXPECT_LE(ink.y + ink.height, s.y + s.height) << name << " runs off the bottom";
    }
    // Needs openOn first, for the display's name. On the window display "title" is written as
    // title-window.png, so the two displays don't overwrite each other's pictures.
    void shot(const std::string& what) {
        const auto dir = std::filesystem::current_path() / "screenshots" / "menu-pages";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(h->screenshot(dir / (what + "-" + display->name + ".png")));
    }
    // Tries the click again and again until it is taken or maxMs have run out, so a caller need
    // not know when a button comes in.
    void press(const std::string& name, double maxMs = 4000) {
        ASSERT_TRUE(runUntil([&] { return h->clickButton(name); }, maxMs)) << name;
    }
    void titleButtonsIn() {
        ASSERT_TRUE(runUntil([&] {
            // The button is fetched afresh at each try and tested for null, as it may not have
            // been made yet when the wait begins.
            auto b = title().buttonCredits;
            return b && b->alpha() >= 1;
        }));
    }
};

// ---- The title and its panels ----

TEST_F(MenuPagesLayoutTest, TheTitlesRoundButtonsKeepTheirLabelsOnTheScreen) {
    for (const Display& d : displays()) {
        SCOPED_TRACE(d.name);
        openOn(d);
        titleButtonsIn();
        h->advance(1500); // the promotion has come in
        for (const char* name : {"buttonSettings", "buttonOptions", "buttonCredits", "buttonFullscreen"})
            expectOnScreen(name);
        shot("title");
        ASSERT_TRUE(h->clickButton("buttonOptions"));
        h->advance(1500);
        // The options button is measured again because pressing it has changed the page around it.
        for (const char* name : {"buttonLumora", "buttonTwitter", "buttonDiscord", "buttonFacebook",
                                 "buttonYouTube", "buttonOptions"})
            expectOnScreen(name);
        shot("title-options");
    }
}

TEST_F(MenuPagesLayoutTest, ThePanelsBackButtonLiesOverNoVersionLine) {
    struct Panel {
        const char* name;
        // The buttons to press from the title, in order, to reach the panel.
        std::vector<std::string> presses;
        // Whether one press of Back leads to the title. The version line must then show ink again;
        // where it leads elsewhere, the line must show none.
        bool backToTitle;
    };
    // The slots lie one step deeper than the mode cards, behind buttonMode4, so a single Back from
    // them does not reach the title.
    const std::vector<Panel> panels = {{"mode-cards", {"buttonNewGame"}, true},
                                       {"save-slots", {"buttonNewGame", "buttonMode4"}, false}};
    for (const Display& d : displays())
        for (const Panel& panel : panels) {
            SCOPED_TRACE(std::string(d.name) + " " + panel.name);
            openOn(d);
            titleButtonsIn();
            for (const std::string& name : panel.presses)
                press(name);
            h->advance(1500);
            expectOnScreen("buttonBack");
            EXPECT_EQ(ink::overlap(h->find(MainMenu::SEQ_VERSION), h->find("buttonBack"), &stage()), 0);
            shot(panel.name);
            press("buttonBack");
            h->advance(1500);
            // Back on the title the line shows again; the slots go back to the mode cards.
            EXPECT_EQ(ink::inkBox(h->find(MainMenu::SEQ_VERSION), &stage()).width > 0, panel.backToTitle);
        }
}

// ---- The leader's pages ----

TEST_F(MenuPagesLayoutTest, TheLeadersPagesKeepTheirButtonsOnTheScreen) {
    struct Pages {
        const char* name;
        // Runs between the start of the game and the opening of the menu, so the page is built
        // from the state it leaves behind.
        std::function<void(MenuPagesLayoutTest&)> setUp;
    };
    // The first entry leaves the new game as it started. The other two mark it complete: one with
    // a final rank of 2 at the council, the other with the whole campaign complete.
    const std::vector<Pages> books = {
        {"introduction", [](MenuPagesLayoutTest&) {}},
        {"epilogue-lost",
         [](MenuPagesLayoutTest& t) {
             t.saved().gameComplete = true;
             t.game->destroyAllEnemies = false;
             t.game->pirateCouncilReached = true;
             t.game->myFinalRank = 2;
         }},
        {"epilogue-campaign",
         [](MenuPagesLayoutTest& t) {
             t.saved().gameComplete = true;
             t.saved().campaignComplete = true;
         }},
    };
    for (const Display& d : displays())
        for (const Pages& book : books) {
            SCOPED_TRACE(std::string(d.name) + " " + book.name);
            // The name is a plain character pointer, so it is wrapped in a string to compare the
            // text and not the address.
            const bool campaign = std::string(book.name) == "epilogue-campaign";
            openOn(d);
            startGame(campaign ? GameModes::CAMPAIGN : GameModes::CONQUER_THE_REALM, 2);
            book.setUp(*this);
            openMenu(MenuName::CAPTAIN_INTRO_MENU);
            // Either button ends the wait, since the page decides which of the two it shows; the
            // one that is found is then measured.
            ASSERT_TRUE(runUntil([&] { return h->find("buttonReady") || h->find("buttonThankyou"); }, 4000));
            h->advance(4500); // the words are in
            const char* button = h->find("buttonReady") ? "buttonReady" : "buttonThankyou";
            expectOnScreen(button);
            shot(book.name);
        }
}

// ---- The council ----

TEST_F(MenuPagesLayoutTest, TheConquerorsPillarAndPortraitLeaveTheHeadingClear) {
    for (const Display& d : displays()) {
        SCOPED_TRACE(d.name);
        openOn(d);
        startGame(GameModes::CONQUER_THE_REALM, 2, 4);
        game->destroyAllEnemies = false;
        game->currentDay = 23;
        // Another leader comes first, so the player's place is written too.
        for (const auto& leader : game->captainsArray)
            leader->laurels = leader->characterNum == 2 ? 3 : leader->characterNum == 1 ? 12 : 0;
        openMenu(MenuName::PIRATE_COUNCIL_MENU);
        press("buttonSkip");
        // This button is waited for in its turn, after the first skip has been taken.
        press("buttonSkipCeremony", 3000);
        ASSERT_TRUE(runUntil([&] { return menu<PirateCouncilMenu>().ceremonyComplete; }, 5000));
        h->advance(3500); // the pillar has risen, the portrait faded in
        auto& council = menu<PirateCouncilMenu>();
        // Leader 1 has 12 laurels, leader 2 has 3 and the others none, so the player must not come
        // first. With a rank of 1 the text about the player's place would be missing, and the
        // overlap checks would measure a shorter heading.
        ASSERT_NE(game->myFinalRank, 1);
        platform::DisplayObject* heading = h->find("awardText");
        ASSERT_NE(heading, nullptr);
        // The name is put together from currentAwardWinner as it stands after the ceremony; a
        // value of 3 would look for pillar3.
        platform::DisplayObject* pillar = h->find("pillar" + std::to_string(council.currentAwardWinner));
        ASSERT_NE(pillar, nullptr);
        EXPECT_EQ(ink::overlap(heading, pillar, &stage()), 0) << "the pillar lies over the words";
        EXPECT_EQ(ink::overlap(heading, h->find("conquerorPic"), &stage()), 0)
            << "the portrait lies over the words";
        expectOnScreen("awardText"); // the heading, its underline and its lines
        expectOnScreen("buttonSkip");
        shot("council-final");
    }
}

TEST_F(MenuPagesLayoutTest, TheCouncilsOpeningShowsSkyAboveItsSea) {
    for (const Display& d : displays()) {
        SCOPED_TRACE(d.name);
        openOn(d);
        startGame(GameModes::CONQUER_THE_REALM, 2, 4);
        openMenu(MenuName::PIRATE_COUNCIL_MENU);
        // All the moments below count from here.
        const double opened = now();
        // The coast slides in from the left as the ships sail in from the
        // right: over the whole top of the screen a picture shows, never
        // the flat sea colour behind the scene.
        const platform::Rect s = screen();
        for (double at : {500.0, 2500.0, 5000.0, 8500.0}) {
            // Advances by what is still missing to the wanted moment, so time spent in the loop
            // does not add up. If the clock stands at 500 ms after the opening, the step to 2500
            // is 2000 ms.
            h->advance(opened + at - now());
            // Gathered once for each moment, as the pictures move between moments but not between
            // the points probed below.
            const auto images = ink::imagesOf(&current());
            int bare = 0;
            // Probes a grid of points 24 units apart over the top third, starting 4 units in from
            // the edges. A screen of 1024 by 768 units would give 43 columns and 11 rows, 473
            // points. A gap narrower than the grid can slip between them.
            for (double y = s.y + 4; y < s.y + s.height / 3; y += 24)
                for (double x = s.x + 4; x < s.x + s.width - 4; x += 24)
                    if (!ink::inkedAt(images, &stage(), {x, y})) ++bare;
            EXPECT_EQ(bare, 0) << "bare sea where the sky is, " << at << " ms in";
            if (at == 2500) shot("council-opening"); // the ships on their way, the coast sliding in
        }
    }
}

// ---- Words on their ribbons ----

// A clip's current frame painted at twice its size, pixel by pixel.
struct Painting {
    int width = 0, height = 0;
    // Row after row without padding, so at() finds column x of row y at y * width + x: with a
    // width of 10, column 3 of row 2 is entry 23.
    std::vector<std::uint32_t> pixels;
    // Does not check its range; callers stay below width and height, and compare only paintings of
    // the same size.
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Paints the part of the clip inside area, given in the clip's own units, onto a picture of its
// own and copies the pixels out. Paintings made with the same area match point for point.
Painting paint(const platform::Clip& clip, const platform::Rect& area) {
    constexpr double SCALE = 2;
    Painting p;
    // The cast drops the fraction, and the extra pixel makes up for it: a width of 10.3 gives
    // 20.6, cut to 20, plus 1 is 21.
    p.width = static_cast<int>(area.width * SCALE) + 1;
    p.height = static_cast<int>(area.height * SCALE) + 1;
    // Each pixel of this format is one 32-bit number with the alpha in its top eight bits, which
    // the shift by 24 further down relies on.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
    cairo_t* cr = cairo_create(surface);
    // Doubles the size and moves the area's top left corner to the picture's origin. For an area
    // starting at x -56 the shift is 112, so -56 lands on -112 + 112 = 0.
    clip.draw(cr, platform::Matrix{SCALE, 0, 0, SCALE, -area.x * SCALE, -area.y * SCALE});
    cairo_destroy(cr);
    // Cairo may still hold back drawing; the pixels may be read directly only after the flush.
    cairo_surface_flush(surface);
    // The memory belongs to the surface, so the pixels have to be copied before the surface is
    // destroyed.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The stride is counted in bytes and can be longer than a row's pixels, so each row's start is
    // worked out from it.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]);
    cairo_surface_destroy(surface);
    return p;
}

// Two pixels differ when at least one of their four channels is more than 60 apart, so faint
// changes at soft edges do not count. Channel values 16 and 76 still pass as alike; 16 and 77 do
// not.
bool differs(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 60)
            return true;
    return false;
}

TEST(MenuPagesArtTest, WordsLieOnTheirRibbonsAndBanners) {
    struct Words {
        const char* clip;
        int frame;
        std::vector<std::pair<std::string, std::string>> fields; // field, words (empty: the art's own)
        const char* ribbon; // the part the words lie on; none: the whole picture
    };
    const std::vector<Words> cases = {
        {"CaptainIntroBigTextMC",
         1,
         {{"headingText", "King Lionel and the Kingdom of Phaetor"}},
         "paintSmear"},
        {"CaptainIntroBigTextMC",
         2,
         {{"headingText", "The Kingdom of Phaetor did not survive to reach the War Council."}},
         "paintSmear"},
        {"CaptainIntroBigTextMC", 2, {{"headingText", "Epilogue : Defenders of Kessary"}}, "paintSmear"},
        {"CaptainIntroBigTextMC", 3, {{"headingText", "Arglaxx the Savage's Epilogue "}}, "paintSmear"},
        {"PromoBrassmoorMC", 1, {{"line1", ""}, {"line2", ""}}, nullptr},
        {"PromoBrassmoorMC", 2, {{"logOnHeading", ""}, {"logOnState", ""}}, nullptr},
        {"PromoBrassmoorMC", 3, {{"logOffHeading", ""}, {"logOffState", ""}}, nullptr},
    };
    // Finds the words by comparing paintings: the pixels that change when the fields are emptied
    // are the words, and those that change when the ribbon is hidden are the ribbon.
    for (const Words& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " frame " + std::to_string(c.frame) + " " +
                     c.fields.front().second);
        auto clip = platform::AssetLibrary::create(c.clip);
        clip->gotoAndStop(c.frame);
        for (const auto& [field, words] : c.fields)
            if (!words.empty()) clip->setText(field, words);
        // Measured once, with the words in place, and used for all the paintings. Measured again
        // after the fields are emptied it could come out different, and the same x and y would no
        // longer mean the same spot.
        const platform::Rect area = clip->bounds();
        const Painting withWords = paint(*clip, area);
        std::vector<std::string> written;
        for (const auto& [field, words] : c.fields) {
            ASSERT_NE(clip->text(field), nullptr) << field;
            written.push_back(clip->text(field)->text);
            clip->setText(field, "");
        }
        const Painting bare = paint(*clip, area);
        // Stays empty when the case names no ribbon; the loop reads it only when there is one.
        Painting under;
        if (c.ribbon) {
            ASSERT_NE(clip->part(c.ribbon), nullptr);
            clip->part(c.ribbon)->setVisible(false);
            under = paint(*clip, area);
        }
        int words = 0, off = 0;
        for (int y = 0; y < bare.height; ++y)
            for (int x = 0; x < bare.width; ++x) {
                if (!differs(withWords.at(x, y), bare.at(x, y))) continue;
                ++words;
                // Without a ribbon the picture itself is the ground, and it counts where its alpha
                // is above 200 out of 255.
                const bool onRibbon =
                    c.ribbon ? differs(bare.at(x, y), under.at(x, y)) : (bare.at(x, y) >> 24) > 200;
                if (!onRibbon) ++off;
            }
        // Without this a clip that shows no words would pass, having no pixel off the ribbon.
        ASSERT_GT(words, 100) << "the words show";
        // Allows half a percent for stray edge pixels, rounded down: 1000 pixels of words may have
        // 5 off the ribbon, 199 may have none.
        EXPECT_LE(off, words / 200) << off << " of " << words << " pixels of the words lie off their ribbon";
    }
}

// The promotion doubles as the error log's seal: each frame shows its own words.
TEST(MenuPagesArtTest, ThePromotionsFramesEachShowTheirOwnWords) {
    // The area is fixed, not taken from the clip's bounds, so all three paintings come out 225 by
    // 105 pixels and can be compared point by point.
    auto words = [](int frame) {
        auto clip = platform::AssetLibrary::create("PromoBrassmoorMC");
        clip->gotoAndStop(frame);
        return paint(*clip, {-56, 40, 112, 52}); // below the seal, where the words are
    };
    const Painting games = words(1), on = words(2), off = words(3);
    // Counts the pixels that differ. It walks over a's size, so b must be just as large.
    auto differing = [](const Painting& a, const Painting& b) {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                n += differs(a.at(x, y), b.at(x, y));
        return n;
    };
    EXPECT_GT(differing(games, on), 200) << "the log's frame says more than the promotion's words";
    EXPECT_GT(differing(on, off), 100) << "on and off read apart";
}

} // namespace
