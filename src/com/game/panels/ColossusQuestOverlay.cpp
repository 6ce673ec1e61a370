/*
 * Stages the card before a duel and passes the player's answer to the overlay host. When the card
 * reaches the stage, init picks the leader at index colossiDefeated, then addCard writes both
 * fighters into the shared game record and draws the picture. Pressing the button makes the two
 * captains enemies, sets up the battle result and reports PARLEY_DUEL to the host. addCard and
 * addMissionCard use the game, the quest and the captains without testing them, so they may run
 * only after init's checks have passed.
 */
#include "com/game/panels/ColossusQuestOverlay.h"
#include "com/game/panels/MapOverlay.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/ButtonTransitions.h"
#include "com/game/misc/Buttons.h"
#include "com/game/misc/ParleyResult.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"

ColossusQuestOverlay::ColossusQuestOverlay() {
    setName("ColossusQuestOverlay");
    // arrived_ keeps a second arrival on stage from building the card twice. It is set even when
    // init gives up, so a card without an opponent does not try again.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!arrived_) init();
        arrived_ = true;
    });
}

std::string ColossusQuestOverlay::numeralFor(int campaignNumber) {
    switch (campaignNumber) {
    case 2:
        return "I";
    case 4:
        return "II";
    case 6:
        return "III";
    case 7:
        return "IV";
    case 8:
        return "V";
    // The listed campaign numbers are not evenly spaced, so the numeral can't be computed from
    // them. Any number outside the list, such as 3 or 5, gets "X".
    default:
        return "X";
    }
}

std::shared_ptr<SailorObject> ColossusQuestOverlay::getNextOpponent() const {
    const GameDataObject* game = RunningGame::game();
    if (!game || !game->currentQuestObject) return nullptr;
    const auto& list = game->currentQuestObject->leadersMustKill;
    // The range test comes before the cast to size_t, where a negative count would turn into a
    // huge index. With three leaders listed, counts 0 to 2 find one and 3 gives null.
    if (game->colossiDefeated < 0 || game->colossiDefeated >= int(list.size())) return nullptr;
    return game->getCaptain(list[std::size_t(game->colossiDefeated)]);
}

void ColossusQuestOverlay::init() {
    GameDataObject* game = RunningGame::game();
    opponent_ = getNextOpponent();
    // The quest needs no test of its own here: getNextOpponent returns null without one, so a
    // found opponent proves that it exists.
    if (!game || !game->myCaptainObject || !opponent_) {
        // The round engine opens the card only for a listed leader in the game.
        platform::logWarn("Colossus card: no opponent at index " +
                          std::to_string(game ? game->colossiDefeated : -1) + " of the kill list; not shown");
        const auto& hub = GlobalVars::worldMenu;
        // With no card to show, the host's panels are made visible again and the page stays empty.
        if (hub && hub->overlayPanel) hub->overlayPanel->setAllPanelsVisible(true);
        return;
    }
    // Children are drawn in the order they are added, so the backdrop goes in first to lie behind
    // the card, the button and the mission card.
    blueQuad = MapOverlay::addBackdrop(*this);
    addCard();
    buttonNext = std::make_shared<twsBtn>(
        Buttons::BUTTON_BLANK, "To battle!", [this](const platform::Touch& t) { clickHandler(t); },
        Buttons::TYPE_RECTANGLE, ButtonTransitions::NONE);
    // clickHandler recognises the button by this name; changing it in one place only would make
    // the press do nothing.
    buttonNext->setName("buttonNext");
    buttonNext->setPosition(NEXT_X, NEXT_Y);
    addChild(buttonNext);
    addMissionCard();
}

void ColossusQuestOverlay::addCard() {
    GameDataObject& game = *RunningGame::game();
    const SailorObject& foe = *opponent_;
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound("SlowHitStinger");
    // The player's captain fills the hero, player and current roles, and the opponent the villain,
    // enemy and computer roles. The six must be set together, or the game record would mix this
    // duel with an earlier one.
    game.arenaHeroGladiator = game.myCaptainObject;
    game.playerCaptainObject = game.myCaptainObject;
    game.arenaVillainGladiator = opponent_;
    game.enemyCaptainObject = opponent_;
    game.computerCaptainObject = opponent_;
    game.currentCaptainObject = game.myCaptainObject;

    const QuestObject& quest = *game.currentQuestObject;
    // colossiDefeated counts from zero, so one is added for the reader: with 1 beaten out of 3,
    // the heading begins "Battle 2 of 3".
    headingText = "Battle " + std::to_string(game.colossiDefeated + 1) + " of " +
                  std::to_string(quest.leadersMustKill.size()) + ": " + foe.colossusName;
    mainText = "Colossus of the " + foe.characterTitle;
    descText = tomeOfKnowledge::getSoldierDescription(foe.characterNum, "colossus");
    romanNumerals = numeralFor(quest.campaignNumber);
    troopPicFrame = foe.characterNum;

    // The texts and the portrait frame must be set on the clip before convertToImage, because the
    // picture is made from the clip as it stands at that moment.
    auto art = platform::AssetLibrary::create("ColossusQuestPanelMC");
    art->setText("headingText", headingText);
    art->setText("mainText", mainText);
    art->setText("descText", descText);
    art->setText("romanNumerals", romanNumerals);
    if (platform::Clip* pic = art->part("troopPic")) pic->gotoAndStop(troopPicFrame);
    // A new opponent's texts: the picture is drawn afresh.
    TexturePack::deleteTexturePack(section, "colossusQuestPanel");
    colossusQuestPanel = GameAssets::convertToImage(*art, section, "colossusQuestPanel");
    addChild(colossusQuestPanel);
    // The tween runs from the given scale to the card's present one, so the card grows from 0.995
    // to its full size in a tenth of a second.
    platform::Tween::from(*colossusQuestPanel, CARD_S,
                          {{"scaleX", CARD_FROM_SCALE}, {"scaleY", CARD_FROM_SCALE}}, "easeInBack");
}

void ColossusQuestOverlay::addMissionCard() {
    const GameDataObject& game = *RunningGame::game();
    missionTitleText = game.currentQuestObject->missionTitle;
    missionObjectivesText = game.currentQuestObject->missionObjective;
    // The colour follows the player's captain, not the opponent, and is applied to the smear
    // before the clip becomes a picture.
    smearColour = tomeOfKnowledge::getProvinceColor(game.myCaptainObject->characterNum);
    auto art = platform::AssetLibrary::create("MissionObjectivesMC");
    art->setText("missionTitleText", missionTitleText);
    art->setText("missionObjectivesText", missionObjectivesText);
    if (platform::Clip* smear = art->part("paintSmear")) snippets::tintItem(*smear, smearColour, 1);
    TexturePack::deleteTexturePack(section, "missionObjectives");
    missionObjectivesImage = GameAssets::convertToImage(*art, section, "missionObjectives");
    // The pivot moves to the middle of the finished picture, so MISSION_X and MISSION_Y place its
    // centre whatever size the picture comes out.
    missionObjectivesImage->setPivotX(missionObjectivesImage->localBounds().width / 2);
    missionObjectivesImage->setPivotY(missionObjectivesImage->localBounds().height / 2);
    missionObjectivesImage->setPosition(MISSION_X, MISSION_Y);
    addChild(missionObjectivesImage);
}

void ColossusQuestOverlay::clickHandler(const platform::Touch& touch) {
    auto target = touch.target.lock();
    // The touch lands on a picture inside the button, so the button is the target's parent. A
    // target that is already gone, or a button that is not fully opaque, is ignored.
    if (!target || !target->parent() || target->parent()->alpha() < 1) return;
    if (target->parent()->name() == "buttonNext") prepareNextFight();
}

void ColossusQuestOverlay::prepareNextFight() {
    GameDataObject* game = RunningGame::game();
    if (game && game->myCaptainObject && opponent_) {
        // The enmity is entered on both sides, each captain receiving the other's number, before
        // the battle result is set up from the same pair.
        game->myCaptainObject->addToEnemies(opponent_->characterNum);
        opponent_->addToEnemies(game->myCaptainObject->characterNum);
        game->setupBattleResultObject(*game->myCaptainObject, *opponent_);
    }
    const auto& hub = GlobalVars::worldMenu;
    // The card does not remove itself here; it only tells the host that the answer is a duel.
    if (hub && hub->overlayPanel) hub->overlayPanel->hideParleyPanel(ParleyResult::PARLEY_DUEL);
}

void ColossusQuestOverlay::endOverlayPanel() {
    if (ended_) return;
    ended_ = true;
    // Removing the card from its parent may drop the last outside reference to it. This one keeps
    // the object alive until the method returns.
    auto keep = weak_from_this().lock();
    removeEventListeners();
    // Tweens are stopped while the pointers still name their targets, and only if an App is
    // running.
    if (blueQuad && platform::App::current()) platform::Tween::killTweensOf(blueQuad.get());
    if (colossusQuestPanel && platform::App::current())
        platform::Tween::killTweensOf(colossusQuestPanel.get());
    removeChildren(0, -1, true);
    blueQuad = nullptr;
    buttonNext = nullptr;
    colossusQuestPanel = nullptr;
    missionObjectivesImage = nullptr;
    // The section's textures go last, after the children and the card's own references to the
    // pictures have been dropped.
    TexturePack::deleteTexturePack(section);
    removeFromParent(true);
}
