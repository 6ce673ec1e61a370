#pragma once
// A whole game from the title screen, played by clicks on the buttons'
// names with a seeded game, on the virtual clock in big steps. Every
// scenario also holds the game to one rule of its screens: a callback set
// while a screen was up never fires after that screen has closed.
#include "com/game/GlobalVars.h"
#include "com/game/menu/MainMenu.h"
#include "com/game/menu/PortalFixture.h"
#include "com/game/misc/MenuName.h"
#include "com/game/world/SoundRecorder.h"
#include "com/twsTools/animation/twsBtn.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class ScenarioFixture : public PortalFixture {
protected:
    std::unique_ptr<SoundsGuard> sounds;

    void SetUp() override {
        toTitle(); // the harness's fixed seed
        sounds = std::make_unique<SoundsGuard>();
        GlobalVars::turnSpeed = 1; // the settings' fast turns
        ASSERT_TRUE(runUntil([] {
            auto* title = dynamic_cast<MainMenu*>(GlobalVars::currentMenu.get());
            return title && title->buttonNewGame && title->buttonNewGame->alpha() >= MainMenu::PRESS_ALPHA;
        }));
    }
    void TearDown() override {
        if (h) {
            std::ostringstream late;
            for (const std::string& line : h->lateCallbacks())
                late << line << '\n';
            EXPECT_TRUE(h->lateCallbacks().empty()) << late.str();
        }
        PortalFixture::TearDown();
        sounds.reset();
    }

    // A button of that name is up: shown and, a drawn one, fully faded in.
    bool buttonUp(const std::string& name) {
        for (platform::DisplayObject* obj : h->findAll(name)) {
            if (!testsupport::GameHarness::isShown(obj)) continue;
            if (!dynamic_cast<twsBtn*>(obj) || obj->alpha() >= 1) return true;
        }
        return false;
    }
    // Waits for the button, lets its bounce settle and presses it.
    bool press(const std::string& name, double maxMs = 12000) {
        if (!runUntil([&] { return buttonUp(name); }, maxMs)) return false;
        h->advance(600);
        return h->clickButton(name);
    }
    // Presses each in turn.
    bool pressAll(std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (!press(name)) {
                ADD_FAILURE() << name << " never came up; up were: " << buttonsUp();
                return false;
            }
        return true;
    }
    // Presses the first of `names` that is up, if any.
    bool pressFirstUp(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            if (buttonUp(name)) return h->clickButton(name);
        return false;
    }
    // The names of every button up now, for a failure's message.
    std::string buttonsUp() {
        std::ostringstream out;
        collectButtons(&h->stage(), out);
        return out.str();
    }
    bool onMenu(const std::string& menu) const {
        return GlobalVars::currentMenuName == menu && GlobalVars::currentMenu &&
               GlobalVars::currentMenu->name() == menu && GlobalVars::currentMenu->onStage();
    }
    // Big steps of the clock until the condition holds.
    bool stepUntil(const std::function<bool()>& done, double maxMs, double stepMs = 250) {
        for (double t = 0; t <= maxMs; t += stepMs) {
            if (done()) return true;
            h->advance(stepMs);
        }
        return done();
    }

    // The map played from the player's seat: End Turn whenever it is offered,
    // and whatever the turns bring up answered by its first button (an
    // adventure's first choice, Done on a card, the automatic battle, the
    // leader's introduction).
    bool playTurnsUntil(const std::function<bool()>& done, double maxMs) {
        return stepUntil(
            [&] {
                if (done()) return true;
                pressFirstUp(TURN_ANSWERS);
                return false;
            },
            maxMs);
    }
    // Orders on a battle's command bar, the boldest first.
    bool fightUntil(const std::function<bool()>& done, double maxMs) {
        return stepUntil(
            [&] {
                if (done()) return true;
                pressFirstUp(BATTLE_ORDERS);
                return false;
            },
            maxMs, 100);
    }
    inline static const std::vector<std::string> TURN_ANSWERS = {
        "buttonEndTurn", "buttonOptionA", "buttonAutoBattle", "buttonDone",
        "buttonExit",    "buttonLeave",   "buttonReady"};
    inline static const std::vector<std::string> BATTLE_ORDERS = {
        "buttonToBattle", "buttonAttackFurious", "buttonAttackNormal", "buttonAggressiveStance",
        "buttonHeavy",    "buttonLight",         "buttonCavalry",      "buttonRanged"};

private:
    void collectButtons(platform::DisplayObject* obj, std::ostringstream& out) {
        if (dynamic_cast<twsBtn*>(obj) && testsupport::GameHarness::isShown(obj)) out << obj->name() << ' ';
        if (auto* s = dynamic_cast<platform::Sprite*>(obj))
            for (const auto& c : s->children())
                collectButtons(c.get(), out);
    }
};
