// The castle's wear: the three wall sections losing strength to stones, the
// ram, the colossus and powers, the smoke and the rebuilt picture, and the
// gold a fallen tower pays with its chest.
#include <algorithm>

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/misc/BoulderTarget.h"
#include "com/game/misc/CatapultTargets.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/animation/particles/FXParticleLayer.h"
#include "com/twsTools/animation/particles/PEXParticles.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/SoundManager.h"
#include "com/twsTools/utils/snippets.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace {
constexpr int SECTION_DRAWS = 100;
constexpr double TOWER_FALLS_MS = 1200;
constexpr double WOOD_CHANCE = 0.75, WOOD_VOLUME = 0.5;
constexpr int SMOKE_FRAME = 13, EXPLOSION_FRAME = 2;
constexpr double SMOKE_SECONDS = 4, EXPLOSION_SECONDS = 1;
// Smoke rises from the struck section; the defending player's castle stands mirrored.
constexpr double MIRROR_SMOKE_X = 250;
constexpr int CHEST_OFFSET = 60, MOST_TOWER_GOLD = 500;
constexpr int CHEST_LOSS_FRAME = 1, CHEST_GAIN_FRAME = 2;
constexpr double CHEST_IN_SECONDS = 0.5, CHEST_START_SCALE = 0.25, CHEST_STAYS_SECONDS = 3,
                 CHEST_OUT_SECONDS = 0.5;
const char* const CHEST_CLIP = "GoldChestSiegeMC";
const char* const CHEST_TEXT = "goldText";
const char* const CHEST_SEQUENCE = "goldChest";

void play(const std::string& key, double volume = 1) {
    if (SoundManager* s = GlobalVars::gameSounds.get()) s->playSound(key, volume);
}
} // namespace

// Picks among the sections that still have strength, each equally likely however strong it is,
// because a draw that hits a fallen section is thrown away and drawn again. With left 0, middle 40
// and right 10, left is never returned. The draws are capped so that three fallen sections cannot
// loop forever; that case answers the middle.
std::string LandBattle::standingSection(int left, int middle, int right, RandomSource& rules) {
    for (int draw = 0; draw < SECTION_DRAWS; ++draw) {
        switch (snippets::randomBetween(1, 3, rules)) {
        case 1:
            if (left > 0) return CatapultTargets::LEFT;
            break;
        case 2:
            if (middle > 0) return CatapultTargets::MIDDLE;
            break;
        default:
            if (right > 0) return CatapultTargets::RIGHT;
            break;
        }
    }
    return CatapultTargets::MIDDLE;
}

// At level 10 the first part gives 100 to 200 and the second 1 to 49, so 101 to 249 gold. The cap
// can first matter at level 23, where the top would be 460 + 49 = 509.
int LandBattle::towerGold(int computerLevel, RandomSource& rules) {
    const int gold = snippets::randomBetween(2 * computerLevel, 4 * computerLevel, rules) * 5 +
                     snippets::randomBetween(1, 49, rules);
    return std::min(gold, MOST_TOWER_GOLD);
}

void LandBattle::boulderDamageWall(int damageAmt, const std::string& cTarget) {
    // The target is remembered between calls: an empty name or the plain wall target strikes the
    // section already stored in catapultTarget, and a named section replaces it for later blows.
    if (!cTarget.empty() && cTarget != BoulderTarget::WALL) catapultTarget = cTarget;
    // These are the middle section's smoke offsets, and they also stand when the target matches no
    // section.
    double smokeX = 280, smokeY = 350;
    auto strike = [&](int& strength, int most, bool* towerStanding, const std::string& section, int towerX,
                      int towerY) {
        playStoneCrushSound();
        // Keeps the strength within 0 and the section's maximum: 30 struck by 50 becomes 0, not
        // -20, which is what lets the test below compare with exactly 0.
        strength = std::clamp(strength - damageAmt, 0, most);
        if (towerStanding && strength == 0 && *towerStanding) {
            // A tower falls once, and pays once.
            *towerStanding = false;
            later(TOWER_FALLS_MS,
                  [this, section, towerX, towerY] { towerWasDestroyed(section, towerX, towerY); });
        }
    };
    if (catapultTarget == CatapultTargets::LEFT) {
        strike(leftWallStrength, leftWallStrengthMax, &leftTowerStanding, CatapultTargets::LEFT, 90, 100);
        smokeX = 90;
        smokeY = 100;
    } else if (catapultTarget == CatapultTargets::RIGHT) {
        strike(rightWallStrength, rightWallStrengthMax, &rightTowerStanding, CatapultTargets::RIGHT, 170,
               280);
        smokeX = 170;
        smokeY = 280;
    } else if (catapultTarget == CatapultTargets::MIDDLE) {
        // The middle has no tower flag, so it can be worn down to 0 without a fall or any gold.
        strike(middleWallStrength, middleWallStrengthMax, nullptr, CatapultTargets::MIDDLE, 0, 0);
    }
    updateCastleSiegeBars();
    if (GlobalVars::fxParticleLayer) {
        // For the left section the smoke stands at castleStartX + 90, or at castleStartX - 340
        // when the player is besieged.
        const double x = playerBesieged ? castleStartX - (smokeX + MIRROR_SMOKE_X) : castleStartX + smokeX;
        GlobalVars::fxParticleLayer->addParticle(SMOKE_FRAME, x, castleTop() + smokeY,
                                                 PEXParticles::CAMPFIRE_SMOKE, SMOKE_SECONDS);
    }
    addCastle();
}

void LandBattle::playStoneCrushSound() {
    RandomSource& looks = RandomStreams::cosmetic();
    if (snippets::coinFlip(WOOD_CHANCE, looks))
        play("WoodDestruction0" + std::to_string(snippets::randomBetween(1, 6, looks)), WOOD_VOLUME);
    else
        play("StoneCrush");
}

// Runs after the fall delay with the section's unmirrored offsets, and does the payment, the
// explosion and the chest together.
void LandBattle::towerWasDestroyed(const std::string& ct, int xpd, int ypd) {
    int offset = CHEST_OFFSET;
    // The mirrored castle needs its own chest points. For the left tower, 90 and 100 become -280
    // and 90, and the offset of -60 puts the chest at castleStartX - 340, the same x as that
    // section's smoke.
    if (playerBesieged) {
        offset = -CHEST_OFFSET;
        if (ct == CatapultTargets::RIGHT) {
            xpd = -xpd - 195;
            ypd += 90;
        } else if (ct == CatapultTargets::LEFT) {
            xpd = -xpd - 190;
            ypd -= 10;
        }
    }
    const double x = castleStartX + xpd + offset;
    const double y = castleTop() + ypd + offset;
    play("goldcoins");

    GameDataObject* g = GlobalVars::gameDataObject.get();
    SailorObject* player = g ? g->myCaptainObject.get() : nullptr;
    SailorObject* computer = g ? g->computerCaptainObject.get() : nullptr;
    // Without a computer captain the level counts as 1, giving 11 to 69 gold. One amount is drawn
    // for both captains and for the chest's text, so the three agree.
    const int gold = towerGold(computer ? computer->characterLevel : 1, RandomStreams::game());
    // The castle's owner pays the besiegers.
    const bool playerGains = !playerBesieged;
    if (player) player->changeGold(playerGains ? gold : -gold, false);
    if (computer) computer->changeGold(playerGains ? -gold : gold, false);

    if (GlobalVars::fxParticleLayer)
        GlobalVars::fxParticleLayer->addParticle(EXPLOSION_FRAME, x, y, PEXParticles::BIG_EXPLOSION,
                                                 EXPLOSION_SECONDS);

    auto clip = platform::AssetLibrary::create(CHEST_CLIP);
    clip->gotoAndStop(playerGains ? CHEST_GAIN_FRAME : CHEST_LOSS_FRAME);
    clip->setText(CHEST_TEXT, (playerGains ? "+" : "-") + std::to_string(gold));
    // Each chest is drawn afresh with its own amount.
    const std::string sequence = CHEST_SEQUENCE + std::to_string(++chestsShown);
    auto chest = GameAssets::convertToImage(*clip, section, sequence);
    // The art is drawn about its registration point: the chest is centred on the point.
    chest->setName(sequence);
    chest->setPosition(x, y);
    chest->setTouchable(false);
    addChild(chest);
    goldChests.push_back(chest);
    // The tween runs from these values to the ones the image has now, so the chest must already be
    // placed at its full size and alpha.
    platform::Tween::from(*chest, CHEST_IN_SECONDS,
                          {{"alpha", 0}, {"scaleX", CHEST_START_SCALE}, {"scaleY", CHEST_START_SCALE}},
                          "easeOutBack")
        ->owner(battleLife_.token());
    // Counted from the start of the fade-in: 0.5 seconds coming in plus 3 staying makes 3500 ms.
    // The captured pointer keeps the image alive until then.
    later(CHEST_IN_SECONDS * 1000 + CHEST_STAYS_SECONDS * 1000, [this, chest] { hideChest(chest); });
}

void LandBattle::hideChest(const std::shared_ptr<platform::Image>& chest) {
    if (!chest) return;
    platform::Tween::to(*chest, CHEST_OUT_SECONDS, {{"alpha", 0}}, "easeOutSine")
        ->owner(battleLife_.token())
        .onComplete([this, chest] { killChest(chest); });
}

// The name is read before the image is removed, and the texture goes last, once the image that
// draws it has left the stage.
void LandBattle::killChest(const std::shared_ptr<platform::Image>& chest) {
    if (!chest) return;
    std::erase(goldChests, chest);
    const std::string sequence = chest->name();
    chest->removeFromParent(true);
    TexturePack::deleteTexturePack(section, sequence);
}
