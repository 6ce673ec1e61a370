#pragma once
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

// The cover shown while one phase or menu is torn down and the next is built.
// This is the part long builds rely on: its two-wheeled emblem, which turns a
// little with every unit of work done. Its pictures grow from here.
class LoadingScreen : public platform::Sprite {
public:
    explicit LoadingScreen(std::string loadPhase = "");

    std::shared_ptr<platform::Sprite> loadingWheel;  // the outer wheel
    std::shared_ptr<platform::Sprite> loadingWheel2; // the inner wheel

    // One progress tick: the wheels turn 2 degrees each, in opposite senses.
    virtual void updateLoadingBar();
};
