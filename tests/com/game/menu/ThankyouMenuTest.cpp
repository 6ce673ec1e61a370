// The thank-you pages: two pages, the channel link, the title.
#include "CouncilFixture.h"

#include "com/game/menu/ThankyouMenu.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/MusicManager.h"
#include "platform/links/LinkOpener.h"

namespace {

// Walks the thank-you menu from its first page to the main menu by clicks and taps. The link
// launcher is swapped for a lambda that stores the last argument of each call and reports success,
// so openings are counted and no browser starts; the former launcher goes back in at the end.
class ThankyouMenuTest : public CouncilFixture {
public:
    std::string label(const std::string& name) {
        // The cast yields null both for a missing object and for one that is no twsBtn, so either
        // case reads as an empty label.
        auto* button = dynamic_cast<twsBtn*>(h->find(name));
        return button ? button->butText : "";
    }
};

TEST_F(ThankyouMenuTest, TwoPagesThenTheTitleWithTheChannelAsOftenAsWanted) {
    toTitle();
    std::vector<std::string> opened;
    auto previous = platform::setLinkLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    GlobalVars::backEnd->links.videoChannel = "https://videos.example.org/crusader";
    openMenu(MenuName::THANK_YOU_MENU);
    auto& thanks = menu<ThankyouMenu>();
    EXPECT_EQ(GlobalVars::musicManager->currentTheme.value_or(""), MusicManager::THEME_ROCK);
    EXPECT_EQ(thanks.tFrame, 1);
    EXPECT_EQ(label("buttonDone"), "Next");
    EXPECT_EQ(h->find("buttonYouTube"), nullptr);

    ASSERT_TRUE(h->clickButton("buttonDone"));
    EXPECT_EQ(thanks.tFrame, 2);
    EXPECT_EQ(label("buttonDone"), "Main Menu");
    ASSERT_EQ(h->findAll("buttonYouTube").size(), 2u) << "Subscribe! and the picture's window";
    // Both targets share one name, so this one is tapped by position. With the two clicks by name
    // below, that makes three openings.
    h->tap(GlobalVars::stageWC + 210, GlobalVars::stageHC + 10);
    h->advanceFrames(2);
    ASSERT_TRUE(h->clickButton("buttonYouTube"));
    h->advanceFrames(2);
    ASSERT_TRUE(h->clickButton("buttonYouTube"));
    h->advanceFrames(2);
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(thanks.tFrame, 2) << "the page stays";
    EXPECT_EQ(label("buttonDone"), "Main Menu");

    ASSERT_TRUE(h->clickButton("buttonDone"));
    EXPECT_TRUE(arrivedAt(MenuName::MAIN_MENU));
    platform::setLinkLauncher(previous);
}

} // namespace
