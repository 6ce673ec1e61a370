// The troop market's page: its prices, its art and texts, and the refresh of
// counts, lines and button states after every trade.
#include <cctype>

#include "com/game/panels/BuyTroopsOverlay.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/knowledge/RomanNumerals.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/UNumber.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace {
// Draws the market's current page and keeps it up to date. A full rebuild through createPanel
// works out the upgrade prices, skins a clip for page sNum, turns it into a picture and ends in
// updatePanelTexts; a purchase or sale calls that last step alone. Skinning leaves behind the
// shared values that trades use, chiefly troopType, goldCost and upgradeCost. The refresh recounts
// the army, then sets the button states and the lines of text that lie over the picture.
constexpr int LEADER_WITHOUT_UPKEEP = 10;
constexpr int DOT_OFFERED = 1, DOT_HELD_BACK = 2;

// The troop pages in cycle order.
int kindOfPage(int page) {
    // Pages 6 and 7 both fall to the default and yield CATAPULT, so a caller that must tell
    // catapults from boulders has to look at sNum.
    switch (page) {
    case 1:
        return CharacterTypes::LIGHT_TROOP;
    case 2:
        return CharacterTypes::RANGED_TROOP;
    case 3:
        return CharacterTypes::HEAVY_TROOP;
    case 4:
        return CharacterTypes::CAVALRY_TROOP;
    case 5:
        return CharacterTypes::COLOSSUS_TROOP;
    default:
        return CharacterTypes::CATAPULT;
    }
}

std::string numberText(double value) {
    return UNumber::toString(value);
}
} // namespace

// Must run before a page is skinned, as the catapult and boulder pages read catapultUpgradeCost.
// It resets upgradeCost to -1, meaning no upgrade on offer; troop and catapult pages replace that
// while skinning, the boulder page in updatePanelTexts, and the colossus page keeps it.
void BuyTroopsOverlay::getUpgradeCosts() {
    const TroopMarketPrices p = prices();
    upgradeCost = -1;
    baseCost = p.antimidasToll(tomeOfKnowledge::baseTroopUpgradeCost, true);
    lightCost = p.antimidasToll(TroopMarketPrices::LIGHT_UPGRADE, true);
    rangedCost = p.antimidasToll(TroopMarketPrices::RANGED_UPGRADE, true);
    heavyCost = p.antimidasToll(TroopMarketPrices::HEAVY_UPGRADE, true);
    cavalryCost = p.antimidasToll(TroopMarketPrices::CAVALRY_UPGRADE, true);
    colossusCost = p.antimidasToll(TroopMarketPrices::COLOSSUS_UPGRADE, true);
    catapultUpgradeCost = p.boulderUpgrade(leader()->catapultTroopsLevel);
}

// Null for a kind without a template, in which case skinTroopPage leaves the stat texts alone.
SailorObject* BuyTroopsOverlay::templateFor(int kind) const {
    switch (kind) {
    case CharacterTypes::LIGHT_TROOP:
        return lightTroopObject.get();
    case CharacterTypes::RANGED_TROOP:
        return rangedTroopObject.get();
    case CharacterTypes::HEAVY_TROOP:
        return heavyTroopObject.get();
    case CharacterTypes::CAVALRY_TROOP:
        return cavalryTroopObject.get();
    case CharacterTypes::COLOSSUS_TROOP:
        return colossusTroopObject.get();
    default:
        return nullptr;
    }
}

// The leader's level that the page speaks of and that its Upgrade raises.
int* BuyTroopsOverlay::levelFor(SailorObject& me) const {
    // The pointer leads into the leader's own record, so doUpgrade raises the level in place.
    // Pages 5 and 6 have no level to raise and give null, which callers must test unless they have
    // already ruled those pages out.
    switch (sNum) {
    case 1:
        return &me.lightTroopsLevel;
    case 2:
        return &me.rangedTroopsLevel;
    case 3:
        return &me.heavyTroopsLevel;
    case 4:
        return &me.cavalryTroopsLevel;
    case BOULDER_PAGE:
        return &me.catapultTroopsLevel;
    default:
        return nullptr;
    }
}

int BuyTroopsOverlay::getTroopNumbers(SailorObject& me) const {
    if (sNum == CATAPULT_PAGE) return me.catapults;
    // Boulders have no count. Returning here also keeps page 7 from being looked up as CATAPULT
    // through kindOfPage.
    if (sNum == BOULDER_PAGE) return 0;
    const int* count = me.troopCount(kindOfPage(sNum));
    return count ? *count : 0;
}

void BuyTroopsOverlay::createPanel() {
    getUpgradeCosts();
    // The old picture and its texture pack go first, because the new picture is made under the
    // same section and sequence name.
    if (buyTroopsPanel) buyTroopsPanel->removeFromParent(true);
    buyTroopsPanel = nullptr;
    TexturePack::deleteTexturePack(SECTION, PAGE_SEQUENCE);
    buyTroopsPanelMC = platform::AssetLibrary::create(PAGE_CLIP);
    // Frame numbers match page numbers. The frame is chosen before skinPanel so that the texts and
    // parts it sets belong to this page.
    buyTroopsPanelMC->gotoAndStop(sNum);
    skinPanel(*buyTroopsPanelMC);

    buyTroopsPanel = GameAssets::convertToImage(*buyTroopsPanelMC, SECTION, PAGE_SEQUENCE, sNum, sNum);
    buyTroopsPanel->setName(PAGE_SEQUENCE);
    buyTroopsPanel->setTouchable(false);
    // The page goes just above the blue backdrop, or at the very back if there is none, which
    // keeps it behind the buttons.
    addChildAt(buyTroopsPanel, blueQuad ? getChildIndex(blueQuad.get()) + 1 : 0);
    // Adding the fields again brings them to the front, over the new picture.
    for (const auto& tf : {troopNumbersTF, goldTF, upgradeTF, treasuryTF})
        if (tf) addChild(tf);
    settle(*buyTroopsPanel);
    // Comes before updatePanelTexts because it may put in a new Buy button, which still needs its
    // dimmed or hidden state from updateButtons.
    relabelBuyButton();
    updatePanelTexts();
}

void BuyTroopsOverlay::skinPanel(platform::Clip& clip) {
    SailorObject& me = *leader();
    GameDataObject* game = RunningGame::game();
    const QuestObject* mission = game ? game->currentQuestObject.get() : nullptr;
    const bool siege = !mission || mission->siegeTroopsAvailable;
    const bool colossus = !mission || mission->colossusTroopsAvailable;
    auto dot = [&clip](const char* name, int frame) {
        if (platform::Clip* d = clip.part(name)) d->gotoAndStop(frame);
    };
    // All three dots start as offered, and the tests below only hold some back. No siege engines
    // marks 6 and 7; no colossus marks 5, 6 and 7, in step with the page limits of 5 and 4 that
    // readMissionLimits sets for a campaign.
    for (const char* name : {"tinyOrb5", "tinyOrb6", "tinyOrb7"})
        dot(name, DOT_OFFERED);
    if (!siege) {
        dot("tinyOrb6", DOT_HELD_BACK);
        dot("tinyOrb7", DOT_HELD_BACK);
    }
    if (!colossus) {
        dot("tinyOrb5", DOT_HELD_BACK);
        if (siege) {
            dot("tinyOrb6", DOT_HELD_BACK);
            dot("tinyOrb7", DOT_HELD_BACK);
        }
    }
    if (platform::Clip* smear = clip.part("paintSmear"))
        snippets::tintItem(*smear, tomeOfKnowledge::getProvinceColor(me.characterNum), 1);
    goldString.clear();
    if (platform::Clip* notice = clip.part("antimidas")) notice->setVisible(antimidasIsHere);

    std::string description;
    if (sNum <= COLOSSUS_PAGE) {
        // Must come before the description is fetched, since it sets the sType that the lookup
        // uses.
        skinTroopPage(clip, me);
        description = tomeOfKnowledge::getSoldierDescription(me.characterNum, sType);
    } else if (sNum == CATAPULT_PAGE) {
        skinCatapultPage(clip, me);
        description =
            "Catapults are an integral part of any siege. In fact, you may not attack an enemy's castle "
            "without one. Catapults are destroyed if a siege is abandoned or if enough damage is taken.";
    } else {
        skinBoulderPage(clip, me);
        description =
            "Upgrade your boulders to destroy walls faster. The faster enemy castle walls are down, the "
            "sooner your troops can storm the castle!";
    }
    clip.setText("descText", description);
}

// Sets troopType, sType, sLev and goldCost for the trades as well as filling the clip. It serves
// pages 1 to 5, with the colossus as the exception throughout: no rank line, no upgrade price and
// a summoning text in place of upkeep.
void BuyTroopsOverlay::skinTroopPage(platform::Clip& clip, SailorObject& me) {
    const TroopMarketPrices p = prices();
    troopType = kindOfPage(sNum);
    sType = CharacterTypes::getCharacterType(troopType);
    const int* level = levelFor(me);
    // The colossus has no level that can be raised here, so levelFor gives null and its own level
    // field is read instead.
    sLev = level ? *level : me.colossusTroopsLevel;
    troopNumbers = getTroopNumbers(me);
    if (sNum < COLOSSUS_PAGE) upgradeCost = p.troopUpgrade(troopType);
    const SailorObject* stats = templateFor(troopType);

    clip.setText("troopNameText", tomeOfKnowledge::getSoldierRanks(sType, me.characterNum, sLev));
    if (sNum < COLOSSUS_PAGE) {
        std::string kind = sType;
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values, which a plain char can hold.
        if (!kind.empty()) kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
        clip.setText("troopRankText", kind + " troop");
        const auto& numerals = tomeOfKnowledge::romanNumeralsArray;
        // As an unsigned index, a negative level turns into a huge number, so the one size test
        // below covers both ends and hands anything outside the table to toRoman.
        const auto at = static_cast<std::size_t>(sLev);
        clip.setText("rankingText",
                     "Rank " + (at < numerals.size() ? numerals[at] : RomanNumerals::toRoman(sLev)));
    } else {
        clip.setText("troopRankText", "Colossus");
        clip.setText("rankingText", "");
    }
    if (stats) {
        clip.setText("attackText", numberText(stats->attack));
        clip.setText("defenceText", numberText(stats->defence));
        clip.setText("damageText", numberText(stats->damage));
        clip.setText("healthText", numberText(stats->maxHealth));
    }
    // A stat missing from the tables shows as 0.
    clip.setText("moraleText", numberText(tomeOfCharacters::getTroopStats(troopType, "morale").value_or(0)));
    clip.setText("attacksPerRoundText",
                 numberText(tomeOfCharacters::getTroopStats(troopType, "maxAttacks").value_or(0)));
    if (platform::Clip* pic = clip.part("troopPic")) pic->gotoAndStop(me.getTroopUpgraded(troopType));

    // The hire price depends on the current level, so an upgrade can change it; doUpgrade's page
    // rebuild brings it up to date.
    goldCost = p.hire(troopType, sLev);
    const std::string price = std::to_string(goldCost);
    if (sNum < COLOSSUS_PAGE)
        goldString = me.characterNum == LEADER_WITHOUT_UPKEEP ? price + " gold. No upkeep cost."
                                                              : price + " gold then 1 gp / turn";
    else
        goldString = me.troopsColossus > 0 ? "Already summoned." : "Summon: " + price + " gold";
}

void BuyTroopsOverlay::skinCatapultPage(platform::Clip& clip, SailorObject& me) {
    sLev = 1;
    troopType = CharacterTypes::CATAPULT;
    troopNumbers = me.catapults;
    clip.setText("troopNameText", "Catapult");
    clip.setText("troopRankText", "[ Maximum " + std::to_string(me.catapultsMax) + " ]");
    if (platform::Clip* crew = clip.part("catapult.lightTroop")) crew->gotoAndStop(me.characterNum);
    goldCost = prices().catapult();
    // This is the price of the next boulder rank. The page quotes it in its upgrade line, though
    // the Upgrade button itself is hidden here and the purchase is made on the boulder page.
    upgradeCost = catapultUpgradeCost;
    goldString = "Build: " + std::to_string(goldCost) + " gold";
}

// Leaves goldCost as the previous page set it, which has no effect because the Buy and Sell
// buttons are hidden on this page.
void BuyTroopsOverlay::skinBoulderPage(platform::Clip& clip, SailorObject& me) {
    troopType = CharacterTypes::CATAPULT;
    sLev = me.catapultTroopsLevel;
    troopNumbers = 0;
    if (platform::Clip* loaded = clip.part("catapult.spoon.boulder")) loaded->setVisible(false);
    if (platform::Clip* crew = clip.part("catapult.lightTroop")) crew->gotoAndStop(me.characterNum);
    const auto& names = tomeOfKnowledge::boulderTypesArray;
    const auto at = static_cast<std::size_t>(sLev);
    clip.setText("troopNameText", at < names.size() ? names[at] : std::string());
    clip.setText("troopRankText", "Boulder [ Rank " + std::to_string(sLev) + " ] ");
    // Damage grows by a fixed step per rank: rank 3 shows the base plus three steps, and rank 0
    // would show the base alone.
    clip.setText("damageText", std::to_string(tomeOfKnowledge::baseCatapultDamage +
                                              sLev * tomeOfKnowledge::upgradeCatapultDamage));
    if (platform::Clip* boulder = clip.part("boulder")) boulder->gotoAndStop(sLev);
    goldString = sLev >= MAX_BOULDER_LEVEL ? "Maximum level."
                                           : "Upgrade: " + std::to_string(catapultUpgradeCost) + " gold";
}

// The buy button's label is drawn into its picture, so a page that names it
// otherwise gets a new button in its place.
void BuyTroopsOverlay::relabelBuyButton() {
    const std::string label = sNum == COLOSSUS_PAGE ? "Summon" : sNum == CATAPULT_PAGE ? "Build" : "Buy x1";
    // Pages 1 to 4 and 7 share the label "Buy x1", so turning between those keeps the same button.
    if (buttonBuy && buttonBuy->butText == label) return;
    // The new button takes over the old one's place. The fallback, 413 - 5 * 118 = -177, is the
    // third place in the row, where activateButtons puts Buy.
    const double x = buttonBuy ? buttonBuy->x() : DONE_X - 5 * ROW_STEP;
    if (buttonBuy) buttonBuy->removeFromParent(true);
    buttonBuy = makeButton("buttonBuy", Buttons::BUTTON_BUY, label, Buttons::TYPE_ROUND, x, ROW_Y);
}

// The light refresh that follows a purchase or sale, and the last step of createPanel. It expects
// the leader, the four text fields and the buttons to exist.
void BuyTroopsOverlay::updatePanelTexts() {
    SailorObject& me = *leader();
    // The recount comes first because the button limits and the treasury line both read
    // currentCrew.
    me.countCrew(false);
    troopNumbers = getTroopNumbers(me);
    troopNumbersString = sNum == BOULDER_PAGE ? std::string() : "x" + std::to_string(troopNumbers);
    updateButtons(me);

    // Without this, upgradeCost would still be -1 on the boulder page, and doUpgrade, which passes
    // -upgradeCost to changeGold, would pay the player one gold for a new rank.
    if (sNum == BOULDER_PAGE) upgradeCost = catapultUpgradeCost;
    upgradeString = sNum == COLOSSUS_PAGE  ? "Cannot Upgrade"
                    : sNum == BOULDER_PAGE ? std::string()
                                           : "Upgrade: " + std::to_string(upgradeCost) + " gold";
    treasuryTF->setText(std::to_string(me.gold) + " gold in treasury. " + std::to_string(me.currentCrew) +
                        " of " + std::to_string(me.maxCrew) + " troops in army ( including leader ).");
    goldTF->setText(goldString);
    upgradeTF->setText(upgradeString);
    troopNumbersTF->setText(troopNumbersString);
}

void BuyTroopsOverlay::updateButtons(SailorObject& me) {
    // Everything is shown at full strength first, because the steps below only dim or hide. A
    // button hidden on the last page would otherwise stay hidden on this one.
    for (const auto& b : {buttonBuy, buttonBuy10, buttonSell, buttonSell10, buttonUpgrade}) {
        b->setVisible(true);
        b->setAlpha(1);
    }
    auto dim = [](const std::shared_ptr<twsBtn>& b, bool when) {
        if (when) b->setAlpha(DIMMED);
    };
    auto hide = [](const std::shared_ptr<twsBtn>& b) { b->setVisible(false); };
    const int w = me.gold, a = me.currentCrew, m = me.maxCrew;
    if (sNum < COLOSSUS_PAGE) {
        const int level = *levelFor(me);
        dim(buttonBuy, goldCost > w || a >= m);
        // Ten more must fit in the army. With maxCrew at 50, a crew of 40 may buy ten and reach
        // exactly 50, while 41 meets 50 - 9 and is refused.
        dim(buttonBuy10, 10 * goldCost > w || a >= m - 9);
        dim(buttonSell, troopNumbers < 1);
        dim(buttonSell10, troopNumbers < 10);
        // The test for a price below 1 also catches the -1 that stands for no upgrade on offer.
        dim(buttonUpgrade, upgradeCost < 1 || upgradeCost > w || level >= MAX_TROOP_LEVEL);
    } else if (sNum == COLOSSUS_PAGE) {
        // One colossus is the limit, and summoning it also needs a free place in the army.
        dim(buttonBuy, goldCost > w || me.troopsColossus > 0 || a >= m);
        hide(buttonBuy10);
        hide(buttonSell);
        hide(buttonSell10);
        dim(buttonUpgrade, true);
    } else if (sNum == CATAPULT_PAGE) {
        dim(buttonBuy, goldCost > w || me.catapults >= me.catapultsMax);
        hide(buttonBuy10);
        dim(buttonSell, me.catapults < 1);
        buttonSell10->setAlpha(0); // its place refuses a tap
        hide(buttonUpgrade);
    } else {
        hide(buttonBuy);
        hide(buttonBuy10);
        hide(buttonSell);
        hide(buttonSell10);
        // Reads catapultUpgradeCost directly, because updatePanelTexts copies it into upgradeCost
        // only after this call.
        dim(buttonUpgrade, catapultUpgradeCost < 1 || catapultUpgradeCost > w ||
                               me.catapultTroopsLevel >= MAX_BOULDER_LEVEL);
    }
}
