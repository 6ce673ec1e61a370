#pragma once

// Appear effects of the button class: the fifth argument of its constructor.
// Only BOUNCE_IN has an effect; every other value shows the button at once.
class ButtonTransitions {
public:
    static constexpr int NONE = 0;
    static constexpr int BOUNCE_IN = 1;
    static constexpr int FADE_IN = 2;
    static constexpr int ZOOM_FADE_IN = 3;
};
