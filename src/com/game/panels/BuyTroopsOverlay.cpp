// The troop market's opening, buttons, trades and close.
#include "com/game/panels/BuyTroopsOverlay.h"

#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/GamePortal.h"
#include "com/game/misc/Achievements.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SpecialEventRecord.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/BackEnd.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
// Runs the troop market from opening to close. The build step reads the event, the mission limits
// and the stat templates, then makes the texts and buttons before the first page, which writes to
// all of them. Presses pass through clickHandler, which refuses dimmed buttons and otherwise turns
// the page or trades. A trade changes the leader's record and then refreshes the page, and the
// button states set by that refresh keep the next press within the limits. The page code sets
// sNum, goldCost and upgradeCost, and the trades charge by them.
constexpr double COUNT_X = -440, COUNT_Y = 96, COUNT_W = 290, COUNT_H = 64;
constexpr double LINE_X = -120, PRICE_Y = 138, UPGRADE_Y = 166, LINE_W = 560, LINE_H = 28;
// The treasury line sits between the card's shadow and the button row.
constexpr double TREASURY_X = -420, TREASURY_Y = 224, TREASURY_W = 840;
constexpr std::uint32_t COUNT_COLOUR = 0xFFFF99, LINE_COLOUR = 0xFFFFFF, OUTLINE = 0x000000;
constexpr double OUTLINE_W = 2;
} // namespace

BuyTroopsOverlay::BuyTroopsOverlay()
    : MapOverlay(SECTION, {"buttonCancel", Buttons::TYPE_ROUND, Buttons::BUTTON_EXIT, DONE_X, ROW_Y}) {}

// Null when no game is running or the game has no captain. The build step stops early in that
// case, so the page and trade methods dereference the result without a test.
std::shared_ptr<SailorObject> BuyTroopsOverlay::leader() {
    GameDataObject* game = RunningGame::game();
    return game ? game->myCaptainObject : nullptr;
}

// Worked out afresh on each call from the leader's present state. It depends on eventNumber_, so
// build sets that first; without a leader the result is a default set of prices.
TroopMarketPrices BuyTroopsOverlay::prices() const {
    const auto me = leader();
    return me ? TroopMarketPrices::of(*me, eventNumber_) : TroopMarketPrices{};
}

// The order matters: readMissionLimits may write the mission flags that skinPanel reads, the
// templates supply the page's stats, and createPanel ends by writing to text fields and buttons
// without null tests, so those must exist before it runs.
void BuyTroopsOverlay::build() {
    GameDataObject* game = RunningGame::game();
    stopSound("BuyArmy");
    // The flag lives on the game, so the voice line plays once per game however often the market
    // opens. With voices off the flag stays unset, and a later opening with voices on still plays
    // it.
    if (game && GlobalVars::voiceOn && !game->buyArmySoundPlayed) {
        game->buyArmySoundPlayed = true;
        sound("BuyArmy");
    }
    sNum = 1;
    maxNum = PAGES;
    // Zero stands for no event in force.
    eventNumber_ = game && game->specialEventObject ? game->specialEventObject->eventNumber : 0;
    const TroopMarketPrices p = prices();
    antimidasIsHere = p.antimidas;
    populationBoom = p.populationBoom;
    cheapUpgrades = p.cheapUpgrades;
    if (!leader()) return; // no one to trade for: the market shows its backdrop and Done alone
    createSoldierObjects();
    readMissionLimits();
    createTextfields();
    activateButtons();
    createPanel();
    createMissionPanel();
    createLightningGlow();
}

// A campaign mission may hold back the colossus and the siege engines; other
// modes offer everything and say so in the running mission.
void BuyTroopsOverlay::readMissionLimits() {
    GameDataObject* game = RunningGame::game();
    QuestObject* mission = game ? game->currentQuestObject.get() : nullptr;
    if (RunningGame::gameMode() == GameModes::CAMPAIGN) {
        // The colossus test comes second so that its lower limit wins. With siege engines held
        // back, pages 1 to 5 remain; with the colossus held back, pages 1 to 4 remain, even if
        // siege engines are allowed.
        if (mission && !mission->siegeTroopsAvailable) maxNum = 5;
        if (mission && !mission->colossusTroopsAvailable) maxNum = 4;
    } else if (mission) {
        mission->siegeTroopsAvailable = true;
        mission->evilSiegeTroopsAvailable = true;
        mission->colossusTroopsAvailable = true;
    }
}

void BuyTroopsOverlay::createSoldierObjects() {
    const auto me = leader();
    const struct {
        // A reference to the member itself, so filling the slot in the loop stores the new
        // template on the overlay.
        std::shared_ptr<SailorObject>& slot;
        int kind;
    } templates[] = {{lightTroopObject, CharacterTypes::LIGHT_TROOP},
                     {rangedTroopObject, CharacterTypes::RANGED_TROOP},
                     {heavyTroopObject, CharacterTypes::HEAVY_TROOP},
                     {cavalryTroopObject, CharacterTypes::CAVALRY_TROOP},
                     {colossusTroopObject, CharacterTypes::COLOSSUS_TROOP}};
    for (const auto& t : templates) {
        // A template is made once and kept, but its stats are tallied on each call. That is how
        // doUpgrade gets new figures on the page: it calls this again before createPanel.
        if (!t.slot) t.slot = std::make_shared<SailorObject>(me->characterNum, t.kind, me.get(), false);
        t.slot->tallyStats(t.kind, *me);
    }
}

void BuyTroopsOverlay::createTextfields() {
    auto line = [this](double x, double y, double w, const std::string& name) {
        auto tf = std::make_shared<platform::TextField>(w, LINE_H, "", GameAssets::Albertus20BitmapFontName,
                                                        20, LINE_COLOUR);
        tf->setName(name);
        tf->setHAlign(platform::HAlign::Left);
        tf->setOutline(OUTLINE, OUTLINE_W);
        tf->setTouchable(false);
        tf->setPosition(x, y);
        return addChild(tf);
    };
    troopNumbersTF = std::make_shared<platform::TextField>(
        COUNT_W, COUNT_H, "", GameAssets::Albertus50BitmapFontName, 50, COUNT_COLOUR);
    troopNumbersTF->setName("troopNumbersTF");
    troopNumbersTF->setHAlign(platform::HAlign::Right);
    troopNumbersTF->setOutline(OUTLINE, OUTLINE_W);
    troopNumbersTF->setTouchable(false);
    troopNumbersTF->setPosition(COUNT_X, COUNT_Y);
    addChild(troopNumbersTF);
    goldTF = line(LINE_X, PRICE_Y, LINE_W, "goldTF");
    upgradeTF = line(LINE_X, UPGRADE_Y, LINE_W, "upgradeTF");
    treasuryTF = line(TREASURY_X, TREASURY_Y, TREASURY_W, "treasuryTF");
}

void BuyTroopsOverlay::activateButtons() {
    // Seven buttons start seven steps left of Done: 413 - 7 * 118 = -413. They run through -295,
    // -177 and so on to 295, with Done itself at 413, so the row is symmetrical about the centre.
    double x = DONE_X - 7 * ROW_STEP;
    auto next = [&](const std::string& name, int icon, const std::string& label) {
        auto b = makeButton(name, icon, label, Buttons::TYPE_ROUND, x, ROW_Y);
        x += ROW_STEP;
        return b;
    };
    buttonPrev = next("buttonPrev", Buttons::BUTTON_LEFT, "Previous");
    buttonNext = next("buttonNext", Buttons::BUTTON_RIGHT, "Next");
    buttonBuy = next("buttonBuy", Buttons::BUTTON_BUY, "Buy x1");
    buttonBuy10 = next("buttonBuy10", Buttons::BUTTON_BUY10, "Buy x10");
    buttonSell = next("buttonSell", Buttons::BUTTON_SELL, "Sell x1");
    buttonSell10 = next("buttonSell10", Buttons::BUTTON_SELL, "Sell x10");
    buttonUpgrade = next("buttonUpgrade", Buttons::BUTTON_ACHIEVEMENT, "Upgrade");
}

void BuyTroopsOverlay::createMissionPanel() {
    if (RunningGame::gameMode() != GameModes::CAMPAIGN) return;
    GameDataObject* game = RunningGame::game();
    if (!game || !game->currentQuestObject) return;
    auto card = platform::AssetLibrary::create(MISSION_CLIP);
    card->setText("missionTitleText", game->currentQuestObject->missionTitle);
    card->setText("missionObjectivesText", game->currentQuestObject->missionObjective);
    // The tint and the texts must be set on the clip before convertToImage, because the picture
    // made from it is what goes on screen.
    if (platform::Clip* smear = card->part("paintSmear"))
        snippets::tintItem(*smear, tomeOfKnowledge::getProvinceColor(leader()->characterNum), 1);
    missionObjectivesImage = GameAssets::convertToImage(*card, SECTION, "missionObjectivesImage");
    missionObjectivesImage->setName("missionObjectivesImage");
    missionObjectivesImage->setPosition(0, MISSION_CARD_Y);
    missionObjectivesImage->setTouchable(false);
    addChild(missionObjectivesImage);
}

void BuyTroopsOverlay::createLightningGlow() {
    auto glow = platform::AssetLibrary::create(GLOW_CLIP);
    lightningGlow = GameAssets::convertToImage(*glow, SECTION, "lightningGlow");
    lightningGlow->setName("lightningGlow");
    lightningGlow->setTouchable(false);
    lightningGlow->setVisible(false);
    lightningGlow->setAlpha(0);
    addChild(lightningGlow);
}

// Plays one flash after an upgrade: a wait of 0.3 s, a fade in of 0.25 s and a fade out of 0.25 s,
// about 0.8 s in all. Without a running App it stops after the reset, leaving the glow at alpha 0
// and so unseen.
void BuyTroopsOverlay::showLightningGlow() {
    if (!lightningGlow) return;
    addChild(lightningGlow); // on top of the new page
    lightningGlow->setAlpha(0);
    lightningGlow->setVisible(true);
    if (!platform::App::current()) return;
    // A second upgrade during the flash would otherwise leave two sets of tweens pulling at the
    // same alpha.
    platform::Tween::killTweensOf(lightningGlow.get());
    // The callbacks hold the glow weakly, so they don't keep the picture alive once
    // endOverlayPanel has let go of it.
    std::weak_ptr<platform::Image> glow = lightningGlow;
    platform::Tween::to(*lightningGlow, GLOW_IN_S, {{"alpha", 1}}, "easeOutStrong")
        ->delay(GLOW_DELAY_S)
        .onComplete([this, glow] {
            auto g = glow.lock();
            if (!g || closed()) return;
            platform::Tween::to(*g, GLOW_OUT_S, {{"alpha", 0}}, "easeOutStrong")->onComplete([this, glow] {
                if (!closed()) hideLightningGlow();
            });
        });
}

void BuyTroopsOverlay::hideLightningGlow() {
    if (lightningGlow) lightningGlow->setVisible(false);
}

void BuyTroopsOverlay::clickHandler(const platform::Touch& touch) {
    platform::DisplayObject* button = pressedButton(touch);
    if (!button || closed()) return;
    // Alpha doubles as the enabled state: updateButtons sets it below 1 for a trade that can't be
    // made, and the press is refused here. The trade methods rely on this for limits they don't
    // test themselves.
    if (button->alpha() < 1) {
        refusePress();
        return;
    }
    const std::string& name = button->name();
    if (name == "buttonNext") {
        // Paging wraps at the last page offered: with maxNum at 5, Next on page 5 leads to 1 and
        // Previous on page 1 leads to 5.
        sNum = sNum >= maxNum ? 1 : sNum + 1;
        createPanel();
    } else if (name == "buttonPrev") {
        sNum = sNum <= 1 ? maxNum : sNum - 1;
        createPanel();
    } else if (name == "buttonBuy") {
        doBuy(false);
    } else if (name == "buttonBuy10") {
        doBuy(true);
    } else if (name == "buttonSell") {
        doSell(false);
    } else if (name == "buttonSell10") {
        doSell(true);
    } else if (name == "buttonUpgrade") {
        doUpgrade();
    } else if (name == "buttonCancel") {
        endOverlayPanel();
    }
}

// Gold is tested again here, but room in the army is not; that limit rests on the dimmed buttons.
// At a goldCost of 30, a purchase of ten needs 300 gold.
void BuyTroopsOverlay::doBuy(bool buyTen) {
    const auto me = leader();
    const int cost = buyTen ? 10 * goldCost : goldCost;
    if (cost > me->gold) {
        sound(REFUSED_SOUND);
        return;
    }
    sound("CoinsBuyNew");
    me->changeGold(-cost, false);
    // Catapults are a plain counter on the leader, capped at catapultsMax, while troops go through
    // changeCrew by kind.
    if (sNum == CATAPULT_PAGE)
        me->catapults = std::min(me->catapults + 1, me->catapultsMax);
    else
        me->changeCrew(buyTen ? 10 : 1, troopType, false);
    updatePanelTexts();
}

// Expects at least as many troops as are being sold, which updateButtons ensures by dimming Sell
// x1 below one and Sell x10 below ten.
void BuyTroopsOverlay::doSell(bool sellTen) {
    const auto me = leader();
    const int items = sellTen ? 10 : 1;
    const int credit = TroopMarketPrices::saleCredit(goldCost);
    sound("CoinsSellNew");
    me->changeGold(credit * items, false);
    if (sNum == CATAPULT_PAGE)
        me->catapults = std::max(me->catapults - 1, 0);
    else
        me->changeCrew(-items, troopType, false);
    updatePanelTexts();
    // Must follow updatePanelTexts, which writes the treasury line into this same field. The sale
    // notice stays until the next refresh puts the treasury back.
    treasuryTF->setText("Sold for " + std::to_string(credit) + " gold ( half of original purchase price ).");
}

// Expects the price and the level cap to have been checked already, since updateButtons dims
// Upgrade when either forbids it. The only test made here is for a page that has a level to raise.
void BuyTroopsOverlay::doUpgrade() {
    const auto me = leader();
    int* level = levelFor(*me);
    if (!level) return;
    me->changeGold(-upgradeCost, false);
    ++*level;
    const int rank = tomeOfKnowledge::maxTroopsRank;
    // Tested after the level has gone up, so the upgrade that completes the set counts at once.
    // Only the four troop kinds matter; boulder and colossus levels play no part.
    if (RunningGame::gameMode() == GameModes::CAMPAIGN && me->lightTroopsLevel >= rank &&
        me->rangedTroopsLevel >= rank && me->heavyTroopsLevel >= rank && me->cavalryTroopsLevel >= rank &&
        GlobalVars::gamePortal)
        GlobalVars::gamePortal->setAchievement(Achievements::FULLY_UPGRADED);
    sound("CoinsBuyNew");
    sound("LevelUpClick");
    const std::string yell = "squadYell" + std::to_string(me->characterNum);
    stopSound(yell);
    sound(yell);
    createSoldierObjects();
    // The rank, stats and prices are drawn into the page's picture, so an upgrade needs a whole
    // new page where a purchase needs only updatePanelTexts. The glow is raised afterwards to lie
    // over it.
    createPanel();
    showLightningGlow();
    sound("lightningStrike");
}

// Does nothing once the overlay is closed, so settings are saved once per closing. Afterwards the
// widget pointers are null, and the page methods must not be called until build has run again.
void BuyTroopsOverlay::endOverlayPanel() {
    if (closed()) return;
    if (GlobalVars::backEnd) GlobalVars::backEnd->saveSettings();
    buttonPrev = buttonNext = buttonBuy = buttonBuy10 = buttonSell = buttonSell10 = buttonUpgrade = nullptr;
    MapOverlay::endOverlayPanel();
    troopNumbersTF = goldTF = upgradeTF = treasuryTF = nullptr;
    buyTroopsPanel = missionObjectivesImage = lightningGlow = nullptr;
    buyTroopsPanelMC = nullptr;
}
