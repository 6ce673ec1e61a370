/*
 * Shows a captain's army as eight cards, drawn as one flattened picture with an invisible button
 * over each card. On arrival, init makes a record for each troop type and tallies its stats;
 * createPanels then writes them into the art, and a timer adds the header strip a little later. A
 * press goes from the button's name to a card index, which places the silver highlight, and to a
 * text for the info bubble. The CARDS table holds the page together, since its indices, names and
 * grid places are used by the drawing, the touch areas and the highlight alike. Leaving the stage
 * ends the page for good.
 */
#include "com/game/panels/CrewPanel.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/Buttons.h"
#include "com/game/tomes/CharacterTypes.h"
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
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace {
// The card grid, from the page's origin at the screen's centre.
constexpr double GRID_LEFT = -400, GRID_TOP = -215, GRID_STEP = 200;
constexpr double HEADER_X = 0, HEADER_Y = 325; // the strip below the bubble: the tabs hold the top

struct Card {
    // Counts from 1. It names the art part, as in "soldierOptions3", and is also the slot in
    // touchAreas and highlightButtonsArray, so slot 0 is not used by the cards.
    int index;
    int troopType; // 0 for the two catapult cards
    // Both count from 1, hence the subtraction in cardCentre.
    int row, column;
    const char* area;
};
// Cards 1 to 6 fill two rows of three, while the catapult cards 7 and 8 stand one above the other
// in a fourth column. The area names must match those in clickHandler.
constexpr Card CARDS[8] = {
    {1, CharacterTypes::CAPTAIN, 1, 1, "buttonCaptainTroops"},
    {2, CharacterTypes::LIGHT_TROOP, 1, 2, "buttonLightTroops"},
    {3, CharacterTypes::RANGED_TROOP, 1, 3, "buttonRangedTroops"},
    {4, CharacterTypes::HEAVY_TROOP, 2, 1, "buttonHeavyTroops"},
    {5, CharacterTypes::CAVALRY_TROOP, 2, 2, "buttonCavalryTroops"},
    {6, CharacterTypes::COLOSSUS_TROOP, 2, 3, "buttonColossusTroops"},
    {7, 0, 1, 4, "buttonCatapult"},
    {8, 0, 2, 4, "buttonUpgradeCatapult"},
};

// Gives the middle of a card, which serves both the touch area and the highlight. For card 6 in
// row 2, column 3, the left edge is -400 + 2 * 200 = 0 and the top is -215 + 200 = -15; half of
// CARD_SIZE is then added to each.
platform::Point cardCentre(const Card& c) {
    return {GRID_LEFT + (c.column - 1) * GRID_STEP + CrewPanel::CARD_SIZE / 2,
            GRID_TOP + (c.row - 1) * GRID_STEP + CrewPanel::CARD_SIZE / 2};
}

std::string num(double v) {
    return UNumber::toString(v);
}
} // namespace

CrewPanel::CrewPanel(std::shared_ptr<SailorObject> captain) : captainObject(std::move(captain)) {
    setName("crewPanel");
    // The centres depend on nothing but the table, so they are worked out once here and survive
    // each rebuild of the page.
    for (const Card& c : CARDS)
        highlightButtonsArray[static_cast<std::size_t>(c.index)] = cardCentre(c);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { init(); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

CrewPanel::~CrewPanel() = default;

void CrewPanel::init() {
    // Keeps the page from being set up twice, and from coming back after killMe, which has let go
    // of the captain.
    if (arrived_ || killed_ || !captainObject) return;
    arrived_ = true;
    GlobalVars::gamePaused = true;
    if (GameDataObject* game = RunningGame::game()) game->doLeaderRankNarration(false);
    sNumLight = tomeOfCharacters::getSoldierFrame("light");
    sNumRanged = tomeOfCharacters::getSoldierFrame("ranged");
    sNumHeavy = tomeOfCharacters::getSoldierFrame("heavy");
    sNumCavalry = tomeOfCharacters::getSoldierFrame("cavalry");
    sNumColossus = tomeOfCharacters::getSoldierFrame("colossus");
    const int n = captainObject->characterNum;
    // The troop records are built with a plain pointer to the captain. captainObject holds the
    // captain while they exist, which is why killMe ends them before releasing it.
    SailorObject* c = captainObject.get();
    lightTroopObject = std::make_shared<SailorObject>(n, CharacterTypes::LIGHT_TROOP, c);
    rangedTroopObject = std::make_shared<SailorObject>(n, CharacterTypes::RANGED_TROOP, c);
    heavyTroopObject = std::make_shared<SailorObject>(n, CharacterTypes::HEAVY_TROOP, c);
    cavalryTroopObject = std::make_shared<SailorObject>(n, CharacterTypes::CAVALRY_TROOP, c);
    colossusTroopObject = std::make_shared<SailorObject>(n, CharacterTypes::COLOSSUS_TROOP, c);
    // The stats must be tallied before createPanels, because skinSoldierPanel copies attack,
    // defence, damage and health from these records into the art.
    for (auto* t : {&lightTroopObject, &rangedTroopObject, &heavyTroopObject, &cavalryTroopObject,
                    &colossusTroopObject})
        (*t)->tallyStats((*t)->characterType, *captainObject);
    createPanels();
}

// Can run again on a page that is already drawn: the old children, references and textures are
// cleared before anything new is made.
void CrewPanel::createPanels() {
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->killInfoText();
    for (auto& area : touchAreas)
        area = nullptr;
    removeChildren(0, -1, true);
    foodIcon = infoBubble = soldierOptions = nullptr;
    TexturePack::deleteTexturePack(section);

    auto highlight = platform::AssetLibrary::create("HighlightMC");
    highlightSilverImage = GameAssets::convertToImage(*highlight, section, "highlightSilverImage", 2, 2);
    // The highlight is laid over a card when shown, so it must let touches through to the button
    // below. It is not put on stage until the first press.
    highlightSilverImage->setTouchable(false);

    // The count has to come before the cards are skinned, since they print the troop numbers. The
    // flag is cleared so that a rebuild does not count again.
    if (doCountCrew) {
        doCountCrew = false;
        captainObject->countCrew(true);
    }
    headerTimer_ = platform::Timer::once(HEADER_MS, lifeToken(), [this] { addFoodMoraleIcon(); });

    soldierOptionsMC = platform::AssetLibrary::create("SoldierOptionsPanelMC");
    auto& panel = *soldierOptionsMC;
    // The catapult cards have troop type 0 and are passed over here; skinCatapultCards fills them
    // from the captain's catapult fields.
    for (const Card& c : CARDS)
        if (c.troopType)
            if (auto* card = panel.part("soldierOptions" + std::to_string(c.index)))
                skinSoldierPanel(*card, c.troopType);
    skinCatapultCards(panel);
    if (auto* portrait = panel.part("captainPortrait"))
        portrait->gotoAndStop(RunningGame::gameOrFresh().myCaptainNum);
    if (auto* crest = panel.part("flagMC")) tomeOfCharacters::setupCrest(*crest, *captainObject);
    // All skinning has to be finished by this point. Later changes to the clip would not show in
    // the picture already made from it.
    soldierOptions = GameAssets::convertToImage(panel, section, "soldierOptions");
    addChild(soldierOptions);

    // The areas are added after the picture so that they lie above it and receive the touches.
    // Each is centred on its card.
    for (const Card& c : CARDS) {
        auto area = std::make_shared<twsBtn>(
            Buttons::BUTTON_BLANK, "", [this](const platform::Touch& t) { clickHandler(t); },
            Buttons::TYPE_INVISIBLE);
        area->setName(c.area);
        area->setWidth(CARD_SIZE);
        area->setHeight(CARD_SIZE);
        const platform::Point centre = cardCentre(c);
        area->setPosition(centre.x, centre.y);
        touchAreas[static_cast<std::size_t>(c.index)] = addChild(area);
    }
}

void CrewPanel::skinSoldierPanel(platform::Clip& card, int troopType) {
    SailorObject& cap = *captainObject;
    const bool isLeader = troopType == CharacterTypes::CAPTAIN;
    const bool isColossus = troopType == CharacterTypes::COLOSSUS_TROOP;
    const std::string key = CharacterTypes::getCharacterType(troopType);
    // The leader has neither rank nor troop count, so fixed values stand in and the captain is not
    // asked for them. For the other types the count comes through a pointer.
    const int level = isLeader ? 0 : cap.troopRank(troopType);
    const int count = isLeader ? 1 : *cap.troopCount(troopType);
    // The leader's card reads the captain's own stats; the others read the records that init
    // tallied.
    SailorObject* stats = isLeader                                     ? &cap
                          : troopType == CharacterTypes::LIGHT_TROOP   ? lightTroopObject.get()
                          : troopType == CharacterTypes::RANGED_TROOP  ? rangedTroopObject.get()
                          : troopType == CharacterTypes::HEAVY_TROOP   ? heavyTroopObject.get()
                          : troopType == CharacterTypes::CAVALRY_TROOP ? cavalryTroopObject.get()
                                                                       : colossusTroopObject.get();

    card.gotoAndStop(troopType);
    card.setText("titleText", isLeader ? cap.characterName : snippets::firstToUpper(key));
    if (auto* rank = card.part("rank")) {
        rank->setVisible(!isLeader && !isColossus);
        // Clip frames start at 1 while ranks start at 0, so rank 2 shows frame 3.
        rank->gotoAndStop(level + 1);
    }
    // The leader and the colossus have no rank to show, so they take the general text for their
    // type; the others get one that depends on faction and rank.
    const std::string desc = isLeader || isColossus
                                 ? CharacterTypes::getCharacterDesc(troopType)
                                 : tomeOfKnowledge::getSoldierRanks(key, cap.characterNum, level);
    if (auto* mini = card.part("sailorMiniPic")) {
        mini->gotoAndStop(isLeader ? 2 : 1);
        // The captain's portrait is one frame on from characterNum, so number 4 shows frame 5. The
        // soldier's frame below is used as getSoldierFrame returns it.
        if (auto* pic = mini->part("captainPic")) pic->gotoAndStop(cap.characterNum + 1);
        if (auto* pic = mini->part("sailorPic")) pic->gotoAndStop(tomeOfCharacters::getSoldierFrame(key));
    }
    if (auto* icons = card.part("SoldierOptionIcons"))
        if (auto* gold = icons->part("goldIcon")) gold->setVisible(false);
    card.setText("goldText", "");

    // The leader always counts as present. A troop type with no soldiers keeps its title and
    // picture, but shows "x 0", with its icons hidden and its texts blanked so that nothing from
    // the art's defaults remains.
    const bool shown = isLeader || count > 0;
    if (auto* icons = card.part("SoldierOptionIcons")) icons->setVisible(shown);
    if (!shown) {
        card.setText("troopNumbers", "x 0");
        for (const char* f : {"descText", "attackText", "defenceText", "damageText", "healthText",
                              "moraleText", "attacksPerRoundText"})
            card.setText(f, "");
        return;
    }
    card.setText("descText", desc);
    // A count of 12 reads "x12". The leader and the colossus show no number.
    card.setText("troopNumbers", isLeader || isColossus ? "" : "x" + std::to_string(count));
    card.setText("attackText", num(stats->attack));
    card.setText("defenceText", num(stats->defence));
    card.setText("damageText", num(stats->damage));
    card.setText("healthText", num(stats->maxHealth));
    // Captain number 10 has a fixed morale of 100 for each card. For other captains the troop
    // table decides, and a missing entry counts as 0.
    const int morale =
        cap.characterNum == 10 ? 100 : tomeOfCharacters::getTroopStats(troopType, "morale").value_or(0);
    card.setText("moraleText", std::to_string(morale));
    card.setText("attacksPerRoundText",
                 std::to_string(tomeOfCharacters::getTroopStats(troopType, "maxAttacks").value_or(0)));
    if (isLeader)
        if (auto* parchment = card.part("parchment")) parchment->setVisible(true);
}

void CrewPanel::skinCatapultCards(platform::Clip& panel) {
    SailorObject& cap = *captainObject;
    const int level = cap.catapultTroopsLevel;
    if (auto* card = panel.part("soldierOptions7")) {
        card->setText("titleText", std::to_string(cap.catapults) + "x Catapults");
        card->setText("descText", "Destroys fort walls in sieges");
        if (auto* ammo = card->part("catapultPic.ammo")) ammo->gotoAndStop(level);
        if (auto* crew = card->part("catapultPic.crew")) crew->gotoAndStop(cap.characterNum);
        card->setText("goldText", "");
    }
    if (auto* card = panel.part("soldierOptions8")) {
        // Only the title changes at the highest rank; the ammo name, picture and damage are still
        // those of the current level.
        card->setText("titleText",
                      level == tomeOfKnowledge::maxCatapultRank ? "Maxxed Out" : "Catapult Ammo");
        card->setText("descText", tomeOfKnowledge::wordAt(tomeOfKnowledge::boulderTypesArray, level));
        if (auto* ammo = card->part("ammoPic")) ammo->gotoAndStop(level);
        // Damage grows evenly with the level: level 0 gives the base alone, and level 3 the base
        // plus three upgrade steps.
        card->setText("damageText", std::to_string(tomeOfKnowledge::baseCatapultDamage +
                                                   level * tomeOfKnowledge::upgradeCatapultDamage));
        card->setText("goldText", "");
    }
}

// Called by the header timer, so it first makes sure that the page has not ended meanwhile. An
// earlier strip and its texture are removed before the new one is drawn.
void CrewPanel::addFoodMoraleIcon() {
    if (killed_ || !captainObject) return;
    SailorObject& cap = *captainObject;
    if (foodIcon) foodIcon->removeFromParent(true);
    TexturePack::deleteTexturePack(section, "foodIcon");
    foodIconMC = platform::AssetLibrary::create("FoodIconMC");
    auto& mc = *foodIconMC;
    mc.setText("factionText", cap.characterName + " and the " + cap.characterTitle);
    // One is taken off currentCrew but not off maxCrew: 21 and 50 read "20 of 50 soldiers".
    mc.setText("crewText",
               std::to_string(cap.currentCrew - 1) + " of " + std::to_string(cap.maxCrew) + " soldiers");
    // Only exactly one takes the singular, so none reads "0 catapults".
    mc.setText("catapultsText",
               cap.catapults == 1 ? "1 catapult" : std::to_string(cap.catapults) + " catapults");
    mc.setText("goldText", snippets::addCommas(cap.gold) + " gold");
    struct Kind {
        const char* key;
        const char* field;
        int count;
    };
    const Kind kinds[5] = {{"heavy", "heavyTroops", cap.troopsHeavy},
                           {"light", "lightTroops", cap.troopsLight},
                           {"ranged", "rangedTroops", cap.troopsRanged},
                           {"cavalry", "cavalryTroops", cap.troopsCavalry},
                           {"colossus", "colossusTroops", cap.troopsColossus}};
    // The field name leads to two places in the art: "heavyTroops" gives the text
    // "heavyTroopsText" and the picture "heavyTroops.sailorPic". The key only chooses the
    // soldier's frame.
    for (const Kind& k : kinds) {
        mc.setText(std::string(k.field) + "Text", "x" + std::to_string(k.count));
        if (auto* pic = mc.part(std::string(k.field) + ".sailorPic"))
            pic->gotoAndStop(tomeOfCharacters::getSoldierFrame(k.key));
    }
    foodIcon = GameAssets::convertToImage(mc, section, "foodIcon");
    foodIcon->setPosition(HEADER_X, HEADER_Y);
    addChild(foodIcon);
}

void CrewPanel::clickHandler(const platform::Touch& touch) {
    const auto picture = touch.target.lock();
    platform::DisplayObject* button = picture ? picture->parent() : nullptr;
    // The touched picture's parent is the button, whose name tells the cards apart. Presses are
    // dropped once the page has ended or while the button is fainter than PRESS_ALPHA.
    if (!button || killed_ || button->alpha() < PRESS_ALPHA || !captainObject) return;
    const std::string name = button->name();
    SailorObject& cap = *captainObject;
    const int n = cap.characterNum;
    struct Press {
        const char* area;
        int index;
        std::string text;
    };
    // The area names and indices repeat those in CARDS and must stay in step with them, or the
    // highlight would land on another card than the one pressed.
    const Press presses[8] = {
        {"buttonCaptainTroops", 1,
         "You are " + cap.characterName + " of the " + cap.characterTitle + ".\n\nYour army stands at " +
             std::to_string(cap.currentCrew) + " of " + std::to_string(cap.maxCrew) + " soldiers."},
        {"buttonLightTroops", 2, tomeOfKnowledge::getSoldierDescription(n, "light")},
        {"buttonRangedTroops", 3, tomeOfKnowledge::getSoldierDescription(n, "ranged")},
        {"buttonHeavyTroops", 4, tomeOfKnowledge::getSoldierDescription(n, "heavy")},
        {"buttonCavalryTroops", 5, tomeOfKnowledge::getSoldierDescription(n, "cavalry")},
        {"buttonColossusTroops", 6, tomeOfKnowledge::getSoldierDescription(n, "colossus")},
        {"buttonCatapult", 7, tomeOfKnowledge::getSoldierDescription(n, "catapult")},
        {"buttonUpgradeCatapult", 8,
         "Upgrading the strength of the projectiles you place in your catapults allows you to destroy castle "
         "walls faster."},
    };
    // The first matching name ends the search; a name that is not in the list changes nothing.
    for (const Press& p : presses) {
        if (name != p.area) continue;
        showHighlightSilver(p.index);
        addInfoBubble(p.text);
        return;
    }
}

void CrewPanel::showHighlightSilver(int index) {
    if (!highlightSilverImage || index < 1 || index > 8) return;
    // A fade still running from the last press would go on lowering the alpha, so it is stopped
    // before the highlight is set back to full strength.
    platform::Tween::killTweensOf(highlightSilverImage.get());
    const platform::Point at = highlightButtonsArray[static_cast<std::size_t>(index)];
    highlightSilverImage->setPosition(at.x, at.y);
    highlightSilverImage->setAlpha(1);
    // Taking the highlight out and adding it again puts it last among the children, and so above
    // whatever was added since. It also covers the first press, when it has no parent yet.
    if (highlightSilverImage->parent() == this) removeChild(highlightSilverImage.get());
    addChild(highlightSilverImage);
    // The fade ends at half strength, not at zero, so the chosen card stays marked until another
    // is pressed.
    platform::Tween::to(*highlightSilverImage, HIGHLIGHT_FADE_S, {{"alpha", 0.5}})->owner(lifeToken());
}

void CrewPanel::addInfoBubble(const std::string& text) {
    if (infoBubble) infoBubble->removeFromParent(true);
    infoBubble = nullptr;
    TexturePack::deleteTexturePack(section, "infoBubble");
    // An empty text just takes the old bubble away, since that has already been removed above.
    if (text.empty()) return;
    infoBubbleMC = platform::AssetLibrary::create("InfoTextShopMC");
    infoBubbleMC->gotoAndStop(3);
    infoBubbleMC->setText("shopText", text);
    infoBubble = GameAssets::convertToImage(*infoBubbleMC, section, "infoBubble", 3, 3);
    infoBubble->setTouchable(false);
    // Puts the bubble where a third row of cards would begin: x = -400 and y = -215 + 2 * 200 =
    // 185.
    infoBubble->setPosition(GRID_LEFT, GRID_TOP + 2 * GRID_STEP);
    addChild(infoBubble);
}

void CrewPanel::killMe() {
    if (killed_) return;
    // Set before anything is taken down, because removeFromParent at the end can bring the
    // removed-from-stage listener's call back here if the listeners were still in place.
    killed_ = true;
    // Holds the page alive to the end of the method, even if its parent had the last reference.
    auto keep = weak_from_this().lock();
    headerTimer_.cancel();
    for (auto* t : {&lightTroopObject, &rangedTroopObject, &heavyTroopObject, &cavalryTroopObject,
                    &colossusTroopObject}) {
        // Each troop record is ended while the captain it was built with is still held;
        // captainObject is released only after this loop.
        if (*t) (*t)->killMe();
        *t = nullptr;
    }
    captainObject = nullptr;
    if (GlobalVars::worldMenu) GlobalVars::worldMenu->killInfoText();
    for (auto& area : touchAreas)
        area = nullptr;
    // Running fades must stop before the children are destroyed, so that no tween is left working
    // on a picture that is gone.
    for (const auto& image : {soldierOptions, foodIcon, infoBubble, highlightSilverImage})
        if (image) platform::Tween::killTweensOf(image.get());
    removeEventListeners();
    removeChildren(0, -1, true);
    TexturePack::deleteTexturePack(section);
    removeFromParent(true);
}
