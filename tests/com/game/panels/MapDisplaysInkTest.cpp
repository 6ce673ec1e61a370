// The words of the leader card, the leader display and the province card as
// they are drawn: every field the game fills stands out from what lies
// beneath it, on every leader's frame and on every leader's colour.
#include "com/game/panels/InkOnBackdrop.h"
#include "com/game/panels/MapDisplaysFixture.h"

#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"

namespace {

using inktest::InkOnBackdrop;

// Bold words of 13 units and more: the contrast asked of large lettering.
constexpr double READABLE = 3.0;
const std::vector<int> LEADERS{1, 2, 3, 4, 7, 8, 9, 10};

class MapDisplaysInkTest : public MapDisplaysFixture {
protected:
    void expectReadable(platform::Clip& clip, const std::vector<std::string>& fields,
                        const std::string& where) {
        for (const std::string& name : fields) {
            const inktest::InkReading ink = InkOnBackdrop::read(clip, name);
            EXPECT_GT(ink.inkPixels, 0) << where << " " << name << " draws nothing";
            EXPECT_GE(ink.contrast, READABLE) << where << " " << name << " \"" << clip.textOf(name) << "\"";
        }
    }
};

TEST_F(MapDisplaysInkTest, AComputerLeadersTurnShowsHisPortraitAndWordsThatRead) {
    enemy->gold = 150;
    game->currentCaptainObject = enemy;
    display().init(enemy);
    platform::Clip& pic = *display().leadersOverlayPicMC;
    ASSERT_EQ(pic.currentFrame(), LeadersOverlay::FRAME_COMPUTER);
    expectReadable(pic, {"factionText", "dayText", "seasonText", "armyText", "treasuryText"}, "display");

    panels->captainOverlay->init(enemy);
    expectReadable(*panels->captainOverlay->captainOverlayMC, {"captainNameText", "characterLevel"},
                   "leader card");

    // And the player's own frames, which share those fields.
    game->currentCaptainObject = player;
    display().init(player);
    expectReadable(*display().leadersOverlayPicMC, {"factionText", "goldText", "armyText", "moraleText"},
                   "player's display");
    panels->captainOverlay->init(player);
    expectReadable(*panels->captainOverlay->captainOverlayMC, {"captainNameText"}, "player's card");
}

TEST_F(MapDisplaysInkTest, EveryLeaderHasAPortraitOnTheComputersFrame) {
    auto pic = platform::AssetLibrary::create("LeadersOverlayPicMC");
    pic->gotoAndStop(LeadersOverlay::FRAME_COMPUTER);
    platform::Clip* portrait = pic->part("portrait");
    ASSERT_NE(portrait, nullptr);
    for (int leader : LEADERS) {
        portrait->gotoAndStop(leader);
        EXPECT_GT(portrait->bounds().width, 40) << "leader " << leader;
    }
}

// A faction's name on the smear of its own colour, wherever the map writes it.
TEST_F(MapDisplaysInkTest, EveryFactionsNameReadsOnItsOwnColour) {
    struct Display {
        std::string clip;
        int frame;
        std::string field;
    };
    const std::vector<Display> displays{{"LeadersOverlayPicMC", 1, "factionText"},
                                        {"LeadersOverlayPicMC", 2, "factionText"},
                                        {"ProvincesOverlayMC", 1, "factionText"},
                                        {"MissionObjectivesMC", 1, "missionTitleText"}};
    for (const Display& d : displays)
        for (int leader : LEADERS) {
            auto clip = platform::AssetLibrary::create(d.clip);
            clip->gotoAndStop(d.frame);
            ASSERT_NE(clip->part("paintSmear"), nullptr) << d.clip;
            snippets::tintItem(*clip->part("paintSmear"), tomeOfKnowledge::getProvinceColor(leader), 1);
            clip->setText(d.field, "Kingdom of Phaetor");
            expectReadable(*clip, {d.field},
                           d.clip + " frame " + std::to_string(d.frame) + " leader " +
                               std::to_string(leader));
        }
}

} // namespace
