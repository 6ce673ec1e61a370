// The leader display, the province card and the leader card as the screen
// shows them, for several leaders and states, against pictures kept under
// tests/references/: the panels keep their art between turns and draw only
// their words anew, and what the player sees must not change for it.
#include "com/game/panels/MapDisplaysFixture.h"

#include <algorithm>
#include <cmath>

#include "com/game/panels/CrystalBallPanel.h"
#include "com/game/world/SpecialEventRecord.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "platform/backend/StageDrawing.h"
#include "platform/display/Event.h"
#include "support/PictureReference.h"

namespace {

using testsupport::Picture;

// Antialiased words may land up to three levels apart where they are laid
// over the kept art rather than drawn into it.
const testsupport::PictureTolerance WORDS_OVER_ART{4, 0.001};

class MapPanelPicturesTest : public MapDisplaysFixture {
protected:
    // The looks drawn at random (the leader card's sky) from a stream of
    // their own, whatever ran before in the process.
    void SetUp() override {
        MapDisplaysFixture::SetUp();
        RandomStreams::seed(PICTURE_SEED);
    }
    static constexpr std::uint64_t PICTURE_SEED = 64;

    // The stage drawn with only this object shown (whatever else is up is
    // hidden meanwhile), cut to the object's bounds.
    Picture pictureOf(platform::DisplayObject& panel) {
        // Placed for the screen, as on any change of it: the fixture moves
        // the host after its panels went up, and the display's slide-in ends.
        platform::Event placed(GlobalVars::SCREEN_METRICS_CHANGED);
        harness.stage().broadcastEvent(placed);
        std::vector<std::pair<platform::DisplayObject*, bool>> hidden;
        for (platform::DisplayObject* shown = &panel; shown->parent(); shown = shown->parent()) {
            platform::Sprite* holder = shown->parent();
            for (int i = 0; i < holder->numChildren(); ++i) {
                platform::DisplayObject* child = holder->getChildAt(i);
                if (child == shown) continue;
                hidden.emplace_back(child, child->visible());
                child->setVisible(false);
            }
            hidden.emplace_back(shown, shown->visible());
            shown->setVisible(true);
        }
        const platform::Viewport v = harness.app().viewport();
        std::vector<std::uint32_t> pixels = platform::renderStageToPixels(harness.stage(), v);
        for (auto it = hidden.rbegin(); it != hidden.rend(); ++it)
            it->first->setVisible(it->second);

        const platform::Rect b = panel.getBounds(&harness.stage());
        const int w = int(std::lround(v.windowWidth)), h = int(std::lround(v.windowHeight));
        // Whole pixels, a rounding error of the placing arithmetic aside.
        constexpr double SLACK = 1e-6;
        const int x0 = std::clamp(int(std::floor(b.x * v.scale + v.offsetX + SLACK)), 0, w);
        const int y0 = std::clamp(int(std::floor(b.y * v.scale + v.offsetY + SLACK)), 0, h);
        const int x1 = std::clamp(int(std::ceil(b.right() * v.scale + v.offsetX - SLACK)), 0, w);
        const int y1 = std::clamp(int(std::ceil(b.bottom() * v.scale + v.offsetY - SLACK)), 0, h);
        Picture cut;
        cut.width = x1 - x0;
        cut.height = y1 - y0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                cut.pixels.push_back(pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
        return cut;
    }

    void expectAsKept(platform::DisplayObject& panel, const std::string& name) {
        const Picture picture = pictureOf(panel);
        ASSERT_GT(picture.width * picture.height, 0) << name << " shows nothing";
        const auto verdict = testsupport::compareWithReference(picture, name, WORDS_OVER_ART);
        EXPECT_TRUE(verdict.matches) << name << ": " << verdict.message;
    }

    void specialEvent() {
        game->specialEventObject = std::make_shared<SpecialEventRecord>();
        game->specialEventObject->eventNumber = 11;
        game->specialEventObject->eventName = "Fair Winds";
        game->specialEventObject->eventEffect = "Every march goes further.";
        game->specialEventTurnsRemaining = 3;
    }
};

TEST_F(MapPanelPicturesTest, TheLeaderDisplayOfThePlayerAndOfComputerLeaders) {
    player->gold = 1250;
    player->currentXP = 40;
    display().init(player);
    expectAsKept(display(), "leaders-display-player");

    // Poorer than his army's pay, and drawn again in the same turn.
    player->gold = 3;
    display().updateLeadersOverlay();
    display().updateLeadersOverlay();
    expectAsKept(display(), "leaders-display-player-unpaid");

    auto third = addLeader(7);
    for (const auto& [leader, gold, name] : {std::tuple{enemy, 150, "leaders-display-computer-2"},
                                             std::tuple{third, 900, "leaders-display-computer-7"},
                                             std::tuple{enemy, 0, "leaders-display-computer-2-poor"},
                                             std::tuple{enemy, 450, "leaders-display-computer-2-rich"}}) {
        leader->gold = gold;
        game->currentCaptainObject = leader;
        display().init(leader);
        expectAsKept(display(), name);
    }

    // Back to the player: the display shows his realm again, not the last
    // leader's, with a third orb for the third leader.
    game->currentCaptainObject = player;
    player->gold = 1250;
    display().init(player);
    expectAsKept(display(), "leaders-display-player-of-three");
}

TEST_F(MapPanelPicturesTest, TheProvinceCardOfOwnedUnclaimedAndImprovedProvinces) {
    ProvincesOverlay& card = *panels->provincesOverlay;
    home()->crewHere = 9;
    card.updateOverlay(home());
    expectAsKept(card, "province-card-home");

    auto land = province(neighbour());
    land->itemOwner = 0;
    land->improved = false;
    card.updateOverlay(land);
    expectAsKept(card, "province-card-unclaimed");

    land->itemOwner = enemy->characterNum;
    land->improved = true;
    card.updateOverlay(land);
    card.updateOverlay(land);
    expectAsKept(card, "province-card-enemy-improved");

    card.updateOverlay(home());
    expectAsKept(card, "province-card-home-again");

    // On a computer leader's turn the hidden card is filled in but drawn
    // only when it is next drawn on screen, as what it would have shown.
    land->itemOwner = 0;
    land->improved = false;
    game->currentCaptainObject = enemy;
    card.updateOverlay(land);
    EXPECT_FALSE(card.visible());
    expectAsKept(card, "province-card-unclaimed");
}

TEST_F(MapPanelPicturesTest, TheLeaderCardOfThePlayerAndOfAComputerLeader) {
    CaptainOverlay& card = *panels->captainOverlay;
    tomeOfTime::currentHour = 10;
    player->laurels = 0;
    card.init(player);
    expectAsKept(card, "leader-card-player");

    player->laurels = 4;
    specialEvent();
    card.updateComanderOverlay();
    expectAsKept(card, "leader-card-player-laurels-event");

    enemy->laurels = 2;
    card.init(enemy);
    expectAsKept(card, "leader-card-computer-2");
}

TEST_F(MapPanelPicturesTest, TheFallenLeadersNoticeOfTwoLeaders) {
    for (const auto& [leader, name] :
         {std::pair{enemy, "fallen-notice-computer-2"}, std::pair{player, "fallen-notice-player"}}) {
        game->summonWizard = false;
        hub->doCrystalBall(leader);
        auto ball = hub->crystalBallPanel;
        ASSERT_TRUE(ball);
        play(CrystalBallPanel::TEXT_MS + 600); // the words are up and faded in
        ASSERT_TRUE(ball->crystalBallTextImage);
        expectAsKept(*ball->crystalBallTextImage, name);
        hub->endCrystalBallPanel(false);
    }
}

} // namespace
