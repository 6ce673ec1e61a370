// The leader's introduction and the epilogue pages, opened in the real game
// and driven by clicks on the virtual clock.
#include "CouncilFixture.h"

#include "com/game/menu/CaptainIntroMenu.h"
#include "com/game/menu/GatewayMenu.h"
#include "com/game/menu/LoadingScreen.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/MusicManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/storage/KeyValueStore.h"

#include <cmath>
#include <filesystem>

namespace {

// Drives the one menu that serves as both a leader's introduction and the epilogue: a saved game
// marked gameComplete before opening gets the epilogue pages, otherwise the introduction runs. A
// test starts a game, sets its flags, calls openIntro and then steps the virtual clock with runTo,
// measured from openedAt. Checks come in pairs just before and just after a moment on the
// timeline, so an event that comes early fails as surely as one that comes late.
class CaptainIntroMenuTest : public CouncilFixture {
protected:
    CaptainIntroMenu& intro() { return menu<CaptainIntroMenu>(); }
    // Virtual time at which the menu was opened. Measuring from this fixed point keeps the small
    // overshoots of single waits from adding up over a timeline.
    double openedAt = 0;
    void openIntro() {
        openMenu(MenuName::CAPTAIN_INTRO_MENU);
        openedAt = now();
    }
    // Waits for the page's button and presses it.
    void press(const std::string& name) {
        // The click is its own condition: it is tried again until it reports success, so the press
        // lands as soon as the button can take it. ASSERT returns from this helper alone, not from
        // the test, so callers check the arrival or the page afterwards.
        ASSERT_TRUE(runUntil([&] { return h->clickButton(name); }, 4000)) << name;
    }
    static std::filesystem::path shots() {
        auto dir = std::filesystem::current_path() / "council-screenshots";
        std::filesystem::create_directories(dir);
        return dir;
    }
    std::string label(const std::string& name) {
        auto* button = dynamic_cast<twsBtn*>(h->find(name));
        // A missing button and one without text both give an empty string, so comparing with a
        // real label also proves that the button is there.
        return button ? button->butText : "";
    }
};

TEST_F(CaptainIntroMenuTest, TheIntroductionsTimeline) {
    newGame(GameModes::CONQUER_THE_REALM, 2);
    // Recording has to begin before the menu opens, since the flash sound is expected as soon as
    // openIntro returns.
    recordSounds();
    openIntro();
    const SailorObject& me = *game->myCaptainObject;
    EXPECT_TRUE(sounds->wasPlayed(CaptainIntroMenu::SOUND_FLASH));
    ASSERT_NE(intro().whiteQuad, nullptr);
    EXPECT_DOUBLE_EQ(intro().whiteQuad->alpha(), 1) << "the veil is opaque at once";
    EXPECT_FALSE(intro().gameComplete);
    ASSERT_NE(h->find(CaptainIntroMenu::SEQ_ART), nullptr);
    ASSERT_NE(intro().captainText, nullptr);
    EXPECT_GT(intro().captainText->y(), GlobalVars::stageH) << "the words wait below the screen";

    // 900 and 1020 bracket the 1000 ms mark of the spoken title; the 20 ms leave room for the
    // frame that crosses it.
    runTo(openedAt, 900);
    EXPECT_FALSE(sounds->wasPlayed(me.captainAndFactionNameSound));
    EXPECT_EQ(intro().bigNameLeft, nullptr);
    runTo(openedAt, 1000 + 20);
    ASSERT_TRUE(sounds->wasPlayed(me.captainAndFactionNameSound));
    // The recorder keeps volumes by the same index as the sounds played. The ASSERT above
    // guarantees that firstPlayed has an entry to find before its result is used as an index.
    EXPECT_DOUBLE_EQ(
        sounds->volumes[static_cast<std::size_t>(sounds->firstPlayed(me.captainAndFactionNameSound))], 0.75);
    ASSERT_NE(intro().bigNameLeft, nullptr);
    ASSERT_NE(intro().bigNameRight, nullptr);
    const platform::Viewport v = h->app().viewport();
    // The banners travel from 800 beyond one visible edge to 800 beyond the other, so the path
    // follows the viewport and not the fixed stage width.
    const double left = v.screenLeft() - 800, right = v.screenRight() + 800;
    // Half way through its 1.4 s the upper banner lingers at the middle of its path.
    const double bannersAt = now();
    runTo(bannersAt, 700);
    // Progress is taken from the clock as it stands, because runTo may stop slightly past the 700
    // ms asked for. Exactly 700 of 1400 gives 0.5, which the ease maps to 0.5, the centre of the
    // path.
    const double p = (now() - bannersAt) / 1400;
    EXPECT_NEAR(intro().bigNameLeft->x(), right + (left - right) * CaptainIntroMenu::bannerEase(p), 8);
    EXPECT_NEAR(intro().bigNameLeft->x(), (left + right) / 2, 10);
    EXPECT_DOUBLE_EQ(intro().bigNameLeft->y(), GlobalVars::stageHC - 60);
    EXPECT_DOUBLE_EQ(intro().bigNameRight->y(), GlobalVars::stageHC + 60);

    runTo(openedAt, 2400);
    EXPECT_EQ(h->find("buttonReady"), nullptr);
    EXPECT_EQ(intro().whiteQuad, nullptr) << "the veil has gone after 1.5 s";
    runTo(openedAt, 2500 + 20);
    EXPECT_EQ(label("buttonReady"), "Continue");
    EXPECT_FALSE(sounds->wasPlayed("LionelStinger"));
    runTo(openedAt, 3000 + 20);
    EXPECT_TRUE(sounds->wasPlayed("LionelStinger")) << "the jingle at 3 s";
    EXPECT_TRUE(sounds->wasPlayed(CaptainIntroMenu::SOUND_PAGE));
    runTo(openedAt, 3600);
    EXPECT_NEAR(intro().captainText->y(), 440, 0.5) << "the words have slid up";
    h->screenshot(shots() / "introduction.png");

    press("buttonReady");
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
    EXPECT_NE(portal().loadingScreen, nullptr) << "the loading screen for the map phase";
    EXPECT_EQ(GlobalVars::gameDataObject, game) << "the game goes on";
}

// The conquest's start card follows the introduction: its pictures are made
// while the introduction plays, so the frame that builds the card draws none,
// and the card shows them as one drawn there would.
TEST_F(CaptainIntroMenuTest, TheStartCardsPicturesAreMadeWhileTheIntroductionPlays) {
    // The last argument, 4, comes back below as the four captain portraits on the card.
    newGame(GameModes::CONQUER_THE_REALM, 2, 4);
    openIntro();
    press("buttonReady");
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
    ASSERT_TRUE(
        runUntil([] { return GlobalVars::gatewayMenu && GlobalVars::gatewayMenu->missionAnim; }, 2000));
    const MissionAnim& card = *GlobalVars::gatewayMenu->missionAnim;
    for (const std::string& pool : {card.backgroundPool(), card.headingPool()}) {
        // The two checks close the account from both sides: none drawn on the spot means the card
        // lacked no picture, and none waiting means no picture was made for nothing. A pool name
        // that differed between the maker and the card would fail here.
        EXPECT_EQ(GameAssets::packsDrawnOnTheSpot(pool), 0) << pool;
        EXPECT_FALSE(PicturesAhead::waiting(pool, "")) << "every picture made ahead is taken: " << pool;
    }
    ASSERT_NE(card.mapBGImage, nullptr);
    ASSERT_NE(card.chapterHeading, nullptr);
    ASSERT_NE(card.captainInfoPanelImage, nullptr);
    ASSERT_EQ(card.captainPortraits.size(), 4u);
    // Each picture is the size of the one its clip draws on the spot.
    auto sameSize = [](const platform::Image& shown, platform::Clip& clip, int frame, const char* what) {
        // Draws the clip afresh into a pack of its own, so that the comparison cannot pick up the
        // picture made ahead. Sizes are compared, not pixels. The pack is deleted at the end of
        // the test.
        auto drawn = GameAssets::convertToImage(clip, "aheadCheck", what, frame, frame);
        ASSERT_TRUE(shown.texture() && drawn->texture()) << what;
        EXPECT_DOUBLE_EQ(shown.texture()->width(), drawn->texture()->width()) << what;
        EXPECT_DOUBLE_EQ(shown.texture()->height(), drawn->texture()->height()) << what;
    };
    sameSize(*card.chapterHeading, *card.headingMC, MissionAnim::FRAME_CONQUEST, "heading");
    sameSize(*card.captainInfoPanelImage, *card.captainInfoPanelMC, 1, "panel");
    auto background = platform::AssetLibrary::create("CampaignBGMC");
    // The landscape is a clip nested in the background and has to stand on the captain's island
    // frame before the drawing; the frame 1 passed below belongs to the outer clip.
    if (platform::Clip* landscape = background->part("bg"))
        landscape->gotoAndStop(game->myCaptainObject->islandBGFrame);
    sameSize(*card.mapBGImage, *background, 1, "background");
    TexturePack::deleteTexturePack("aheadCheck");
}

TEST_F(CaptainIntroMenuTest, TheBannersEaseRushesLingersAndRushesOff) {
    const double r = 0.525 - 0.05 * 0.5;
    EXPECT_NEAR(CaptainIntroMenu::bannerEase(0.5), r, 1e-9);
    EXPECT_NEAR(CaptainIntroMenu::bannerEase(0.325), 0.525 - 0.05 * 0.325, 1e-9);
    EXPECT_NEAR(CaptainIntroMenu::bannerEase(0.675), 0.525 - 0.05 * 0.675, 1e-9);
    const double p = 0.1, rp = 0.525 - 0.05 * p;
    // The fourth power measures how far the outer part is from the line and reaches zero at 0.325,
    // so the pieces join without a jump. For p = 0.1 the line gives 0.52 and the ease about
    // 0.4006.
    EXPECT_NEAR(CaptainIntroMenu::bannerEase(p), rp - rp * std::pow(1 - p / 0.325, 4), 1e-9);
    const double q = 0.9, rq = 0.525 - 0.05 * q;
    // The way out mirrors the way in, growing from the line towards p itself. For q = 0.9 the line
    // gives 0.48 and the ease about 0.5765; at 1 the power is 1 and the result is exactly 1.
    EXPECT_NEAR(CaptainIntroMenu::bannerEase(q), rq + (q - rq) * std::pow((q - 0.675) / 0.325, 4), 1e-9);
    EXPECT_DOUBLE_EQ(CaptainIntroMenu::bannerEase(0), 0);
    EXPECT_DOUBLE_EQ(CaptainIntroMenu::bannerEase(1), 1);
}

TEST_F(CaptainIntroMenuTest, WithTheVoiceOffTheTitleIsStillSpokenButNoJinglePlays) {
    newGame(GameModes::CONQUER_THE_REALM, 9);
    GlobalVars::voiceOn = false;
    recordSounds();
    openIntro();
    // Stops after the 3 s mark of the jingle, since its absence would prove nothing any earlier.
    runTo(openedAt, 3500);
    EXPECT_TRUE(sounds->wasPlayed(game->myCaptainObject->captainAndFactionNameSound));
    EXPECT_FALSE(sounds->wasPlayed("WolfgangStinger"));
    // The setting is global, so it is put back for whatever runs next in the same process.
    GlobalVars::voiceOn = true;
}

TEST_F(CaptainIntroMenuTest, ContinuePressedEarlyLeavesThePendingSoundsToPlayAlone) {
    newGame(GameModes::CONQUER_THE_REALM, 3);
    recordSounds();
    openIntro();
    press("buttonReady");
    const double left = now();
    // The button comes at 2.5 s and the jingle is due at 3 s, so leaving before 2.6 s guarantees
    // that both late sounds are still pending when the page goes.
    EXPECT_LT(left - openedAt, 2600);
    ASSERT_TRUE(arrivedAt(MenuName::GATEWAY_MENU));
    runTo(openedAt, 3200);
    EXPECT_TRUE(sounds->wasPlayed("HelmguardStinger")) << "the jingle plays all the same";
    EXPECT_TRUE(sounds->wasPlayed(CaptainIntroMenu::SOUND_PAGE));
}

TEST_F(CaptainIntroMenuTest, SurvivalAndResumedGamesLeaveAtOnce) {
    for (bool resumed : {false, true}) {
        SCOPED_TRACE(resumed ? "resumed save" : "survival");
        newGame(resumed ? GameModes::CONQUER_THE_REALM : GameModes::SURVIVAL, 4);
        // Set after newGame and before the navigation that reads it. The resumed round uses
        // conquest, a mode that otherwise shows the introduction, so this flag alone accounts for
        // the early exit.
        GlobalVars::loadingFromSavedGame = resumed;
        current().navMenuTo(MenuName::CAPTAIN_INTRO_MENU, MenuName::MAIN_MENU);
        bool drew = false;
        ASSERT_TRUE(runUntil([&] {
            // Remembers a sighting from any poll: art shown for a moment and removed before the
            // gateway opens would escape a single look at the end.
            drew = drew || h->find(CaptainIntroMenu::SEQ_ART) || h->find(CaptainIntroMenu::SEQ_TEXT);
            return GlobalVars::currentMenuName == MenuName::GATEWAY_MENU;
        }));
        EXPECT_FALSE(drew) << "nothing is drawn";
        EXPECT_NE(portal().loadingScreen, nullptr);
        EXPECT_NE(GlobalVars::gameDataObject, nullptr);
        GlobalVars::loadingFromSavedGame = false;
        h.reset();
    }
}

// ---- Epilogues ----

TEST_F(CaptainIntroMenuTest, EachEndingReadsItsPagesAndDropsTheGame) {
    // One way for a game to end and what its epilogue should show. setUp receives the test so that
    // it can change the save or the running game after newGame has made them; lastButton,
    // lastLabel and next describe the way out of the final page.
    struct Ending {
        const char* name;
        int mode;
        std::function<void(CaptainIntroMenuTest&)> setUp;
        int pages;
        std::string theme;
        std::string lastButton, lastLabel, next;
    };
    const std::vector<Ending> endings = {
        {"campaign complete", GameModes::CAMPAIGN,
         [](CaptainIntroMenuTest& t) { t.saved().campaignComplete = true; }, 9, MusicManager::THEME_ETHEREAL,
         "buttonThankyou", "Thank You", MenuName::THANK_YOU_MENU},
        {"conquest won", GameModes::CONQUER_THE_REALM,
         [](CaptainIntroMenuTest& t) { t.game->myFinalRank = 1; }, 1, MusicManager::THEME_TITLE,
         "buttonReady", "Done", MenuName::MAIN_MENU},
        {"lost after the council", GameModes::CONQUER_THE_REALM,
         [](CaptainIntroMenuTest& t) {
             t.game->destroyAllEnemies = false;
             t.game->pirateCouncilReached = true;
             t.game->myFinalRank = 3;
         },
         2, MusicManager::THEME_BM3, "buttonReady", "Done", MenuName::MAIN_MENU},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        newGame(e.mode, 2);
        // Marks the game as over before the menu opens; each setUp then adds what tells its ending
        // apart from the others.
        saved().gameComplete = true;
        e.setUp(*this);
        openIntro();
        EXPECT_TRUE(intro().gameComplete);
        EXPECT_EQ(GlobalVars::musicManager->currentTheme.value_or(""), e.theme);
        // endPhase counts from zero, so nine pages end at phase 8.
        EXPECT_EQ(intro().endPhaseMax, e.pages - 1);
        runTo(openedAt, 2400);
        // With a single page the first button is already the closing one, so that name is looked
        // for instead.
        EXPECT_EQ(h->find(e.pages > 1 ? "buttonReady" : e.lastButton), nullptr)
            << "the first page's button at 2.5 s";
        // Presses once between pages: nine pages take eight presses, with last true at page 7, and
        // a single page skips the loop. The closing button is left for the steps below.
        for (int page = 0; page + 1 < e.pages; ++page) {
            press("buttonReady");
            const bool last = page + 2 == e.pages;
            // The label changes with the press itself, while the new page is still under the veil.
            EXPECT_EQ(label(last ? e.lastButton : "buttonReady"), last ? e.lastLabel : "Next");
            if (last && e.lastButton != "buttonReady") {
                EXPECT_EQ(h->find("buttonReady"), nullptr);
            }
            const double pressedAt = now();
            EXPECT_EQ(intro().endPhase, page + 1);
            // The veil takes every touch until it has gone.
            runTo(pressedAt, 1200);
            const std::string name = page + 2 < e.pages ? "buttonReady" : e.lastButton;
            EXPECT_FALSE(h->clickButton(name)) << "under the veil";
            EXPECT_EQ(intro().endPhase, page + 1);
            runTo(pressedAt, 1550);
        }
        runTo(now(), 4200);
        // Both conquest endings share a mode, and the page count in the name keeps their pictures
        // from overwriting each other.
        h->screenshot(shots() / (std::string("epilogue-") + std::to_string(e.mode) + "-" +
                                 std::to_string(e.pages) + ".png"));
        ASSERT_TRUE(runUntil([&] { return h->find(e.lastButton) != nullptr; }, 3000));
        EXPECT_EQ(label(e.lastButton), e.lastLabel);
        // A setting changed only in memory is on file once the game has ended.
        const bool weather = !GlobalVars::weatherFXOn;
        GlobalVars::weatherFXOn = weather;
        press(e.lastButton);
        ASSERT_TRUE(arrivedAt(e.next));
        EXPECT_EQ(GlobalVars::gameDataObject, nullptr);
        EXPECT_FALSE(GlobalVars::gameInProgress);
        EXPECT_EQ(
            GlobalVars::backEnd->storage().openStore(BackEnd::settingsStoreName()).getBool("weatherFXOn"),
            weather)
            << "the settings are written";
        // The next ending starts with a new harness and game from newGame, so neither may carry
        // over.
        h.reset();
        game.reset();
    }
}

TEST_F(CaptainIntroMenuTest, LeavingTheEpilogueTearsDownAPlayScreenStillRegistered) {
    newGame(GameModes::CONQUER_THE_REALM, 2);
    saved().gameComplete = true;
    game->myFinalRank = 1;
    // The local handle lets the test ask for tornDown after the global has been cleared.
    auto world = BaseMenu::create<WorldMenu>();
    GlobalVars::worldMenu = world;
    GlobalVars::currentMenuName = MenuName::MAIN_MENU;
    openIntro();
    press("buttonReady");
    ASSERT_TRUE(arrivedAt(MenuName::MAIN_MENU));
    EXPECT_TRUE(world->tornDown());
    EXPECT_EQ(GlobalVars::worldMenu, nullptr);
}

} // namespace
