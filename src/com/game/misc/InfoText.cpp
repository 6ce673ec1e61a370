/*
 * Shows a text or a troop's figures on a panel that fades in while rising. The constructor picks
 * the clip frame, and the first adding to the stage makes drawPanel fill the clip and turn it into
 * an image; setTopAt can then move the finished panel. Every panel draws under one key in the
 * world menu's pool, so each remembers the pack it drew, and killMe frees that pack only if it is
 * still the current one.
 */
#include "com/game/misc/InfoText.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/WorldMenu.h"
#include "com/game/seaPhases/LandBattle.h"
#include "com/game/tomes/CharacterTypes.h"
#include "com/game/tomes/tomeOfCharacters.h"
#include "com/game/tomes/tomeOfKnowledge.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SailorObject.h"
#include "com/twsTools/animation/GameAssets.h"
#include "com/twsTools/textureAtlas/TexturePack.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Clip.h"
#include "platform/display/Image.h"
#include "platform/runtime/App.h"
#include "platform/tween/Tween.h"

#include <cctype>

namespace {
std::string upper(std::string s) {
    // Works byte by byte: in the default C locale only ASCII letters change, so the bytes of an
    // accented UTF-8 letter pass through whole.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
// A stat that the tome does not have is shown as 0.
std::string statText(int kind, const char* stat, int level) {
    return UNumber::toString(tomeOfCharacters::getTroopStats(kind, stat, level).value_or(0));
}
} // namespace

// The frame is worked out from infoString because text has already been moved from. Members are
// initialised in the order of their declaration, so infoString must be declared before infoFrame.
InfoText::InfoText(std::string text, int face, double xpos, double ypos, int troop)
    : infoString(std::move(text)), coconutFrame(face), infoFrame(frameFor(infoString, troop)), sNum(troop) {
    setName(NAME);
    setTouchable(false);
    setPosition(xpos, ypos);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!drawn_ && !killed_) drawPanel();
    });
}

InfoText::~InfoText() = default;

// Measures UTF-8 text in UTF-16 units: an accented letter of two bytes counts 1, an emoji of four
// bytes counts 2.
int InfoText::textLength(const std::string& text) {
    int units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue; // continuation byte
        units += (c >= 0xF0) ? 2 : 1;     // beyond the basic plane: a surrogate pair
    }
    return units;
}

int InfoText::frameFor(const std::string& text, int troopKind) {
    if (troopKind > 0) return TROOP_FRAME;
    const int n = textLength(text);
    // A text of 43 units gets frame 1, 44 to 98 get frame 2, and 99 or more get frame 3. A troop
    // kind above 0 has already won, whatever the text.
    if (n < 44) return 1;
    if (n <= 98) return 2;
    return 3;
}

std::string InfoText::pool() {
    return GlobalVars::worldMenu ? GlobalVars::worldMenu->section : std::string();
}

void InfoText::drawPanel() {
    // Set before anything else, because a troop panel adds itself to the stage further down, and
    // the event from that must not start a second drawing.
    drawn_ = true;
    infoClip = std::shared_ptr<platform::Clip>(platform::AssetLibrary::create(CLIP));
    auto world = GlobalVars::worldMenu;
    bool siege = world && world->landBattle && world->landBattle->isSiegeBattle;
    // In a siege a troop panel falls back to the plain frame 1, so it shows only its text and
    // skips the figures.
    if (infoFrame == TROOP_FRAME && siege) infoFrame = 1;
    infoClip->gotoAndStop(infoFrame);
    infoClip->setText("textString", infoString);
    if (infoFrame == TROOP_FRAME) {
        fillTroopStats(*infoClip);
        if (auto* stage = this->stage()) stage->addChild(shared_from_this());
    }
    // The previous picture under this key has to go before the new one is drawn; done afterwards,
    // this would free the new one.
    TexturePack::deleteTexturePack(pool(), SEQUENCE);
    infoTextImage = GameAssets::convertToImage(*infoClip, pool(), SEQUENCE, infoFrame, infoFrame);
    infoTextImage->setTouchable(false);
    drawnPack_ = TexturePack::getTexturePack(pool(), SEQUENCE);
    infoTextImage->setPivotX(PIVOT_FROM_LEFT);
    // The pivot at half height makes y the middle of the panel, which setTopAt relies on.
    infoTextImage->setPivotY(infoTextImage->localBounds().height / 2);
    addChild(infoTextImage);
    setAlpha(0);
    platform::Tween::to(*this, 0.5, {{"alpha", 1}, {"y", y() - RISE}}, "easeOutBack");
}

double InfoText::panelHeight() const {
    return infoTextImage ? infoTextImage->localBounds().height : 0;
}

void InfoText::setTopAt(double top) {
    if (!infoTextImage) return;
    // The opening tween may still be running towards the old y, and would fight the new one.
    platform::Tween::killTweensOf(this);
    // The tween takes RISE off again, so the panel rests with its upper edge at top: top 100 and
    // height 60 end at y 130.
    setY(top + panelHeight() / 2 + RISE);
    platform::Tween::to(*this, 0.5, {{"alpha", 1}, {"y", y() - RISE}}, "easeOutBack");
}

void InfoText::fillTroopStats(platform::Clip& clip) {
    auto game = GlobalVars::gameDataObject;
    auto leader = game ? game->playerCaptainObject : nullptr;
    // Without a captain the figures keep whatever text the clip came with.
    if (!leader) return;
    troopType = sNum;
    // The leader's figures come from his own record; the other kinds are looked up in the tome by
    // the level the leader holds for them.
    if (troopType == CharacterTypes::CAPTAIN) {
        sLev = leader->characterLevel;
        clip.setText("troopNameTF", upper(leader->characterName) + " [LEADER]");
        clip.setText("attackTF", UNumber::toString(leader->attack));
        clip.setText("damageTF", UNumber::toString(leader->damage));
        clip.setText("healthTF", UNumber::toString(leader->maxHealth));
        clip.setText("defenceTF", UNumber::toString(leader->defence));
        return;
    }
    switch (troopType) {
    case CharacterTypes::RANGED_TROOP:
        sLev = leader->rangedTroopsLevel;
        break;
    case CharacterTypes::LIGHT_TROOP:
        sLev = leader->lightTroopsLevel;
        break;
    case CharacterTypes::HEAVY_TROOP:
        sLev = leader->heavyTroopsLevel;
        break;
    case CharacterTypes::CAVALRY_TROOP:
        sLev = leader->cavalryTroopsLevel;
        break;
    case CharacterTypes::COLOSSUS_TROOP:
        sLev = leader->colossusTroopsLevel;
        break;
    default:
        sLev = 0;
        break;
    }
    // The rank lookup below needs both this name and the level chosen above.
    sType = CharacterTypes::getCharacterType(troopType);
    clip.setText("troopNameTF", upper(tomeOfKnowledge::getSoldierRanks(sType, leader->characterNum, sLev)) +
                                    " [" + upper(sType) + "]");
    clip.setText("attackTF", statText(troopType, "attack", sLev));
    clip.setText("damageTF", statText(troopType, "damage", sLev));
    clip.setText("healthTF", statText(troopType, "health", sLev));
    clip.setText("defenceTF", statText(troopType, "defence", sLev));
}

void InfoText::killMe() {
    if (killed_) return;
    killed_ = true;
    auto self = shared_from_this();
    platform::Tween::killTweensOf(this);
    // A newer panel may have drawn under the same key: its picture stays.
    auto pack = drawnPack_.lock();
    // The first test also covers a panel that was never drawn or whose pack is already gone: there
    // is nothing to free then.
    if (pack && pack == TexturePack::getTexturePack(pool(), SEQUENCE))
        TexturePack::deleteTexturePack(pool(), SEQUENCE);
    removeChildren(0, -1, true);
    removeFromParent(true);
}
