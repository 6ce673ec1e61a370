#pragma once

// The map's command bar, leader display and cards on a running game at the
// player's turn: the player's leader 1 and the computer's leader 2, each on
// his home, the panel host's map panels built on the stage.

#include <algorithm>
#include <string>
#include <vector>

#include "com/game/misc/GameProfile.h"
#include "com/game/panels/CaptainOverlay.h"
#include "com/game/panels/LeadersOverlay.h"
#include "com/game/panels/OverworldButtonsPanel.h"
#include "com/game/panels/ProvincesOverlay.h"
#include "com/game/world/PlayFixture.h"
#include "com/twsTools/animation/twsBtn.h"

class MapDisplaysFixture : public playtest::PlayFixture {
protected:
    std::shared_ptr<SailorObject> player, enemy;

    void SetUp() override { setUpWith(GameModes::CONQUER_THE_REALM); }

    void setUpWith(int mode, const std::string& profile = GameProfile::DESKTOP) {
        PlayFixture::SetUp();
        GlobalVars::gameProfile = profile;
        GlobalVars::isMobile = profile != GameProfile::DESKTOP;
        saved->gameMode = mode;
        player = addLeader(1);
        enemy = addLeader(2);
        panels->setupPanels(); // again, for the profile
        harness.stage().addChild(panels);
        panels->setPosition(512, 384);
        startPlayersTurn();
    }

    void startPlayersTurn() {
        game->roundReady = true;
        game->currentRound = game->currentCaptain = 0;
        game->currentCaptainObject = player;
        game->playerTurn = true;
        game->playerActed = false;
        game->cpuThinking = false;
        game->lastProvinceObj = player->currentIsland;
        bar().provinceOrder = -1;
    }

    OverworldButtonsPanel& bar() { return *panels->overworldButtonsPanel; }
    LeadersOverlay& display() { return *panels->leadersOverlay; }

    std::shared_ptr<SeaObject> home() { return player->currentIsland; }
    int neighbour(std::size_t i = 0) { return home()->neighboursArray.at(i); }
    // A province two steps from home: no neighbour of it, nor home itself.
    int twoStepsAway() {
        const auto& near = home()->neighboursArray;
        for (int n : near)
            for (int far : province(n)->neighboursArray)
                if (far != home()->idNum && std::find(near.begin(), near.end(), far) == near.end())
                    return far;
        return 0;
    }
    // A fresh selection, as the engine's at a turn's start, which clears the
    // map's bar flag first: a tap on a selection whose bar is up only raises it.
    void select(int id) {
        map->buttonsShowing = false;
        map->island(id)->itemSelected(true);
    }

    std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        for (const auto& b : bar().shownButtons())
            names.push_back(b->name());
        return names;
    }
    bool shown(const std::string& name) {
        const auto names = shownNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    std::vector<std::string> popupTexts() { return hub->popupTexts(); }
};
