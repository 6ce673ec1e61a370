#pragma once
#include <functional>
#include <string>

class SailorObject;

// The rules of single combat as plain functions of the fight's numbers:
// the computer's choices, the strokes that land, the floor's edges, the
// vault's fall test and the heal. The fighters call them with their draws.
struct DuelRules {
    // The floor's edges lie at -EDGE and +EDGE; the left one moves out by
    // ARENA_SHIFT while the player's leader visits the arena.
    static constexpr int EDGE = 950, ARENA_SHIFT = 100;
    // Half the gap between the two fighters as they stand.
    static constexpr int COMBAT_DISTANCE = 110;
    // A vault that would land past this is a fall.
    static constexpr int VAULT_LIMIT = 1100;
    // The computer vaults away from an edge closer than this at its back.
    static constexpr int BACK_EDGE_MARGIN = 100;
    static constexpr int DUEL_HEALTH = 10;
    static constexpr double STRIKE_OVER_VAULT = 0.75;

    enum class Choice { Strike, Heal, Vault };

    // The computer's move for its draw d (1 to 10). `strikeRatherThanVault`
    // is asked only when the draw leaves that to chance.
    static Choice computerChoice(int d, bool nearBackEdge, int duelHealth, int maxDuelHealth, int heals,
                                 const std::function<bool()>& strikeRatherThanVault);

    // The computer's stroke by style for its draw e (1 to 10); `evenChance`
    // is asked only on a 9 or 10.
    static std::string computerStroke(int aiType, int e, const std::function<bool()>& evenChance);

    // A computer's stroke lands on the other guard: a cut under a high guard, a slash over a low one.
    static bool computerStrokeLands(const std::string& stroke, const std::string& guard);

    static bool beyondEdge(double x, int edgeL, int edgeR) { return x > edgeR || x < -edgeL; }
    // Beyond the edge behind a fighter facing that way.
    static bool beyondBackEdge(double x, bool facingRight, int edgeL, int edgeR) {
        return facingRight ? x < -edgeL : x > edgeR;
    }
    static bool nearBackEdge(double x, bool facingRight, int edgeL, int edgeR) {
        return facingRight ? x < -(edgeL - BACK_EDGE_MARGIN) : x > edgeR - BACK_EDGE_MARGIN;
    }
    // A leap of twice the combat distance from x, to the right or the left.
    static bool vaultFails(double x, bool toRight) {
        const double leap = 2 * COMBAT_DISTANCE;
        return toRight ? x + leap > VAULT_LIMIT : x - leap < -VAULT_LIMIT;
    }
    // A heal works on a draw (1 to 100) strictly below its chance.
    static bool healWorks(int draw, int chance) { return draw < chance; }
    static int healed(int health, int amount, int maxHealth) {
        return health + amount > maxHealth ? maxHealth : health + amount;
    }

    // The pose numbers of a record, kept while a duel lends it the duel set.
    struct PoseSet {
        int standing = 0, walk1 = 0, walk2 = 0, attack1 = 0, attack2 = 0, defend = 0, falling = 0, dead = 0,
            dead2 = 0, special = 0, hurting = 0, final = 0;
        int duel[18] = {};
        static PoseSet of(const SailorObject& record);
        void restore(SailorObject& record) const;
    };
};
