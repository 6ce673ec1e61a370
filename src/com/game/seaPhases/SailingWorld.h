#pragma once
#include "com/game/seaPhases/SeaPhase.h"
#include "platform/runtime/Timer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class GlowFilter;
class Image;
class MovieClip;
} // namespace platform
class Cloud;
class Line;
class Collectable;
class Island;
class SailorObject;
class ScrollControl;
class SeaObject;
class Ship;
class WanderingMonster;

// The world map: the game's main screen during play. Built from the records
// every time play returns to the map: the map picture and its names, the 33
// provinces, one token per leader, five icon animations and three clouds,
// in map-local units (pivot top-left, drawn at half size). It is held still
// across and scrolled up and down; it holds no rule, and nothing it plays
// reports back when it ends.
class SailingWorld : public SeaPhase {
public:
    static constexpr double MAP_SCALE = 0.5;
    static constexpr int POSITION_CHECK_FRAMES = 60;
    static constexpr double LOST_POSITION = 2500; // a y further than this from the lock is put back
    static constexpr int SCROLL_SENSITIVITY = 100;
    // How far past the screen's edges the sea reaches: room for a shake.
    static constexpr double SEA_BAND_ROOM = 20;
    static constexpr double POP_IN_DELAY = 0.25, POP_IN_PER_SLOT = 0.05, POP_IN_SECONDS = 0.5;
    static constexpr double POP_IN_SCALE = 1.25;
    static constexpr double FINAL_BATTLE_MS = 500, STARTING_WIND_MS = 1500, WORLD_VISIBLE_MS = 5000;
    static constexpr int FINAL_BATTLE_LEADER = 10, FINAL_BATTLE_PROVINCE = 15;
    static inline const std::vector<std::string> TEXTURE_POOLS = {
        "highlights",       "overworldMap", "provinceNames", "IconAnims",   "specialFX",
        "IslandHighlights", "seaObjects",   "crewPanel",     "captainPanel"};

    SailingWorld();
    ~SailingWorld() override;

    // --- The build ---
    // Builds the whole phase; the world menu calls it itself when it finds readyToGo false.
    void initSpecials() override;
    bool readyToGo = false;
    // The clouds' drift, while the game runs.
    void updateSpecials() override;
    // The tear-down; harmless when repeated.
    void removeAssets() override;

    // --- Fields ---
    std::vector<std::shared_ptr<Island>> islandsArray; // province sprites by id 1-33; slot 0 holds none
    std::vector<std::shared_ptr<Ship>> shipsArray;     // leader tokens by slot of the leader list
    std::vector<std::shared_ptr<Cloud>> cloudsArray;
    std::shared_ptr<Ship> playerShip;
    std::shared_ptr<platform::Image> overworldMap;
    std::shared_ptr<platform::Image> provinceNames;
    // The map picture's sea carried on to the screen's edges past the picture.
    std::vector<std::shared_ptr<platform::Image>> seaBands;
    // The empty layer above the map picture under which provinces and highlights go.
    std::shared_ptr<platform::Sprite> oceanParticleLayer;
    std::shared_ptr<Island> selectedProvince;
    std::shared_ptr<SeaObject> selectedProvinceObject;
    int selectedProvinceNumber = 0;
    // From the acting leader's token to the selected province, with a sword at its end.
    std::shared_ptr<Line> marchingLine;
    std::shared_ptr<platform::GlowFilter> marchingLineFilter;
    std::shared_ptr<platform::Image> swordIcon;
    std::shared_ptr<WanderingMonster> wanderingMonster;
    std::shared_ptr<Collectable> collectable;
    bool buttonsShowing = false; // the command bar is open on the selected province
    std::shared_ptr<platform::MovieClip> warAnim, conquerAnim, defeatAnim, levelUpAnim, rebellionAnim;
    int lastHighlightedProvince = -1;
    std::unique_ptr<ScrollControl> scrollControl;
    int wCounter = 1;
    int sA = 0, cA = 0;

    // --- Members the others call ---
    // Shows the names layer as the setting says, and puts the fixed order back.
    void toggleProvinceNames();
    // The map picture at the bottom, the names above the provinces, the leaders above them.
    void setWorldOrderStuff();
    // Plays "conquer", "defeat", "levelUp", "war" or "rebel" once, centred on a
    // map-local point; it rests on its last frame until stopAllAnimations.
    virtual void playIconAnim(const std::string& name, double x, double y);
    // Stops and hides the five icon animations.
    virtual void stopAllAnimations();
    // The phase, and its map picture, shown at full opacity.
    void forceWorldVisible();
    // The icon animation of a name, or none.
    platform::MovieClip* iconAnim(const std::string& name) const;

    // --- Selection and the marching line ---
    // Makes the province the selection: the card, the line from the acting
    // leader's token and the command bar follow. Nothing once the mission is over.
    virtual void updateSelectedProvince(const std::shared_ptr<Island>& province,
                                        const std::shared_ptr<SeaObject>& sObj);
    // Hides the marching line and its sword.
    virtual void hideMarchingLine();

    // --- Services ---
    // Repaints a province with its marks in the colour (a colossus mission only
    // deselects it) and refreshes the province card; an id without a sprite is ignored.
    virtual void redrawIsland(int idNum, std::uint32_t iColor);
    // Shows or hides every leader's token; an eliminated leader's stays hidden.
    virtual void setShipsVisible(bool vis);
    // The token style setting on every leader's token.
    virtual void changeLeaderIcons();
    // Hides that leader's tokens and clears every province he still owns.
    virtual void removeLeader(int sNum);
    // Puts a leader's token back in agreement with his record.
    virtual void forceLeaderToProvince(const std::shared_ptr<SailorObject>& whichCaptainObject);
    // The stuck-turn escape: the player's slot comes next.
    virtual void doReallyForceTurn();
    // The acting leader has moved this turn, or his token is still walking.
    virtual bool captainMoving() const;
    // With instant, snaps the scroll to the band of the player's token.
    virtual void panCamera(bool instant = false);
    // The wandering monster's token on a province, unless monsters are switched off;
    // a kind without looks sends the monster away at once.
    virtual void createWanderingMonster(int mNum, int pNum);
    // The collectable's token on a province, with its sound and drop-in.
    virtual void createCollectable(int cType, int pNum);
    // Hooks the turn engine calls when the player's turn starts and when he moves.
    virtual void addMoraleCircle() {}
    virtual void killMoraleCircle() {}
    // Hides the command bar and the map's panels and opens the colossus duel card.
    virtual void forceDoColossusQuest();
    // Leaves the running game for the council of lords.
    virtual void forceDoPirateCouncil();
    // The province token of an id, or none.
    std::shared_ptr<Island> island(int provinceId) const;

    // The pending one-shot timers of the build (they die with the phase).
    bool finalBattlePending() const { return finalBattleTimer_.active(); }
    bool startingWindPending() const { return startingWindTimer_.active(); }
    bool worldVisiblePending() const { return worldVisibleTimer_.active(); }

private:
    void doSetMapScale();
    void addScrollController();
    void createOverworldMap();
    void addSeaBands();
    void createIslands();
    void createShips();
    void createIconAnimations();
    void createClouds();
    void addMarchingLine();
    void updateMarchingLine(const Island& province, const platform::DisplayObject* token);
    void doZoomFromClouds();
    void doFinalBattle();
    void forceDoFinalBattle();
    void checkPosition();

    platform::EventDispatcher::ListenerId positionLock_ = 0;
    platform::Timer finalBattleTimer_, startingWindTimer_, worldVisibleTimer_;
};
