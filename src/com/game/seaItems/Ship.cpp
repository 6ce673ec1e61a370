/*
 * Shows a leader's token on the map, with a pulsing glow while selected and battle stances in the
 * hero style. Building creates the glow filter but leaves it unattached; doSelected attaches it
 * and starts the pulse, which drives the filter through setGlowAlpha.
 */
#include "com/game/seaItems/Ship.h"

#include "com/game/GlobalVars.h"
#include "com/game/world/SeaObject.h"
#include "platform/display/filters/GlowFilter.h"

namespace {
constexpr std::uint32_t GLOW_COLOUR = 0xFFFFFF;
constexpr double GLOW_BLUR = 1;
constexpr double GLOW_SHOWN = 0.1; // filter strength per unit of glow alpha
constexpr int HERO_STYLE = 1;
constexpr int FRAME_RETREAT = 3, FRAME_ATTACK = 5, FRAME_DEFENCE = 6;
} // namespace

Ship::Ship(std::shared_ptr<SeaObject> record) : SeaItem(std::move(record)) {
    setName("Ship");
}

Ship::~Ship() {
    if (pulse_) pulse_->kill();
}

void Ship::doItemReady() {
    if (seaObject) setPos(seaObject->xpos, seaObject->ypos);
    createItem();
    glowFilter = std::make_shared<platform::GlowFilter>(GLOW_COLOUR, GLOW_HIGH * GLOW_SHOWN, GLOW_BLUR);
}

void Ship::setGlowAlpha(double value) {
    glowAlpha = value;
    if (glowFilter) glowFilter->setStrength(value * GLOW_SHOWN);
}

bool Ship::glowing() const {
    return glowFilter && filter() == glowFilter;
}

void Ship::doSelected(bool isSelected) {
    if (!glowFilter) return;
    // The old pulse goes first, or two tweens would write glowAlpha at once.
    if (pulse_) pulse_->kill();
    pulse_ = nullptr;
    if (!isSelected) {
        setFilter(nullptr);
        return;
    }
    setFilter(glowFilter);
    setGlowAlpha(GLOW_LOW);
    pulse_ = platform::Tween::value(
        &glowAlpha, PULSE_SECONDS, [this] { return glowAlpha; }, [this](double v) { setGlowAlpha(v); },
        GLOW_HIGH, "easeInOutSine");
    pulse_->yoyo(true).repeat(PULSE_REPEATS).repeatDelay(PULSE_SECONDS).owner(lifeToken());
}

// Other styles have a single frame, so a stance would replace the leader's icon.
void Ship::dobattleStancePlayer(bool atk) {
    if (GlobalVars::leaderIconType == HERO_STYLE) showFrame(atk ? FRAME_ATTACK : FRAME_DEFENCE);
}

void Ship::doRetreatStance() {
    if (GlobalVars::leaderIconType == HERO_STYLE) showFrame(FRAME_RETREAT);
}

void Ship::removeSpecialStuff() {
    if (pulse_) pulse_->kill();
    pulse_ = nullptr;
    setFilter(nullptr);
    // With the filter gone, a later doSelected returns at once and cannot start a pulse on a
    // destroyed token.
    glowFilter = nullptr;
}
