/*
 * Decides the computer's moves in a duel from draws its caller makes, and saves and restores a
 * record's pose numbers. The choices keep no state, and further chance comes in through callbacks
 * that run just when a draw calls for them. PoseSet::of must be taken before the record's poses
 * are changed, since restore writes back exactly what it read.
 */
#include "com/game/world/DuelRules.h"

#include <array>

#include "com/game/world/SailorObject.h"

namespace {
constexpr int LAST_VAULT_DRAW = 6; // draws 1 to 6 think of the edge, 7 to 10 of the wounds
constexpr int SLASHER_SLASHES = 8, CUTTER_SLASHES = 3, CUTTER_CUTS = 8;

// The position in this list is the slot in PoseSet::duel. of and restore both walk it, so a new
// pose needs a line here and a larger size both here and in that array.
std::array<int SailorObject::*, 18> duelFields() {
    return {&SailorObject::ANIMFRAME_DUEL_STANCE_1,     &SailorObject::ANIMFRAME_DUEL_STANCE_2,
            &SailorObject::ANIMFRAME_DUEL_SLASH,        &SailorObject::ANIMFRAME_DUEL_SLASH_2,
            &SailorObject::ANIMFRAME_DUEL_CUT,          &SailorObject::ANIMFRAME_DUEL_CUT_2,
            &SailorObject::ANIMFRAME_DUEL_VAULT_CROUCH, &SailorObject::ANIMFRAME_DUEL_VAULT_JUMP,
            &SailorObject::ANIMFRAME_DUEL_BANDAGE,      &SailorObject::ANIMFRAME_DUEL_PARRY_UP,
            &SailorObject::ANIMFRAME_DUEL_PARRY_DOWN,   &SailorObject::ANIMFRAME_DUEL_HURT_UP,
            &SailorObject::ANIMFRAME_DUEL_HURT_DOWN,    &SailorObject::ANIMFRAME_DUEL_LOOK_UP,
            &SailorObject::ANIMFRAME_DUEL_FALL,         &SailorObject::ANIMFRAME_DUEL_DYING,
            &SailorObject::ANIMFRAME_DUEL_VICTORY,      &SailorObject::ANIMFRAME_DUEL_DEAD};
}
} // namespace

DuelRules::Choice DuelRules::computerChoice(int d, bool nearBackEdge, int duelHealth, int maxDuelHealth,
                                            int heals, const std::function<bool()>& strikeRatherThanVault) {
    if (d <= LAST_VAULT_DRAW) return nearBackEdge ? Choice::Vault : Choice::Strike;
    // Doubling avoids a rounded half: 4 of 10 is low enough to heal, 5 of 10 is not.
    if (duelHealth * 2 < maxDuelHealth && heals > 0) return Choice::Heal;
    return strikeRatherThanVault() ? Choice::Strike : Choice::Vault;
}

std::string DuelRules::computerStroke(int aiType, int e, const std::function<bool()>& evenChance) {
    // Draws of 9 and 10 ignore the style. Below them style 2 slashes on 1 to 3 and cuts on 4 to 8,
    // while any other style slashes on all eight.
    if (e > CUTTER_CUTS) return evenChance() ? "slash" : "cut";
    if (aiType == 2) return e <= CUTTER_SLASHES ? "slash" : "cut";
    return e <= SLASHER_SLASHES ? "slash" : "cut";
}

bool DuelRules::computerStrokeLands(const std::string& stroke, const std::string& guard) {
    // Any other pairing, including a guard that is neither of these two, stops the stroke.
    return (stroke == "cut" && guard == "parryUp") || (stroke == "slash" && guard == "parryDown");
}

DuelRules::PoseSet DuelRules::PoseSet::of(const SailorObject& r) {
    PoseSet p;
    p.standing = r.ANIMFRAME_STANDING;
    p.walk1 = r.ANIMFRAME_WALK_1;
    p.walk2 = r.ANIMFRAME_WALK_2;
    p.attack1 = r.ANIMFRAME_ATTACK_1;
    p.attack2 = r.ANIMFRAME_ATTACK_2;
    p.defend = r.ANIMFRAME_DEFEND;
    p.falling = r.ANIMFRAME_FALLING;
    p.dead = r.ANIMFRAME_DEAD;
    p.dead2 = r.ANIMFRAME_DEAD2;
    p.special = r.ANIMFRAME_SPECIAL;
    p.hurting = r.ANIMFRAME_HURTING;
    p.final = r.ANIMFRAME_FINAL;
    const auto fields = duelFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        p.duel[i] = r.*fields[i];
    return p;
}

void DuelRules::PoseSet::restore(SailorObject& r) const {
    r.ANIMFRAME_STANDING = standing;
    r.ANIMFRAME_WALK_1 = walk1;
    r.ANIMFRAME_WALK_2 = walk2;
    r.ANIMFRAME_ATTACK_1 = attack1;
    r.ANIMFRAME_ATTACK_2 = attack2;
    r.ANIMFRAME_DEFEND = defend;
    r.ANIMFRAME_FALLING = falling;
    r.ANIMFRAME_DEAD = dead;
    r.ANIMFRAME_DEAD2 = dead2;
    r.ANIMFRAME_SPECIAL = special;
    r.ANIMFRAME_HURTING = hurting;
    r.ANIMFRAME_FINAL = final;
    const auto fields = duelFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        r.*fields[i] = duel[i];
}
