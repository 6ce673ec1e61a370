#pragma once

#include <array>
#include <memory>
#include <string>

#include "com/game/panels/HeartBar.h"
#include "com/game/world/SailorObject.h"
#include "platform/display/Sprite.h"

class StatusBar;
class LandBattle;
namespace platform {
class Event;
class Image;
} // namespace platform

// One side's battle scroll, hung from the top of the screen during a land
// battle or a duel: the leader's portrait, name and stats, the heart gauge,
// the army's counts with their bars (walls and towers in a siege), a boss
// gauge for a colossus or a land monster, and the morale icon. The player's
// scroll hangs from its top-left corner, the opponent's, mirrored, from its
// top-right. It takes no touches; the battle and its soldiers call its
// drawing operations, and it polls the battle's numbers twice a second.
class ScrollBattle : public platform::Sprite {
public:
    static constexpr int SIDE_PLAYER = 1;
    static constexpr int SIDE_ENEMY = 2;
    static constexpr int POLL_FRAMES = 30;

    // Frames of the parchment.
    static constexpr int SCROLL_PLAYER = 1, SCROLL_OPPONENT = 4, SCROLL_OPPONENT_BOSS = 6,
                         SCROLL_PLAYER_COLOSSUS = 7;
    static constexpr int GARRISON_PORTRAIT = 11;
    // Frames of the count texts.
    static constexpr int COUNT_DUEL = 1, COUNT_PLAYER_FIELD = 3, COUNT_OPPONENT_FIELD = 4;
    static constexpr int COUNT_PLAYER_DEFENDING = 5, COUNT_PLAYER_ATTACKING = 7, COUNT_OPPONENT_SIEGE = 8;
    // Frames of the morale icon: bands 1-5, the opponent's 6 further on.
    static constexpr int MORALE_BANDS = 5, MORALE_OPPONENT_SHIFT = 6, MORALE_FIXED_FRAME = 6;
    static constexpr int FIXED_MORALE_LEADER = 10;
    static constexpr double MORALE_FADE_DELAY = 3, MORALE_FADE_SECONDS = 0.5, MORALE_FADE_SHIFT = 10;
    static constexpr double DUEL_HEART_SCALE = 1.33;

    // Where the pieces sit, from the corner the scroll hangs by; the
    // opponent's x run leftwards.
    static constexpr double HEARTS_X = 14, HEARTS_Y = 94, HEART_ROW_WIDTH = 172;
    static constexpr double BOSS_X = 14, BOSS_Y = 72, BOSS_WIDTH = 236;
    // The morale tag and a colossus's gauge hang beside the scroll, towards
    // the middle, so that the scroll stays clear of the command bar.
    static constexpr double MORALE_X = 254, MORALE_Y = 14;
    static constexpr double COLOSSUS_X = 254, COLOSSUS_Y = 68;
    static constexpr double BAR_X = 128, BAR_Y = 126, BAR_STEP = 22, BAR_SCALE = 0.8;

    static inline const std::string POOL = "ScrollBattle";
    static inline const std::string PARCHMENT_POOL = "Overlay";
    static inline const std::string SCROLL_CLIP = "Scroll_BattleMC";
    static inline const std::string COUNT_CLIP = "BattleCountMC";
    static inline const std::string MORALE_CLIP = "MoraleIconCombatMC";
    static inline const std::string GARRISON_WORD = " Garrison";
    static inline const std::string CASTLE_GARRISON = "Castle Garrison";
    static inline const std::string UNKNOWN_STAT = "?";
    static inline const std::string HURT_WORD = "HURT";

    ScrollBattle(std::shared_ptr<SailorObject> cObj, int cFrame, std::string gamePhase);

    // Called every frame by the host: polls and redraws in a land battle.
    virtual void update();
    // Redraws the counts, the bars shown, the siege bars and the colossus's gauge.
    void updateBattleCount();
    // Sets the siege bars from the battle's walls, armies and catapults.
    void updateSiegeBars();
    // The colossus's boss gauge, made once when both armies stand.
    virtual void createColossusHeartBar();
    // Redraws the morale icon: band, level, essence and the hurt count.
    virtual void updateMorale();
    void removePanels();
    // Tears the scroll down and takes it off its parent; safe to repeat.
    virtual void killMe(platform::Event* event = nullptr);

    // ---- The rules of what it shows, on their own ----
    // The morale icon's frame for a morale, side and leader number.
    static int moraleFrame(int morale, bool playerSide, int leaderNum);
    // The count texts' frame.
    static int countFrame(bool playerSide, bool duel, bool siege, bool ownCastle);
    struct CountRows {
        std::array<std::string, 4> texts;
        std::array<bool, 4> barsShown{};
    };
    // A field battle's rows: the troop kinds the leader has, of his maxima.
    static CountRows fieldRows(const SailorObject& leader);
    // A siege's rows, for the castle's side or the attacker's.
    static CountRows siegeRows(bool ownCastle, int leftWall, int middleWall, int rightWall, int crew,
                               int catapults);

    std::shared_ptr<SailorObject> myCaptainObject;
    int side;
    std::string gamePhase; // fixed at construction
    bool isPlayer = false;
    bool isSiegeBattle = false;
    int fortWalls = -1;
    bool hasColossus = false;
    std::shared_ptr<SailorObject> myColossusObject;
    int colossusHealth = 0;
    bool madeColossusBar = false;
    std::shared_ptr<HeartBar> heartBar;
    std::shared_ptr<HeartBar> colossusHeartBar;
    std::shared_ptr<StatusBar> firstBar, secondBar, thirdBar, fourthBar;
    std::shared_ptr<platform::Image> scrollImage, battleCount, moraleIcon;
    int battleTimer = 0;
    bool firstSetup = false;
    bool moralePanelFirstLoaded = false;
    std::string section = POOL;
    bool tornDown = false;

    // What was drawn last, for the polling's comparison.
    int currentHealth = 0, currentEssence = 0, troopsRanged = 0, troopsLight = 0, troopsHeavy = 0,
        troopsCavalry = 0, catapults = 0, currentCrew = 0;
    int leftWallStrength = 0, middleWallStrength = 0, rightWallStrength = 0;

    // What the pictures show, as drawn.
    int scrollFrame = 0, portraitFrame = 0, countFrameShown = 0, moraleFrameShown = 0;
    std::string shownName, shownTitle;
    std::array<std::string, 3> shownStats; // attack, defence, damage
    std::array<std::string, 4> shownRows;
    std::string shownMorale, shownLevel, shownEssence, shownHurt, shownHurtWord;
    bool essenceShown = false, bloodShown = false;
    int countDrawings = 0;

    std::string sideFlag() const { return isPlayer ? "true" : "false"; }
    std::array<StatusBar*, 4> bars() const;

private:
    void setUp();
    void drawParchment();
    void makeGauge();
    void makeBars();
    bool duel() const;
    bool monster() const { return myCaptainObject && myCaptainObject->isMonster; }
    bool differsFromDrawn() const;
    void disposeColossusBar();
    // Mirrors a place on the opponent's side.
    double across(double x, double width = 0) const { return isPlayer ? x : -x - width; }
    // Where a gauge of that width goes: a mirrored one hangs by its right edge.
    double gaugeX(double x, double width, bool mirrored) const {
        return across(x, width) + (mirrored ? width : 0);
    }
    bool built_ = false;
};
