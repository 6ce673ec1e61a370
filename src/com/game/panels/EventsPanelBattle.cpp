// The event card's battle kinds and its experience panel.
#include <algorithm>
#include <cmath>

#include "com/game/GlobalVars.h"
#include "com/game/misc/EventTypes.h"
#include "com/game/misc/StatusBar.h"
#include "com/game/panels/EventsPanel.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/world/BattleLoot.h"
#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/EventRecord.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace {

std::string count(int n) {
    return UNumber::toString(n);
}

bool isGarrison(const std::shared_ptr<SailorObject>& leader) {
    return leader && leader->isGarrisonCommander();
}

// Expresses a width as a share of the full bar: 87 of 348 gives a scale of 0.25. Negative widths
// count as 0, and maxBarWidth must not be zero.
void barToWidth(StatusBar& bar, double width) {
    bar.statusBarFG->setScaleX(std::max(0.0, width) / bar.maxBarWidth);
}

// Stores the full size first because barToWidth divides by it, then leaves the bar empty. The
// bar's own vial is hidden, as addXPPanels draws a single vial over both bars.
void sizeBar(StatusBar& bar, double width, double height) {
    bar.maxBarWidth = width;
    bar.maxBarHeight = height;
    bar.statusBarBG->setSize(width, height);
    bar.statusBarMG->setSize(width, height);
    bar.statusBarMG->setScaleX(0);
    bar.statusBarFG->setSize(width, height);
    barToWidth(bar, 0);
    if (bar.barVial) bar.barVial->setVisible(false);
}

} // namespace

// Fills the battle card from the stored result, then pays gold and laurels. The result names its
// sides by who was acting, while the card shows them as the player's and the enemy's, so the sides
// are sorted twice: first into winner and loser, then by the player's own outcome.
void EventsPanel::fillBattle(bool won) {
    GameDataObject* game = RunningGame::game();
    SailorObject* leader = player();
    const std::shared_ptr<BattleResultRecord> result = game ? game->battleResultObj : nullptr;
    // Without a result the card keeps its unfilled art and xpGained stays as it was, so nothing is
    // paid.
    if (!game || !result) return;

    const int acting = game->currentCaptainObject ? game->currentCaptainObject->characterNum : 0;
    // If captain 3 was acting and winnerNum is 3, the acting side won; any other number gives the
    // win to the enemy side.
    const bool firstSideWon = result->winnerNum == acting;
    const BattleSideRecord& winner = firstSideWon ? result->currentCaptainObject : result->enemyCaptainObject;
    const BattleSideRecord& loser = firstSideWon ? result->enemyCaptainObject : result->currentCaptainObject;
    const int loserDead = loser.deadTroopsTotal;
    const bool monster = result->monsterBattle;

    // Garrisons have portraits of their own, past the leaders' and the monsters'.
    const bool garrison = isGarrison(game->enemyCaptainObject) || isGarrison(game->myCaptainObject);
    if (platform::Clip* portrait = eventsPanelMC->part("captainPicture"))
        portrait->gotoAndStop(garrison ? GARRISON_PORTRAIT_BASE + result->winnerNum : result->winnerNum);
    if (eventObject->myCaptainObject) {
        if (platform::Clip* crest = eventsPanelMC->part("myCrest"))
            tomeOfCharacters::setupCrest(*crest, *eventObject->myCaptainObject);
        eventsPanelMC->setText("myCaptainName", eventObject->myCaptainObject->characterTitle);
    }
    if (eventObject->enemyCaptainObject) {
        if (platform::Clip* crest = eventsPanelMC->part("enemyCrest"))
            tomeOfCharacters::setupCrest(*crest, *eventObject->enemyCaptainObject);
        eventsPanelMC->setText("enemyCaptainName", eventObject->enemyCaptainObject->characterTitle);
    }

    // The player's strips show his own side, won or lost.
    const BattleSideRecord& mine = won ? winner : loser;
    const BattleSideRecord& theirs = won ? loser : winner;
    eventsPanelMC->setText("myCaptainStartingArmy", count(mine.startingTroopsTotal));
    eventsPanelMC->setText("myCaptainDeadArmy", count(mine.deadTroopsTotal));
    eventsPanelMC->setText("enemyCaptainStartingArmy", count(theirs.startingTroopsTotal));
    eventsPanelMC->setText("enemyCaptainDeadArmy", count(theirs.deadTroopsTotal));

    BattleLoot loot;
    if (won) {
        sound("QuestSnare5");
        // Overwrites the counts set above, so it has to follow them: a beaten monster is shown as
        // one fighter, dead.
        if (monster) {
            eventsPanelMC->setText("enemyCaptainStartingArmy", "1");
            eventsPanelMC->setText("enemyCaptainDeadArmy", "1");
        }
        loot = BattleLoot::forVictory(*game, loserDead, eventObject->wasSiege, monster,
                                      leader ? leader->nextXP : 0);
    } else {
        sound("SpecialEvent");
        // On a defeat the loser is the player, so loserDead counts his own fallen.
        loot = BattleLoot::forDefeat(*game, loserDead, monster);
        if (monster) eventsPanelMC->setText("enemyCaptainStartingArmy", "1");
    }
    eventsPanelMC->setText("goldFoundText", loot.goldText);
    // Only noted here: addPanel reads both values after the fill and leaves the payment to
    // addXPPanels, whereas gold and laurels are paid at once.
    xpGained = loot.xpGained;
    xpText = loot.xpText;
    if (leader) {
        if (loot.laurels > 0) leader->changeLaurels(loot.laurels);
        leader->changeGold(loot.gold, false);
    }
}

// ---- Experience panel ----

void EventsPanel::addXPPanels(bool isWinner, int amount, const std::string& reason) {
    (void)isWinner;
    // Battle cards carry the bar higher up, at y 24 instead of 120.
    const double barY = eFrame == EventTypes::EVENT_WIN_BATTLE || eFrame == EventTypes::EVENT_LOSE_BATTLE
                            ? XP_BATTLE_BAR_Y
                            : XP_BAR_Y;
    xpBarVial = std::make_shared<platform::Sprite>();
    xpBarVial->setName("xpBarVial");
    xpBarVial->setPosition(XP_BAR_X, barY);
    xpBarVial->setTouchable(false);
    addChild(xpBarVial);

    xpBarWhite = std::make_shared<StatusBar>(StatusBar::TYPE_HIGHLIGHT);
    xpBarWhite->setName("xpBarWhite");
    xpBar = std::make_shared<StatusBar>(StatusBar::TYPE_EXPERIENCE);
    xpBar->setName("xpBar");
    // The order of adding is the drawing order: the white highlight lies under the experience bar,
    // and the vial added later covers both.
    for (const auto& bar : {xpBarWhite, xpBar}) {
        sizeBar(*bar, XP_FULL_WIDTH, XP_BAR_HEIGHT);
        xpBarVial->addChild(bar);
    }
    xpBarWhite->statusBarBG->setVisible(false);
    xpBarWhite->setAlpha(0);

    auto vialArt = platform::AssetLibrary::create("XPBarVialMC");
    auto vial = GameAssets::convertToImage(*vialArt, section, "xpBarVial");
    vial->setTouchable(false);
    xpBarVial->addChild(vial);

    // Runs before the grant, so the bars start from the old experience and the gain can be seen as
    // growth.
    updateXPBar(true);

    auto panelArt = platform::AssetLibrary::create("XPPanelMC");
    panelArt->setText("xpText", reason + " (+" + UNumber::toString(amount) + " xp )");
    xpPanel = GameAssets::convertToImage(*panelArt, section, "xpPanel");
    xpPanel->setName("xpPanel");
    xpPanel->setTouchable(false);
    // Half the bar's height above the bar's position: 24 - 22.5 = 1.5 on a battle card, 97.5 on
    // the others.
    xpPanel->setPosition(0, barY - XP_BAR_HEIGHT / 2);
    xpPanel->setAlpha(0);
    addChild(xpPanel);
    platform::Tween::to(*xpPanel, XP_PANEL_FADE, {{"alpha", 1}}, "easeOutSine")
        ->delay(XP_PANEL_DELAY)
        .owner(lifeToken());

    // The grant belongs to the game record, not to the card: a card closed
    // within the second still earns its leader the experience.
    GameDataObject* game = RunningGame::game();
    if (!game) return;
    // A weak reference, so that the waiting grant does not keep a closed card alive.
    std::weak_ptr<EventsPanel> card = std::static_pointer_cast<EventsPanel>(shared_from_this());
    // Fires after 0.5 + 0.5 = 1 s. A card still open pays through giftXP and moves its bars;
    // otherwise the leader is paid directly. Just one branch runs, so the amount cannot be paid
    // twice.
    game->handOffs.afterOnFrameClock(XP_PANEL_DELAY + XP_PANEL_FADE, [card, amount] {
        auto shown = card.lock();
        if (shown && !shown->killed()) {
            shown->giftXP(amount);
        } else if (SailorObject* leader = player()) {
            leader->addXP(amount);
        }
    });
}

void EventsPanel::giftXP(int amount) {
    if (SailorObject* leader = player()) leader->addXP(amount);
    updateXPBar(false);
}

// Works out the target width, places the bars and redraws the progress text. At the start the
// experience bar jumps to its place; after a grant only the white bar jumps, and doUpdate lets the
// other catch up with it.
void EventsPanel::updateXPBar(bool startXP) {
    if (!xpBarWhite) return;
    SailorObject* leader = player();
    if (!leader) return;
    // The zero test avoids a percentage of nothing. At 25 percent the width is 348 / 100 * 25 =
    // 87.
    xpWidth = leader->nextXP == 0
                  ? 0
                  : UNumber::toInt(XP_FULL_WIDTH / 100 *
                                   snippets::get_percentage(leader->currentXP, leader->nextXP));
    if (startXP && xpBar) barToWidth(*xpBar, xpWidth);
    // Comes after the experience bar is placed, so that bar keeps the leader's real share and then
    // grows to full width.
    if (leader->readyToLevelUp) xpWidth = static_cast<int>(XP_FULL_WIDTH);
    barToWidth(*xpBarWhite, xpWidth);
    xpBarWhite->setAlpha(1);

    if (xpTextImage) {
        xpTextImage->removeFromParent(true);
        xpTextImage = nullptr;
    }
    // The new text is filed under the same name, so the old picture is removed first, then its
    // texture, and only then is the new one made.
    TexturePack::deleteTexturePack(section, "xpTextImage");
    if (leader->readyToLevelUp) {
        if (GlobalVars::fxParticleLayer)
            GlobalVars::fxParticleLayer->addParticle(CONFETTI_FRAME, GlobalVars::stageWC,
                                                     GlobalVars::stageH + CONFETTI_BELOW,
                                                     PEXParticles::CONFETTI_FALL, CONFETTI_SECONDS);
        xpProgressText = "You have levelled up!";
    } else if (leader->characterLevel == leader->maxCharacterLevel) {
        xpProgressText = "XP cap reached.";
    } else {
        xpProgressText =
            UNumber::toString(leader->currentXP) + " / " + UNumber::toString(leader->nextXP) + " xp";
    }
    auto art = platform::AssetLibrary::create("XPTextMC");
    art->setText("xpText", xpProgressText);
    xpTextImage = GameAssets::convertToImage(*art, section, "xpTextImage");
    xpTextImage->setName("xpTextImage");
    xpTextImage->setTouchable(false);
    xpTextImage->setPosition(xpBarVial->x(), xpBarVial->y());
    addChild(xpTextImage);
    // The level-up message appears at once; the other texts fade in over a second.
    if (!leader->readyToLevelUp) {
        xpTextImage->setAlpha(0);
        platform::Tween::to(*xpTextImage, XP_TEXT_FADE, {{"alpha", 1}}, "easeOutSine")->owner(lifeToken());
    }
}

// Called on each frame once the card is built. It eases the experience bar towards xpWidth and
// brightens or fades the white bar behind it.
void EventsPanel::doUpdate() {
    if (xpBar) {
        double w = StatusBar::widthOf(*xpBar->statusBarFG);
        if (w < xpWidth) w += (xpWidth - w) * XP_EASE_SHARE;
        w = std::min<double>(w, xpWidth);
        // Rounding up moves the bar by at least one unit per frame; 2% of a shrinking gap alone
        // would never quite arrive. From 77 towards 87 the step gives 77.2, drawn as 78. The tiny
        // subtraction keeps a rounding error just above a whole number from adding a unit.
        barToWidth(*xpBar, std::ceil(w - 1e-9));
    }
    if (xpBarWhite) {
        const SailorObject* leader = player();
        double a = xpBarWhite->alpha();
        if (leader && leader->readyToLevelUp) {
            // Multiplying 0 would leave it at 0, so the glow needs a starting value. From 0.1 it
            // reaches full strength in 48 frames.
            if (a == 0) a = FLASH_START;
            a = std::min(1.0, a * FLASH_RISE);
        } else {
            // Loses 1% per frame, so the highlight is at about half strength after 69 frames.
            a *= FLASH_FALL;
        }
        xpBarWhite->setAlpha(a);
    }
}
