#pragma once
#include "com/game/seaPhases/SeaPhase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Collectable;
class Island;
class SailorObject;
class SeaObject;
class Ship;
class WanderingMonster;

// The world-map phase: a game phase that holds what the campaign model asks
// of the map. (The map's picture, tokens and clouds come with the map.)
class SailingWorld : public SeaPhase {
public:
    SailingWorld();

    // The scene is built; the world menu builds it itself when it is not.
    bool readyToGo = false;
    // The map picture's layer.
    std::shared_ptr<platform::Sprite> overworldMap;
    void initSpecials() override;

    // Repaints a province's token in the colour; an id without a token is ignored.
    virtual void redrawIsland(int provinceId, std::uint32_t colour) {
        (void)provinceId;
        (void)colour;
    }

    // --- What the turn engine asks of the map ---
    std::vector<std::shared_ptr<Island>> islandsArray; // province tokens by id 1-33; slot 0 holds none
    std::vector<std::shared_ptr<Ship>> shipsArray;     // leader markers by turn order
    std::shared_ptr<Island> selectedProvince;
    std::shared_ptr<WanderingMonster> wanderingMonster;
    std::shared_ptr<Collectable> collectable;
    bool buttonsShowing = false; // the command bar is open on the selected province

    // Shows every leader's marker, hiding those of eliminated leaders.
    virtual void setShipsVisible(bool isVisible);
    // Stops and hides the map's icon animations.
    virtual void stopAllAnimations() {}
    // A one-shot icon animation ("conquer", "defeat", "levelUp", "war", "rebel") at a map point.
    virtual void playIconAnim(const std::string& name, double x, double y) {
        (void)name;
        (void)x;
        (void)y;
    }
    // Hides the marching line and resets the stuck-turn counters.
    virtual void hideMarchingLine() {}
    // With instant, the map jumps to the player's marker.
    virtual void panCamera(bool instant = false) { (void)instant; }
    // Puts a leader's marker back where his record says he stands.
    virtual void forceLeaderToProvince(const std::shared_ptr<SailorObject>& leader) { (void)leader; }
    // The stuck-turn escape: the player's slot comes next.
    virtual void doReallyForceTurn();
    // Opens the colossus duel card.
    virtual void forceDoColossusQuest() {}
    // Leaves the running game for the council of lords.
    virtual void forceDoPirateCouncil() {}
    // Hides that leader's marker and clears every province he still owns.
    virtual void removeLeader(int leaderNum);
    // The wandering monster's token on a province, unless monsters are switched off;
    // a kind without looks sends the monster away at once.
    virtual void createWanderingMonster(int kind, int provinceId);
    // The collectable's token on a province, with its sound and bounce.
    virtual void createCollectable(int kind, int provinceId);
    // Makes the province the selected one; nothing once the mission is over.
    virtual void updateSelectedProvince(const std::shared_ptr<Island>& token,
                                        const std::shared_ptr<SeaObject>& province);
    // The province token of an id, or none.
    std::shared_ptr<Island> island(int provinceId) const;
    // The map's tokens go with the phase; play rebuilds it from the game
    // record when it returns.
    void removeAssets() override;
};
