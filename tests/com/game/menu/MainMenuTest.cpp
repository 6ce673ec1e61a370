#include "PortalFixture.h"

#include "com/game/menu/MainMenu.h"
#include "com/game/misc/PopupText.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/BackEnd.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/storage/Storage.h"

#include <algorithm>
#include <filesystem>

namespace {

class MainMenuTest : public PortalFixture {};

TEST_F(MainMenuTest, TheTitleShowsItsNameAndItsButtonOpensTheTitleAgain) {
    toTitle();
    auto title = std::dynamic_pointer_cast<MainMenu>(GlobalVars::currentMenu);
    ASSERT_NE(title, nullptr);
    EXPECT_NE(h->find("titleText"), nullptr);
    EXPECT_FALSE(GlobalVars::introPlaying);
    EXPECT_FALSE(GlobalVars::gamePaused);
    auto clip = platform::AssetLibrary::create("PopupTextMC");
    GameAssets::convertToImage(*clip, "leftBehind", "picture");
    ASSERT_NE(TexturePack::getTexturePack("leftBehind"), nullptr);
    h->advance(500); // the button bounces in
    ASSERT_TRUE(h->clickButton(MainMenu::BUTTON_TITLE));
    EXPECT_TRUE(title->isDisposed());
    ASSERT_TRUE(runUntil([&] { return titleIsUp() && GlobalVars::currentMenu != title; }, 200));
    EXPECT_EQ(GlobalVars::lastMenuName, MenuName::MAIN_MENU);
    EXPECT_EQ(portal().menusOnScreen.size(), 1u);
    EXPECT_EQ(TexturePack::getTexturePack("leftBehind"), nullptr) << "the title frees every pool";
}

} // namespace

namespace {

std::vector<const PopupText*> popupsSaying(testsupport::GameHarness& h, const std::string& text) {
    std::vector<const PopupText*> found;
    for (auto* obj : h.findAll(PopupText::NAME))
        if (auto* popup = dynamic_cast<const PopupText*>(obj); popup && popup->popupString == text)
            found.push_back(popup);
    return found;
}

// A save file the system will not read: here a folder stands where the file
// should be, which stops a read even as root. The title says so once.
TEST_F(MainMenuTest, ASaveFileThatCannotBeReadIsToldOnTheTitleOnce) {
    testsupport::GameHarness::Options options;
    options.boot = [](platform::App&) {
        std::filesystem::create_directories(platform::Storage::defaultDataRoot() / GlobalVars::gameName);
    };
    LogLines log;
    toTitle(options);
    EXPECT_EQ(popupsSaying(*h, BackEnd::SAVE_UNREADABLE_TEXT).size(), 1u);
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const auto& line) {
        return line.first == platform::LogLevel::Error && line.second.find("save file") != std::string::npos;
    }));

    ASSERT_TRUE(runUntil([&] { return popupsSaying(*h, BackEnd::SAVE_UNREADABLE_TEXT).empty(); }, 5000))
        << "the popup line rises and fades";
    auto first = GlobalVars::currentMenu;
    ASSERT_TRUE(h->clickButton(MainMenu::BUTTON_TITLE));
    ASSERT_TRUE(runUntil([&] { return titleIsUp() && GlobalVars::currentMenu != first; }, 200));
    h->advanceFrames(2);
    EXPECT_TRUE(popupsSaying(*h, BackEnd::SAVE_UNREADABLE_TEXT).empty());
    EXPECT_TRUE(std::filesystem::is_directory(platform::Storage::defaultDataRoot() / GlobalVars::gameName));
}

} // namespace
