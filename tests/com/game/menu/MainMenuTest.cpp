#include "PortalFixture.h"

#include "com/game/menu/MainMenu.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"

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
