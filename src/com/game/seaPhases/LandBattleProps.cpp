/*
 * Builds and redraws the standing pieces of a land battle: the two wizards, the castle with its
 * ladders and door, the catapults and the oil pots. addCastle turns the present wall strengths,
 * ladder rung and door lock into pictures, so it has to run again whenever those change. It also
 * sets castleStartX, from which the mounted catapults and the pots are placed, so the castle comes
 * before them. Newly added pieces land on top of the stage, and castleToBack then puts castle,
 * catapults and pots back in their fixed order.
 */
#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/panels/OverlayPanel.h"
#include "com/game/panels/ScrollBattle.h"
#include "com/game/seaItems/BoilingOil.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/tomes/tomeOfSpells.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

namespace {
constexpr double WIZARD_Y = 430;
constexpr double WIZARD_INSET = 330, WIZARD_INSET_AT_WALLS = 220;
constexpr double WIZARD_SCALE = 0.15;
// Tween times are in seconds, the sound timers below in milliseconds. With the delay counted in,
// the player's wizard is fully visible at 4 + 3 = 7 s and the computer's at 7.5 s.
constexpr double WIZARD_DELAY = 4, PLAYER_WIZARD_FADE = 3, COMPUTER_WIZARD_FADE = 3.5, WIZARD_FADE_OUT = 3;
constexpr double PLAYER_WIZARD_ECHO_MS = 3000, COMPUTER_WIZARD_SOUND_MS = 3500;
constexpr int WIZARD_ESSENCE = 3;
const char* const WIZARD_SOUND = "spellSound2";

constexpr double FIELD_CATAPULT_SCALE = 0.5, MOUNTED_CATAPULT_SCALE = 0.4;
constexpr double CATAPULT_FPS = 20;
constexpr int CATAPULT_DESTROYED_FRAME = 2;

platform::App& app() {
    return *platform::App::current();
}
void playSound(const std::string& key) {
    if (GlobalVars::gameSounds) GlobalVars::gameSounds->playSound(key);
}
// Accepts 1 to 4 and 7 to 10; 5 and 6 are refused. addCatapults uses the number directly as a crew
// frame, and anything refused here falls back to frame 1.
bool isLeaderNumber(int n) {
    return (n >= 1 && n <= 4) || (n >= 7 && n <= 10);
}
// The image of a library clip frame, held at its bottom centre.
std::shared_ptr<platform::Image> bottomCentred(std::shared_ptr<platform::Image> image) {
    const platform::Rect b = image->localBounds();
    image->setPivotX(b.width / 2);
    image->setPivotY(b.height);
    return image;
}
} // namespace

// Each side needs both its flag and a captain object. Besides the picture, a wizard sets his
// captain's currentEssence to WIZARD_ESSENCE, replacing whatever was there.
void LandBattle::addWizards() {
    GameDataObject& g = *GlobalVars::gameDataObject;
    const auto view = app().viewport();
    // A siege whose walls are already broken counts as an open field, so the wider inset applies
    // and the computer's wizard is shown.
    const bool atTheWalls = isSiegeBattle && !siegeBroken;
    const double inset = atTheWalls ? WIZARD_INSET_AT_WALLS : WIZARD_INSET;
    auto wizard = [&](SailorObject& leader, const std::string& sequence, double x) {
        leader.currentEssence = WIZARD_ESSENCE;
        auto clip = platform::AssetLibrary::create("WizardsMC");
        clip->gotoAndStop(leader.alignmentNum);
        clip->setScale(WIZARD_SCALE);
        auto image = bottomCentred(
            GameAssets::convertToImage(*clip, section, sequence, leader.alignmentNum, leader.alignmentNum));
        image->setPosition(x, WIZARD_Y);
        // Starts invisible so that the delayed tween can fade it in; hideWizards also relies on
        // this alpha to tell a shown wizard from an unseen one.
        image->setAlpha(0);
        return image;
    };
    if (g.playerWizardInBattle && g.myCaptainObject) {
        playerWizard = wizard(*g.myCaptainObject, "playerWizard", view.screenLeft() + inset);
        addChild(playerWizard);
        platform::Tween::to(*playerWizard, PLAYER_WIZARD_FADE, {{"alpha", 1}}, "easeOutSine")
            ->delay(WIZARD_DELAY);
        playWizardSounds();
        later(PLAYER_WIZARD_ECHO_MS, [this] { playWizardSounds(); });
    }
    if (g.computerWizardInBattle && g.computerCaptainObject) {
        computerWizard = wizard(*g.computerCaptainObject, "computerWizard", view.screenRight() - inset);
        // At the walls the castle hides him: he lends his power unseen.
        if (!atTheWalls) {
            addChild(computerWizard);
            platform::Tween::to(*computerWizard, COMPUTER_WIZARD_FADE, {{"alpha", 1}}, "easeOutSine")
                ->delay(WIZARD_DELAY);
        }
        // Outside the wall test on purpose of sound: even a wizard who is never put on the stage
        // is heard.
        later(COMPUTER_WIZARD_SOUND_MS, [this] { playWizardSounds(); });
    }
}

void LandBattle::playWizardSounds() {
    playSound(WIZARD_SOUND);
}

// Takes 1 for the player's wizard, 2 for the computer's and 3 for both. Any other number plays the
// sound but dismisses nobody.
void LandBattle::hideWizards(int whichWizard) {
    GameDataObject& g = *GlobalVars::gameDataObject;
    playWizardSounds();
    // The flag comes in by reference, so clearing it changes the shared game data and not a local
    // copy.
    auto dismiss = [&](bool& attends, const std::shared_ptr<platform::Image>& picture) {
        playWizardSounds();
        // Only a fully shown picture is faded. The computer's wizard at the walls has a picture
        // too, but it stays at alpha 0 and is passed over here.
        if (attends && picture && picture->alpha() == 1)
            platform::Tween::to(*picture, WIZARD_FADE_OUT, {{"alpha", 0}}, "easeOutSine");
        attends = false;
    };
    if (whichWizard == 1 || whichWizard == 3) dismiss(g.playerWizardInBattle, playerWizard);
    if (whichWizard == 2 || whichWizard == 3) dismiss(g.computerWizardInBattle, computerWizard);
}

// Despite its name, dmg is the strength that is left: the callers pass a wall's current strength
// and its maximum. Frame 1 means more than half is left, 2 means half or less, 3 means fallen. A
// percentage of 60 gives 1, and 50 gives 2.
int LandBattle::getDamageFrame(int dmg, int dmgMax) {
    if (dmg == 0) return 3;
    // A maximum of 0 counts as 0 percent, which avoids a division by zero and gives frame 3. The
    // cast drops fractions, so anything below 1 percent also shows as fallen.
    const int percent = dmgMax == 0 ? 0 : int(snippets::get_percentage(dmg, dmgMax));
    if (percent > 50) return 1;
    if (percent > 0) return 2;
    return 3;
}

// Frames 1 to 3 are the castle on the right, 4 to 6 the player's own on the left. A neutral
// defender gives 2, or 2 + 3 = 5 when the player is besieged. Without a defender, or with another
// alignment, the base is 1.
int LandBattle::castlePictureNumber() const {
    const SailorObject* owner = defender();
    const std::string alignment = owner ? owner->alignment : "good";
    const int base = alignment == "evil" ? 3 : alignment == "neutral" ? 2 : 1;
    return playerBesieged ? base + 3 : base;
}

void LandBattle::addCastle() {
    TexturePack::deleteTexturePack(CASTLE_POOL);
    if (castle) castle->removeFromParent(true);
    if (castleBack) castleBack->removeFromParent(true);
    castle = castleBack = nullptr;

    const SailorObject* owner = defender();
    // Remembers whose castle this is; updateCastleSiegeBars compares it with the player's captain
    // to choose the scroll. With no defender it is -1.
    fortWalls = owner ? owner->characterNum : -1;
    const int picture = castlePictureNumber();
    // Both sides' catapult damage is worked out afresh at each redraw, so a change in troop level
    // or spells counts from the next addCastle. A side without a captain gets the fixed outside
    // damage.
    auto siegeDamage = [](const SailorObject* leader) {
        if (!leader) return OUTSIDE_SIEGE_CATAPULT_DAMAGE;
        return tomeOfKnowledge::baseCatapultDamage +
               tomeOfKnowledge::upgradeCatapultDamage * leader->catapultTroopsLevel +
               10 * leader->checkSpells(tomeOfSpells::SIEGE_MASTERY);
    };
    GameDataObject& g = *GlobalVars::gameDataObject;
    heroCatapultDamage = siegeDamage(g.myCaptainObject.get());
    enemyCatapultDamage = siegeDamage(g.computerCaptainObject.get());

    auto front = platform::AssetLibrary::create("SiegeCastleMC");
    auto back = platform::AssetLibrary::create("SiegeCastleBackMC");
    front->gotoAndStop(picture);
    back->gotoAndStop(picture);
    platform::Clip* frontLadder = front->part("siegeLadder");
    platform::Clip* backLadder = back->part("siegeLadder");
    // Both ladders start hidden, so at ladderPhase 0 none is seen and at most one is turned on
    // below.
    if (frontLadder) frontLadder->setVisible(false);
    if (backLadder) backLadder->setVisible(false);
    if (ladderPhase > 0) {
        // This changes the battle's state, not just the picture: with the middle wall down the
        // climb is set back to rung 1, and the next doRunToWall counts on from there.
        if (middleWallStrength == 0) ladderPhase = 1;
        // The phase picks the ladder as well as its frame: 1 and 2 use the one behind the castle,
        // higher phases the one in front.
        platform::Clip* ladder = ladderPhase <= 2 ? backLadder : frontLadder;
        if (ladder) {
            ladder->setVisible(true);
            ladder->gotoAndStop(ladderPhase);
        }
    }
    const bool wallDown = middleWallStrength == 0;
    // The door is drawn only while it is locked and the wall around it stands. unlockCastleGate
    // clears the lock before it calls addCastle, and that is what makes the door vanish.
    if (platform::Clip* door = front->part("castleDoor")) door->setVisible(!wallDown && castleDoorLocked);
    if (wallDown) {
        if (boilingOil1) boilingOil1->setVisible(false);
        if (boilingOil2) boilingOil2->setVisible(false);
    }
    // The slots are still empty until addCatapults has filled them, hence the null tests here and
    // below.
    for (auto* mounted : {&catapultLeft, &catapultMiddle, &catapultRight})
        if (*mounted) (*mounted)->setVisible(false);
    if (catapultMiddle) catapultMiddle->setVisible(middleWallStrength > 0);
    if (catapultLeft) catapultLeft->setVisible(leftWallStrength > 0);
    if (catapultRight) catapultRight->setVisible(rightWallStrength > 0);

    if (platform::Clip* t = back->part("tower1"))
        t->gotoAndStop(getDamageFrame(leftWallStrength, leftWallStrengthMax));
    if (platform::Clip* t = front->part("tower2"))
        t->gotoAndStop(getDamageFrame(rightWallStrength, rightWallStrengthMax));
    // One frame number serves the front wall and its crest, so the crest disappears exactly when
    // the wall is drawn as fallen.
    const int wallPicture = getDamageFrame(middleWallStrength, middleWallStrengthMax);
    if (platform::Clip* w = front->part("front_wall")) w->gotoAndStop(wallPicture);
    if (platform::Clip* crest = front->part("crest")) {
        crest->setVisible(wallPicture < 3);
        if (owner) tomeOfCharacters::setupCrest(*crest, *owner);
    }

    // The clips are local and gone after this method, so every part must be set before the
    // conversion. A later change of wall or door needs a new addCastle to be seen.
    castleBack = GameAssets::convertToImage(*back, CASTLE_POOL, "castleBack", picture, picture);
    castle = GameAssets::convertToImage(*front, CASTLE_POOL, "castle", picture, picture);
    const auto view = app().viewport();
    const double castleX = playerBesieged ? view.screenLeft() - 10 : view.screenRight() - 425;
    castleStartX = castleStartXFor();
    for (auto& image : {castleBack, castle}) {
        image->setPivotX(0);
        image->setPivotY(0);
        image->setPosition(castleX, castleY);
        image->setTouchable(false);
        addChild(image);
    }
    castleToBack();
}

// The reference point for all that is placed on the castle. On the right it matches the picture's
// left edge; on the left it lies 630 beyond that edge. With screenLeft 0 the picture stands at -10
// and this returns 620, which is why the besieged offsets are negative.
int LandBattle::castleStartXFor() const {
    const auto view = app().viewport();
    return int(playerBesieged ? view.screenLeft() + 620 : view.screenRight() - 425);
}

void LandBattle::castleToBack() {
    // Reordered in place: taken off the stage, the pots would tear themselves down.
    if (castleBack && castleBack->parent() == this)
        setChildIndex(castleBack.get(), std::min(2, numChildren() - 1));
    // Each call puts its item above the one before, so the order of the calls is the stacking
    // order: castle lowest, second pot highest. Items that are not children of this battle are
    // left alone.
    auto toTop = [this](const std::shared_ptr<platform::DisplayObject>& item) {
        if (item && item->parent() == this) setChildIndex(item.get(), numChildren() - 1);
    };
    toTop(castle);
    toTop(catapultLeft);
    toTop(catapultMiddle);
    toTop(catapultRight);
    toTop(boilingOil1);
    toTop(boilingOil2);
}

// Runs once per battle, guarded by boilingOilAdded, and needs castleStartX to be set. With
// castleStartX at 620 the player's pots stand at x 280 and 312.
void LandBattle::addBoilingOil() {
    if (boilingOilAdded) return;
    const double x = castleStartX;
    if (playerBesieged) {
        boilingOil1 = std::make_shared<BoilingOil>(x - 340, castleY + 136, 1, true);
        boilingOil2 = std::make_shared<BoilingOil>(x - 308, castleY + 63, 0.75, true);
    } else {
        boilingOil1 = std::make_shared<BoilingOil>(x + 166, castleY + 136, 1, false);
        boilingOil2 = std::make_shared<BoilingOil>(x + 124, castleY + 72, 0.75, false);
    }
    addChild(boilingOil1);
    addChild(boilingOil2);
    if (middleWallStrength == 0) {
        boilingOil1->setVisible(false);
        boilingOil2->setVisible(false);
    }
    boilingOilAdded = true;
}

// The attacker's level sets the boulder of the field catapults, the defender's that of the mounted
// ones; without a captain the boulder stays on frame 1.
void LandBattle::addCatapults() {
    SailorObject* att = attacker();
    SailorObject* def = defender();
    auto field = platform::AssetLibrary::create("CatapultMC");
    if (platform::Clip* boulder = field->part("spoon.boulder"))
        boulder->gotoAndStop(att ? att->catapultTroopsLevel : 1);
    if (platform::Clip* crew = field->part("lightTroop"))
        crew->gotoAndStop(att && isLeaderNumber(att->characterNum) ? att->characterNum : 1);
    // The height first: a clip read as mirrored would take a later height upside down.
    field->setScaleY(FIELD_CATAPULT_SCALE);
    // Field and mounted catapults get opposite signs, so the two sides face each other whichever
    // side the castle is on.
    field->setScaleX(playerBesieged ? -FIELD_CATAPULT_SCALE : FIELD_CATAPULT_SCALE);
    const double rowY[] = {10, 100, 200};
    // Every field catapult starts stopped and hidden; only its row differs.
    auto fieldCatapult = [&](int row) {
        auto clip = GameAssets::convertToMovieClip(*field, section, "catapult", 1, 0);
        clip->setFps(CATAPULT_FPS);
        clip->stop();
        addToFrameClock(clip);
        clip->setPosition(GlobalVars::stageWC + (playerBesieged ? 160 : -280),
                          GlobalVars::stageHC + rowY[row]);
        clip->setVisible(false);
        addChild(clip);
        return clip;
    };
    catapultLand1 = fieldCatapult(0);
    // The first catapult is made whatever the limit. The second needs a limit of at least 2, the
    // third at least 3, and a slot not reached is left as it was.
    if (maxLandCatapults > 1) catapultLand2 = fieldCatapult(1);
    if (maxLandCatapults > 2) catapultLand3 = fieldCatapult(2);

    auto mountedClip = platform::AssetLibrary::create("CatapultMountedMC");
    if (platform::Clip* boulder = mountedClip->part("boulder"))
        boulder->gotoAndStop(def ? def->catapultTroopsLevel : 1);
    mountedClip->setScaleY(MOUNTED_CATAPULT_SCALE);
    mountedClip->setScaleX(playerBesieged ? MOUNTED_CATAPULT_SCALE : -MOUNTED_CATAPULT_SCALE);
    struct Place {
        std::shared_ptr<platform::MovieClip>* slot;
        double x, besiegedX, y, besiegedY;
    };
    // Offsets from castleStartX and castleY. The left catapult of a besieged player with
    // castleStartX 620 stands at x 620 - 317 = 303 and y castleY + 41.
    const Place places[] = {{&catapultLeft, 132, -317, 26, 41},
                            {&catapultMiddle, 176, -361, 135, 155},
                            {&catapultRight, 260, -435, 223, 243}};
    for (const Place& p : places) {
        auto clip = GameAssets::convertToMovieClip(*mountedClip, section, "catapultMounted", 1, 0);
        clip->setFps(CATAPULT_FPS);
        clip->stop();
        addToFrameClock(clip);
        const platform::Rect b = clip->localBounds();
        clip->setPivotX(b.width / 2);
        clip->setPivotY(b.height);
        clip->setPosition(castleStartX + (playerBesieged ? p.besiegedX : p.x),
                          castleY + (playerBesieged ? p.besiegedY : p.y));
        addChild(clip);
        *p.slot = clip;
    }
    // Each castle catapult shows while its wall section stands.
    catapultLeft->setVisible(leftWallStrength > 0);
    catapultMiddle->setVisible(middleWallStrength > 0);
    catapultRight->setVisible(rightWallStrength > 0);

    setCatapultsToStartingStrength();
    // The scrolls count the catapults now standing.
    if (OverlayPanel* panels = GlobalVars::worldMenu ? GlobalVars::worldMenu->overlayPanel.get() : nullptr)
        for (auto* scroll : {panels->heroScrollBattle.get(), panels->enemyScrollBattle.get()})
            if (scroll) scroll->updateBattleCount();
    if (!boilingOilAdded) addBoilingOil();
    // The new clips were added on top of the stage; this lifts castle, mounted catapults and pots
    // above the field catapults.
    castleToBack();
}
