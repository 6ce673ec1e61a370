/*
 * Draws the leader card, keeps it at the screen's top left corner and tears it down. init binds a
 * leader and passes to updateComanderOverlay, which dresses a clip, art first and then words, and
 * hands it to the shared picture to show. drawCardsAhead puts clips for the other leaders through
 * the same dressing steps and the same picture before they are needed. Once killMe has set
 * killed_, the binding and drawing methods return at once.
 */
#include "com/game/panels/CaptainOverlay.h"

#include "com/game/GlobalVars.h"
#include "com/game/misc/GameModes.h"
#include "com/game/tomes/tomeOfTime.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/RunningGame.h"
#include "com/game/world/SailorObject.h"
#include "com/game/world/SeaObject.h"
#include "com/twsTools/animation/PanelPicture.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Event.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

CaptainOverlay::CaptainOverlay() {
    setName(NAME);
    // Placing needs a parent to measure from, so it waits for the stage and runs again whenever
    // the screen's metrics change.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { placeOnScreen(); });
    addEventListener(GlobalVars::SCREEN_METRICS_CHANGED, [this](platform::Event&) { placeOnScreen(); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) { killMe(); });
}

CaptainOverlay::~CaptainOverlay() = default;

// The position is relative to the parent, so the parent's own global origin is taken off: a screen
// edge at -100 under a parent at 400 gives x = -500.
void CaptainOverlay::placeOnScreen() {
    auto* app = platform::App::current();
    const platform::DisplayObject* host = parent();
    if (!app || !host) return;
    const platform::Viewport v = app->viewport();
    const platform::Point origin = host->localToGlobal({0, 0});
    setPosition(v.screenLeft() - origin.x, v.screenTop() - origin.y);
}

// An instant event gives an empty line whatever its count. Otherwise 1, 0 or a negative count
// reads "This turn only." and 2 reads "2 Turns remain."
std::string CaptainOverlay::turnsLine(bool instantEvent, int turnsRemaining) {
    if (instantEvent) return "";
    if (turnsRemaining <= 1) return "This turn only.";
    return UNumber::toString(turnsRemaining) + " Turns remain.";
}

void CaptainOverlay::init(const std::shared_ptr<SailorObject>& scObject) {
    const GameDataObject* game = RunningGame::game();
    // A refused call leaves the leader bound before in place. Having no running game is no reason
    // to refuse.
    if (killed_ || (game && game->isColossusQuest)) return;
    selectedCaptainObject = scObject;
    updateComanderOverlay();
}

void CaptainOverlay::updateComanderOverlay() {
    if (killed_ || !selectedCaptainObject) return;
    SailorObject& leader = *selectedCaptainObject;
    platform::Clip& card = PanelPicture::freshClip(captainOverlayMC, CLIP);

    dressCard(card, leader);
    // The score is asked for through getPowerScore here, while drawCardsAhead passes the stored
    // powerScore field.
    dressWords(card, leader, leader.getPowerScore());

    // Backdrop and sky must be set before picture->show receives the card. A player without an
    // island gets the fixed backdrop frame 9.
    if (leader.isPlayer) {
        if (platform::Clip* backdrop = card.part("battleBG"))
            backdrop->gotoAndStop(leader.currentIsland ? leader.currentIsland->bgFrame
                                                       : NO_PROVINCE_BACKDROP);
        if (platform::Clip* sky = card.part("sky")) tomeOfTime::skinSky(*sky);
    }

    // Whichever of this method and drawCardsAhead runs first makes the picture, and the other then
    // reuses it.
    if (!picture) picture = std::make_shared<PanelPicture>(section, PICTURE);
    picture->show(card);
    addChild(picture);
}

void CaptainOverlay::dressCard(platform::Clip& card, const SailorObject& leader) {
    const GameDataObject* game = RunningGame::game();
    // The frame is chosen before parts are looked up by name. A part that is not found is skipped.
    card.gotoAndStop(leader.isPlayer ? FRAME_PLAYER : FRAME_OTHER);
    if (leader.isPlayer) {
        if (platform::Clip* portrait = card.part("captainPortraitMC"))
            portrait->gotoAndStop(leader.characterNum);
        if (platform::Clip* hint = card.part("tapToView")) hint->setVisible(game && game->playerTurn);
    }
    if (platform::Clip* box = card.part("powerScore")) box->setVisible(true);
    if (platform::Clip* wreath = card.part("laurelsPic")) wreath->setVisible(leader.laurels > 0);
    fillSpecialEvent(card);
}

void CaptainOverlay::dressWords(platform::Clip& card, const SailorObject& leader, int powerScore) {
    card.setText("characterLevel", UNumber::toString(leader.characterLevel));
    card.setText("captainNameText", leader.characterName);
    card.setText("powerScore.powerScoreText", UNumber::toString(powerScore));
    const bool laurels = leader.laurels > 0;
    card.setText("laurelsText", laurels ? "LAURELS" : "");
    card.setText("laurels", laurels ? UNumber::toString(leader.laurels) : "");
}

void CaptainOverlay::drawCardsAhead() {
    const GameDataObject* game = RunningGame::game();
    if (killed_ || !game || game->isColossusQuest) return;
    if (!picture) picture = std::make_shared<PanelPicture>(section, PICTURE);
    // The player's card shows his province under the sky of the moment: it
    // is drawn on his turn.
    for (const auto& leader : game->captainsArray) {
        if (!leader || leader->eliminated || leader->isPlayer) continue;
        // This clip carries art without words and is moved into the picture, so the worded card
        // below needs a second clip dressed from the start.
        auto card = platform::AssetLibrary::create(CLIP);
        dressCard(*card, *leader);
        picture->drawAhead(std::move(card));
        // The words as far as they are known now (the score as last reckoned).
        auto words = platform::AssetLibrary::create(CLIP);
        dressCard(*words, *leader);
        dressWords(*words, *leader, leader->powerScore);
        picture->drawWordsAhead(std::move(words));
    }
}

void CaptainOverlay::fillSpecialEvent(platform::Clip& card) {
    platform::Clip* box = card.part("specialEventPanelMini");
    if (!box) return;
    const GameDataObject* game = RunningGame::game();
    const auto event = game ? game->specialEventObject : nullptr;
    if (!event || event->eventNumber <= 0) {
        box->setVisible(false);
        return;
    }
    box->setVisible(true);
    box->setText("headingText", event->eventName);
    box->setText("mainText", event->eventEffect);
    // A non-null event implies a non-null game, so game needs no test of its own here.
    box->setText("turnsText", turnsLine(event->instantEvent, game->specialEventTurnsRemaining));
    // The lift is relative to the box's present place: a box at y 100 moves to 60.
    if (RunningGame::gameMode() == GameModes::CONQUER_THE_REALM) box->setY(box->y() - CONQUEST_EVENT_LIFT);
}

void CaptainOverlay::killMe() {
    if (killed_) return;
    // Set before anything is removed, because leaving the stage calls killMe again through the
    // listener.
    killed_ = true;
    // Holds a reference so that leaving the parent cannot destroy this object while the method is
    // still running.
    auto keep = weak_from_this().lock();
    platform::Tween::killTweensOf(this);
    removeEventListeners();
    removeChildren(0, -1, true);
    // The picture is let go before the section's textures are deleted.
    if (picture) picture->forget();
    picture = nullptr;
    selectedCaptainObject = nullptr;
    TexturePack::deleteTexturePack(section);
    removeFromParent(true);
}
