#pragma once

// What a luck roll was asked for: the land battle that asked (its serial
// number, `LandBattle::battleSerial`) and why. A battle asks with
// `LandBattle::luckToken(purpose)`, passes the token to the world menu's
// `testYourLuck`, and the world menu hands the result on only to that same
// battle while it is undecided, by purpose: the gate roll to
// `unlockCastleGate`, the retreat roll to `attemptFleeingComplete`. Any
// other result (an old battle's, a decided one's) is dropped. A
// battle that is decided or torn down closes its open roll with
// `BaseMenu::closeLuckRollsOf(battleSerial)`.
struct LuckToken {
    enum class Purpose { None, Gate, Retreat };
    // 0: not asked by a battle (a roll of the events or the menus).
    int battle = 0;
    Purpose purpose = Purpose::None;

    bool operator==(const LuckToken&) const = default;
};
