// The conquest start card's player panel and its row of leaders.
#include "com/game/GlobalVars.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/PicturesAhead.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace {
// The panel starts 20 units below its place and, after 0.2 s, rises into it over 0.3 s.
constexpr double PANEL_RISE = 20, PANEL_DELAY_S = 0.2, PANEL_S = 0.3;
constexpr double SLIDE_FROM = 300, SLIDE_S = 0.33, SLIDE_DELAY_S = 1, SLIDE_STAGGER_S = 0.1;

// The running game's leaders as the card shows them, in turn order.
std::vector<int> lineUp(const GameDataObject& game) {
    std::vector<int> leaders;
    // The smaller count wins, so the index stays inside the list: with 5 captains counted and 4
    // listed, 4 are shown. Each of those entries must point to a leader, as it is read without a
    // check.
    const int shown = std::min(game.totalCaptains, static_cast<int>(game.captainsArray.size()));
    for (int i = 0; i < shown; ++i)
        leaders.push_back(game.captainsArray[static_cast<std::size_t>(i)]->characterNum);
    return leaders;
}
} // namespace

std::unique_ptr<platform::Clip> MissionAnim::infoPanelClip() {
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    const SailorObject* leader = game ? game->myCaptainObject.get() : nullptr;
    // No running game or no leader gives null, which showCaptainInfoPanel takes as nothing to
    // draw.
    if (!leader) return nullptr;
    auto panel = platform::AssetLibrary::create("CaptainInfoPanel2MC");
    panel->setText("characterName", "You are " + leader->characterName + "!");
    panel->setText("shipTitle", game->alliesOn ? "Allied with the forces of " + leader->alignment + "."
                                               : leader->defaultShipName + ".");
    panel->setText("goldText", "You will begin with " + snippets::addCommas(leader->gold) + " gold.");
    panel->setText("islandText",
                   "Starting province is " +
                       tomeOfKnowledge::wordAt(tomeOfKnowledge::landArray, leader->startingIsland) + ".");
    if (platform::Clip* crest = panel->part("crest")) tomeOfCharacters::setupCrest(*crest, *leader);
    return panel;
}

std::unique_ptr<platform::Clip> MissionAnim::portraitClip(int leader) {
    auto clip = platform::AssetLibrary::create("CaptainPortraitMC");
    // The leader's number is also the frame, which is why the portraits are drawn and filed by
    // that number.
    clip->gotoAndStop(leader);
    return clip;
}

void MissionAnim::drawConquestCardAhead() {
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    // The same condition as in infoPanelClip, so the panel made below is never null.
    if (!game || !game->myCaptainObject) return;
    // About 60-110 ms of drawing on a busy machine, made in the order the
    // card shows them: the heading and the panel come in first.
    const std::vector<std::string> pools = poolsAhead();
    const std::string& background = pools[0];
    const std::string& heading = pools[1];
    // Pool, sequence name and frames must match those placeHeading, showCaptainInfoPanel and
    // addCaptains ask for, or the card will not find the pictures made here.
    PicturesAhead::drawAhead(conquestHeadingClip(), heading, SEQ_HEADING, FRAME_CONQUEST, FRAME_CONQUEST);
    PicturesAhead::drawAhead(infoPanelClip(), heading, SEQ_INFO_PANEL, 1, 1);
    for (int leader : lineUp(*game))
        PicturesAhead::drawAhead(portraitClip(leader), heading, SEQ_PORTRAIT + std::to_string(leader), leader,
                                 leader);
    // The next card's constructor looks for this picture alone when it decides whether to take
    // both ahead pools.
    PicturesAhead::drawAhead(homeBackgroundClip(false), background, SEQ_BACKGROUND, 1, 1);
}

void MissionAnim::showCaptainInfoPanel() {
    auto panel = infoPanelClip();
    if (!panel) return;
    if (captainInfoPanelImage) {
        // The tween is ended first, as it still moves the picture that is about to go.
        platform::Tween::killTweensOf(captainInfoPanelImage.get());
        captainInfoPanelImage->removeFromParent(true);
        captainInfoPanelImage = nullptr;
    }
    const std::string pool = headingPool();
    // Names the panel's sequence, because the heading drawn just before lies in the same pool and
    // has to stay.
    dropFiled(pool, SEQ_INFO_PANEL);
    captainInfoPanelImage = GameAssets::convertToImage(*panel, pool, SEQ_INFO_PANEL);
    captainInfoPanelImage->setName("captainInfoPanelImage");
    const double y = GlobalVars::stageHC + INFO_PANEL_BELOW_CENTRE;
    captainInfoPanelImage->setPosition(GlobalVars::stageWC, y + PANEL_RISE);
    captainInfoPanelImage->setAlpha(0);
    addChild(captainInfoPanelImage);
    platform::Tween::to(*captainInfoPanelImage, PANEL_S, {{"y", y}, {"alpha", 1}}, "easeOutBack")
        ->delay(PANEL_DELAY_S)
        .owner(lifeToken());
    // Handed over last: the picture is drawn from the clip, and the local pointer is empty after
    // this.
    captainInfoPanelMC = std::move(panel);
}

void MissionAnim::addCaptains() {
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    SaveGameObject* s = GlobalVars::saveGameObject.get();
    if (!game || !s) return;
    // A fresh list each time, so that drawing the card again never doubles
    // the line-up the next set-up plays with.
    s->cArray = lineUp(*game);
    const int shown = static_cast<int>(s->cArray->size());
    // The line-up is recorded even where nothing can be drawn.
    if (!platform::App::current()) return;

    removePortraits();
    const double c = GlobalVars::stageWC;
    const bool even = shown % 2 == 0;
    const platform::Viewport v = platform::App::current()->viewport();
    const std::string pool = headingPool();
    for (int i = 0; i < shown; ++i) {
        const int number = (*s->cArray)[static_cast<std::size_t>(i)];
        const bool odd = i % 2 == 1;
        // The row grows outwards from the centre c, even places to the right and odd ones to the
        // left. Four leaders stand, in turn order, at c + 60, c - 50, c + 160 and c - 150. With
        // three, the shift below gives c + 10, c - 90 and c + 110, so the first leader is near the
        // middle.
        double x = odd ? (even ? c - PORTRAIT_STEP * i : c + 10 - PORTRAIT_STEP * i)
                       : c + 10 + PORTRAIT_STEP * (i + 1);
        if (!even) x -= PORTRAIT_STEP;
        auto clip = portraitClip(number);
        auto portrait =
            GameAssets::convertToImage(*clip, pool, SEQ_PORTRAIT + std::to_string(number), number, number);
        portrait->setName(SEQ_PORTRAIT + std::to_string(number));
        portrait->setScale(PORTRAIT_SCALE);
        portrait->setPosition(x, GlobalVars::stageHC + PORTRAIT_ROW_BELOW_CENTRE);
        addChild(portrait);
        // A portrait comes in from the side it stands on, starting 300 units beyond that edge of
        // the screen. The tween runs from there to the x set above, so the position must be set
        // first.
        const double from = odd ? v.screenLeft() - SLIDE_FROM : v.screenRight() + SLIDE_FROM;
        platform::Tween::from(*portrait, SLIDE_S, {{"x", from}}, "easeOutSine")
            ->delay(SLIDE_DELAY_S + SLIDE_STAGGER_S * i)
            .owner(lifeToken());
        // Kept so that removePortraits can end the slide and take the picture down before the row
        // is drawn again or the card is freed.
        captainPortraits.push_back(portrait);
    }
}

void MissionAnim::removePortraits() {
    for (const auto& portrait : captainPortraits) {
        // Ended before the list lets go of the portrait, which a slide may still be moving.
        platform::Tween::killTweensOf(portrait.get());
        portrait->removeFromParent(true);
    }
    captainPortraits.clear();
}
