#pragma once
#include <array>
#include <vector>

class SaveGameObject;

// The eight realm cards of a conquest and the settings they step. Each card
// shows one frame of the realm card art; the frame always matches its
// setting's value, so a click moves field and frame together. A fresh set
// starts at the frames of the new-game defaults.
//
// Cards in order: 1 leaders (maxCaptains), 2 difficulty, 3 crusader level,
// 4 starting lands, 5 allies, 6 destroy all enemies, 7 game length,
// 8 experience growth.
class RealmCards {
public:
    static constexpr int CARDS = 8;
    // Allies need at least four leaders: card 1 below this frame means two or three.
    static constexpr int FEWEST_LEADERS_FRAME_FOR_ALLIES = 3;
    static constexpr int ALLIES_ON_FRAME = 19;
    static constexpr int ALLIES_OFF_FRAME = 20;

    RealmCards();

    // First frame, last frame and frame shown of each card, by card number (index 0 unused).
    std::array<int, CARDS + 1> settingBase{}, settingMax{}, settingCurrent{};

    // A click on card sNum (playerActioned) moves its setting and frame to
    // the next value; without one the card is only drawn as it stands (the
    // allies card still writes alliesOn from its frame). Then the allies
    // rule: allies on with fewer than four leaders steps the allies card
    // once more, which turns them off. Returns the cards to draw, in order.
    std::vector<int> changeSetting(int sNum, bool playerActioned, SaveGameObject& saved);

    // The days of a game length 0 to 3.
    static int daysOfGameLength(int gameLength);

private:
    void nextFrame(int sNum);
};
