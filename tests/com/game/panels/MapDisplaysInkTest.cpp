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
                        const std::string& where, double scale = InkOnBackdrop::SCALE) {
        for (const std::string& name : fields) {
            const inktest::InkReading ink = InkOnBackdrop::read(clip, name, scale);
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

// Words on a smear of the leader's own colour, wherever the map's displays
// and overlays write them.
TEST_F(MapDisplaysInkTest, WordsOnALeadersSmearReadOnEveryLeadersColour) {
    struct Smeared {
        std::string clip;
        int frame;
        std::vector<std::string> smears;
        std::string field, words;
    };
    const std::vector<Smeared> displays{
        {"LeadersOverlayPicMC", 1, {"paintSmear"}, "factionText", "Kingdom of Phaetor"},
        {"LeadersOverlayPicMC", 2, {"paintSmear"}, "factionText", "Kingdom of Phaetor"},
        {"ProvincesOverlayMC", 1, {"paintSmear"}, "factionText", "Kingdom of Phaetor"},
        {"MissionObjectivesMC",
         1,
         {"paintSmear"},
         "missionTitleText",
         "Chapter I, Mission I : A King's Treasury"},
        {"TacticsPanelMC", 1, {"paintSmear"}, "mainText", "King Lionel's War Council"},
        {"GarrisonPanelMC",
         1,
         {"provincePaintSmear", "armyPaintSmear"},
         "provinceText",
         "Kingsreach garrison"},
        {"BuyTroopsPanelMC", 1, {"paintSmear"}, "troopNameText", "Royal Spearmen"}};
    for (const Smeared& d : displays) {
        auto clip = platform::AssetLibrary::create(d.clip);
        clip->gotoAndStop(d.frame);
        clip->setText(d.field, d.words);
        for (int leader : LEADERS) {
            for (const std::string& smear : d.smears) {
                ASSERT_NE(clip->part(smear), nullptr) << d.clip << " " << smear;
                snippets::tintItem(*clip->part(smear), tomeOfKnowledge::getProvinceColor(leader), 1);
            }
            // A pixel a unit: these are large panels with large words.
            expectReadable(*clip, {d.field},
                           d.clip + " frame " + std::to_string(d.frame) + " leader " + std::to_string(leader),
                           1);
        }
    }
}

} // namespace
