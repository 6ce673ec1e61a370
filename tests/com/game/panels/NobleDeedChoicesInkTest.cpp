// The tournament's deed choices as the eye reads them: every deed with
// every difficulty reads on one line, clear of its banner's edges, and one
// banner stands clear of the next in the column.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "com/game/panels/ArenaPanel.h"
#include "com/game/panels/InkOnBackdrop.h"
#include "com/game/tomes/tomeOfNobleDeeds.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"

namespace {

inktest::InkReading deedInk(platform::Clip& banner, const std::string& label) {
    twsBtn::dressClip(banner, Buttons::TYPE_NOBLE_DEED, Buttons::BUTTON_BLANK, label, false);
    return inktest::InkOnBackdrop::read(banner, "txt");
}

TEST(NobleDeedChoicesInkTest, EveryDeedReadsOnOneLineWithinItsBanner) {
    auto banner = platform::AssetLibrary::create(twsBtn::clipNameFor(Buttons::TYPE_NOBLE_DEED));
    const platform::Rect cloth = banner->bounds();
    // The column's step, in the banner's own units: buttons are drawn at the
    // game's stage scale, 1024 / 800.
    const double step = (ArenaPanel::DEED_BUTTON_Y[1] - ArenaPanel::DEED_BUTTON_Y[0]) / (1024 / 800.0);
    EXPECT_LE(cloth.height + 6, step) << "the banners touch one another";

    const double oneLine = deedInk(*banner, "Find a Lost Billy Goat (easy)").inkBox.height;
    ASSERT_GT(oneLine, 10);
    // The longest deeds with every difficulty, and the shortest.
    std::vector<std::string> titles;
    for (int n = 0; n < tomeOfNobleDeeds::deedCount(); ++n)
        titles.push_back(tomeOfNobleDeeds::getDeed(n)->title);
    std::stable_sort(titles.begin(), titles.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    titles.erase(titles.begin() + 12, titles.end() - 1);
    for (const std::string& title : titles)
        for (const std::string& difficulty : ArenaPanel::DEED_LABELS) {
            const std::string label = title + difficulty;
            const inktest::InkReading ink = deedInk(*banner, label);
            const platform::Rect box = ink.inkBox;
            EXPECT_LE(box.height, 1.3 * oneLine) << '"' << label << "\" breaks onto a second line";
            EXPECT_GE(box.height, 0.85 * oneLine) << '"' << label << "\" shrinks";
            // Cloth left between the words and the banner's edges, laurels included.
            EXPECT_GE(box.x, cloth.x + 36) << label;
            EXPECT_LE(box.right(), cloth.right() - 36) << label;
            EXPECT_GE(box.y, cloth.y + 4) << label;
            EXPECT_LE(box.bottom(), cloth.bottom() - 4) << label;
            EXPECT_GE(ink.contrast, 3.0) << label;
        }
}

} // namespace
