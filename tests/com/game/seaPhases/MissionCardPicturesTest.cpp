// The campaign's mission card as the eye sees it: the chapter's leader
// once as a portrait and once at full length, standing clear of the
// portrait and of the card's words, on every campaign frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/game/panels/InkOnBackdrop.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"

namespace {

using inktest::InkOnBackdrop;

bool apart(const platform::Rect& a, const platform::Rect& b) {
    return a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
}

TEST(MissionCardPicturesTest, TheLeaderStandsAtFullLengthBesideHisPortraitNotAsASecondPortrait) {
    // The card is large: half a pixel a unit sees its pictures well enough.
    constexpr double COARSE = 0.5;
    const std::vector<std::string> words{"taglineText", "chapterText", "missionHeadingText",
                                         "missionObjectiveText"};
    for (int frame : {MissionAnim::FRAME_STORY, MissionAnim::FRAME_BRIEF, MissionAnim::FRAME_WON,
                      MissionAnim::FRAME_FAILED}) {
        auto card = platform::AssetLibrary::create("ChapterHeadingMC");
        card->gotoAndStop(frame);
        std::vector<platform::Rect> lettering;
        for (const std::string& name : words) {
            card->setText(name, "Hold the fords and the hills will follow, for the crown and the realm.");
            const inktest::InkReading ink = InkOnBackdrop::read(*card, name, COARSE);
            if (ink.inkPixels > 0) lettering.push_back(ink.inkBox);
        }
        // Every chapter's leader on the brief; the other frames place him alike.
        const std::vector<int> leaders = frame == MissionAnim::FRAME_BRIEF
                                             ? std::vector<int>{1, 2, 3, 4, 7, 8, 9, 10}
                                             : std::vector<int>{2};
        for (int leader : leaders) {
            SCOPED_TRACE("frame " + std::to_string(frame) + ", leader " + std::to_string(leader));
            card->part("captainPic2")->gotoAndStop(leader + 1);
            card->part("leader")->gotoAndStop(leader);
            const platform::Rect figure = InkOnBackdrop::readPart(*card, "leader", COARSE).inkBox;
            const platform::Rect portrait = InkOnBackdrop::readPart(*card, "captainPic2", COARSE).inkBox;
            ASSERT_GT(figure.height, 0);
            ASSERT_GT(portrait.height, 0);
            // Head to feet: a standing figure is far taller than it is wide, a bust is not.
            EXPECT_GE(figure.height, 1.4 * figure.width);
            EXPECT_GE(figure.height, 0.8 * portrait.height) << "a picture to see, not a thumbnail";
            EXPECT_TRUE(apart(figure, portrait));
            for (const platform::Rect& box : lettering)
                EXPECT_TRUE(apart(figure, box)) << "the figure over the words at " << box.x << ", " << box.y;
        }
    }
}

} // namespace
