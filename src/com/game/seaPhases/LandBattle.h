#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/game/misc/BattlePhases.h"
#include "com/game/misc/BattleStances.h"
#include "com/game/misc/LuckToken.h"
#include "com/game/seaPhases/SeaPhase.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Timer.h"

namespace platform {
class Clip;
class Image;
class MovieClip;
class Quad;
class RenderTexture;
class Sprite;
} // namespace platform
class BoilingOil;
class Boulder;
class RandomSource;
class DeathStatsPanel;
class InfoText;
class LandButtonsPanel;
class Sailor;
class SailorObject;

// The land-battle phase: one battle or siege, built from the campaign's
// set-up when it reaches the stage. Its public fields are the battle's
// shared state, read and written by the figures, the props, the scrolls
// and the command bar through the world menu's `landBattle`.
class LandBattle : public SeaPhase {
public:
    // The stages of a turn, by name.
    static inline const std::string STAGE_SELECT_ORDERS = "stageSelectOrders";
    static inline const std::string STAGE_HERO_SPECIAL = "stageHeroSpecial";
    static inline const std::string STAGE_ENEMY_SPECIAL = "stageEnemySpecial";
    static inline const std::string STAGE_HERO_FLEE = "stageHeroFlee";
    static inline const std::string STAGE_ENEMY_FLEE = "stageEnemyFlee";
    static inline const std::string STAGE_HERO_SIEGE = "stageHeroSiege";
    static inline const std::string STAGE_ENEMY_SIEGE = "stageEnemySiege";
    static inline const std::string STAGE_HERO_RANGED = "stageHeroRanged";
    static inline const std::string STAGE_ENEMY_RANGED = "stageEnemyRanged";
    static inline const std::string STAGE_BEFORE_MELEE = "stageBeforeMelee";
    static inline const std::string STAGE_MELEE = "stageMelee";

    // Where the battle's pictures are filed.
    static inline const std::string BG_SEQUENCE = "landBattleBG";
    static inline const std::string FG_SEQUENCE = "landBattleFG";
    static inline const std::string CASTLE_POOL = "castle";

    // Wall strength at a siege: this much, plus so much per level of the attacker.
    static constexpr int WALL_BASE = 50, WALL_PER_LEVEL = 5;
    static constexpr int OUTSIDE_SIEGE_CATAPULT_DAMAGE = 25;

    LandBattle();
    ~LandBattle() override;

    // --- Set-up from the campaign ---
    void initSpecials() override;
    void finalizeSpecials();
    void setupLandMonster(int mNum);
    void createIsland();
    // An info box just shown, moved below the command bar's row of buttons,
    // clear of the battle scrolls above it.
    void placeInfoText(InfoText& box) const;
    void addDeathStatsPanels();
    // Starts the armies' loading chain.
    virtual void addSailors();
    // Starts drawing ahead the pictures both armies and their first blows
    // will ask for.
    void drawArmiesAhead() const;

    // --- Props ---
    void addWizards();
    void playWizardSounds();
    void hideWizards(int whichWizard = 3);
    void addCastle();
    void addBoilingOil();
    static int getDamageFrame(int dmg, int dmgMax);
    void addCatapults();
    // The castle's back behind the figures; its front, catapults and pots in front.
    void castleToBack();
    // The castle picture for the defender and its alignment (1 to 6).
    int castlePictureNumber() const;

    void removeAssets() override;

    // --- Catapults, walls and towers ---
    static constexpr int FIELD_CATAPULTS = 3;
    // Armour of every field catapult built or mended, and the armour totals.
    void setCatapultsToStartingStrength();
    // Totals the armour and recounts the attacker's intact field catapults into its leader.
    void tallyCatapultStrength();
    // The attacker's field catapults mended for one essence; it stands for the side's siege order.
    virtual void doFixCatapult(bool hero);
    // The field volley: the catapults move up to the chosen section and fire.
    virtual void moveCatapult(bool atCastle, bool heroTurn);
    // The castle's volley, once a turn: each standing section's catapult fires.
    virtual void fireCastleCatapults();
    // One shot: a field catapult at the walls (atCastle) or a castle catapult at the field.
    virtual void fireCatapult(platform::MovieClip* whichCatapult, bool atCastle);
    // The attackers rally when their last field catapult is gone.
    void doArmyTaunt(bool isHero);
    void launchBoulder(const std::shared_ptr<Boulder>& boulder, const std::string& cPower,
                       const std::string& boulderTarget);
    virtual void doBoulderLanded(bool hitTheTarget, int xpos, int ypos, int damageAmt, bool atCastle,
                                 const std::string& boulderTarget);
    void boulderDamageCrew(int damageAmt, const std::string& boulderTarget);
    void catapultLandDestroyed(int cNum);
    void boulderDamageWall(int damageAmt, const std::string& cTarget = {});
    void playStoneCrushSound();
    void towerWasDestroyed(const std::string& ct, int xpd, int ypd);
    void hideChest(const std::shared_ptr<platform::Image>& chest);
    void killChest(const std::shared_ptr<platform::Image>& chest);

    // The rules under the volleys, on plain values.
    // The computer's "misc" aim: a standing section by up to 100 draws, else the main wall.
    static std::string standingSection(int left, int middle, int right, RandomSource& rules);
    // Gold a fallen tower pays, by the computer leader's level.
    static int towerGold(int computerLevel, RandomSource& rules);
    // A figure of the attacker's list as the castle sees it (absent: an empty place in the list).
    struct FieldFigure {
        bool present = true, dead = false, atWall = false, leader = false, colossus = false;
        double x = 0, y = 0;
    };
    struct CastleTargeting {
        bool playerAttacks = true;
        bool colossusTurn = false;
        int catapultStrength = 0;
        int armour[FIELD_CATAPULTS] = {0, 0, 0};
        int maxLandCatapults = 0;
        platform::Point catapultAt[FIELD_CATAPULTS] = {};
        std::vector<FieldFigure> figures;
    };
    struct CastleShot {
        bool giveUp = false;
        double x = 0, y = 0;
        std::string boulderTarget;
    };
    // Where a castle catapult's boulder goes: the colossus this turn, the
    // highest intact field catapult, a soldier, or nothing (the castle gives up).
    static CastleShot castleTarget(const CastleTargeting& in, RandomSource& rules);
    // The field catapult by number (1 to 3), or none.
    platform::MovieClip* fieldCatapult(int n) const;
    // The castle picture's top.
    double castleTop() const;
    std::vector<std::shared_ptr<platform::Image>> goldChests;
    int chestsShown = 0;
    // The player mended the catapults this turn: that was the turn's siege action.
    bool catapultsMendedThisTurn = false;

private:
    void siegeTurnDoneAfter(double ms);
    CastleTargeting castleTargeting() const;
    std::vector<std::shared_ptr<Sailor>>& attackerFigures();
    void updateAttackerSiegeBars();

public:
    // --- The luck rolls the world menu hands on ---
    // The retreat's outcome: on success the player's army runs and the
    // battle is lost; a failure costs morale and the turn goes on.
    virtual void attemptFleeingComplete(bool success);
    // This battle's serial number, and the token its luck rolls carry (LuckToken.h).
    const int battleSerial;
    LuckToken luckToken(LuckToken::Purpose purpose) const { return {battleSerial, purpose}; }
    // The command bar has asked the battle to begin.
    bool battleBegun = false;
    // Both armies stand on the field.
    bool armiesLoaded = false;

    // --- Deployment ---
    void addHeroCaptain();
    void addHeroColossus();
    void addHeroLight();
    void addHeroHeavy();
    void addHeroRanged();
    void addHeroCavalry();
    void addEnemyCaptain();
    void addEnemyColossus();
    void addEnemyLight();
    void addEnemyHeavy();
    void addEnemyRanged();
    void addEnemyCavalry();
    void addBatchTroops(int cType, bool loadingMySailors, int totalTroops);
    virtual void addSailor(int troopsToLoad, bool loadingMySailors, int sailorCount, int columnCount,
                           int maxSailors, int column, int spacingY);
    void resetSpacing();
    virtual void allArmiesLoaded();
    // How a block of n soldiers forms up: the column count and the (fractional) column size.
    struct Columns {
        int count = 1;
        double size = 0;
    };
    static Columns columnsFor(int n);
    // The spread of a side's places by its morale: wide when low.
    static int moraleSpread(int morale);
    int startingX = 0, lastX = 0, spacingSize = 0, sailorsLoaded = 0;
    int sailorCountLight = 0, sailorCountRanged = 0, sailorCountHeavy = 0, sailorCountCavalry = 0,
        sailorCountColossus = 0;
    int topOfMap = 0;
    double bottomOfMap = 0;

    // --- Staging ---
    static void sortChildrenByY(platform::Sprite& cont);
    virtual void addStretcher(bool isHero, Sailor* whichCaptain);
    void removeStretcher(Sailor* whichCaptain, int startX);
    void moveCaptainOnStretcher(Sailor* whichCaptain);
    void killStretcher(Sailor* whichCaptain);
    void startColossusFight();
    void startColossusMusic();
    void endColossusFight();
    void clearUpColossusFight();
    static constexpr std::uint32_t LEADER_COLOUR = 0xFF66FF;
    void addSpecialQuad(bool isHero = true, std::uint32_t bCol = LEADER_COLOUR,
                        std::uint32_t tCol = LEADER_COLOUR);
    void fadeSpecialQuad();
    void killSpecialQuad();
    // Starts the battle: drums, weather, the armies march in. The first
    // call sets the turn, the yells and the music going; a start asked
    // for before both armies stand waits for them.
    virtual void beginBattle();
    void bringIncatapultLand();
    void leaveCatapultLand();
    virtual void playLandBattleTheme();
    std::shared_ptr<platform::Image> stretcher, summoningCircle;
    std::shared_ptr<platform::Quad> SpecialQuad;
    // --- The end and the hand-back (LandBattleEndings.cpp) ---
    static inline const std::string VICTORY_CLIP = "VictoryMC";
    static constexpr double MODE_ENDING_DELAY_MS = 3000;
    // The battle is decided: the winners' pose, then (2 s later) the rest once.
    virtual void doBattleOver(bool victory, bool allDead);
    void continueDoBattleOver(bool victory, bool allDead);
    void createVictoryPanel(bool victory);
    // Writes the result into the campaign and chooses the next phase.
    void endLandBattle(bool victory);
    // Soldiers who fled go back to their armies (troop kinds only).
    void returnTroops();
    void doSquadCheers(bool victory);
    void checkSpecialVictoryConditions(bool victory);
    // Asks the world menu for the next phase, once per battle.
    void returnToOverworld(bool victory);
    virtual void doQuickBattleOver();
    virtual void doDeath();
    virtual void doSurvivalVictory();
    // The achievement a defeated land monster of that kind reports.
    static std::string monsterAchievement(int monsterType);
    std::shared_ptr<platform::Image> victoryBanner;

    // --- The turn ---
    virtual void doNextTurn();
    // Runs the next stage; every call, from any source, opens a new epoch.
    virtual void doNextBattleStage();
    // A continuation of the stage now running: it advances the machine
    // only while no other advance has come since it was made.
    std::function<void()> stageContinuation();
    // The same, after a delay.
    void continueAfter(double ms);
    int stageEpoch() const { return stageEpoch_; }
    void resetHeroOrders();
    void doBattleChatter();
    void mySquadYell();
    void enemySquadYell();
    void addBloodSplat(int xpos, int ypos, int cType, int chw, int cw, int amt, int cNum);
    void addBigBloodStain(int xpos, int ypos, int cType);
    bool playerLeaderEnteredThisTurn = false;
    // The stages run so far, by name, for the battle's log.
    std::vector<std::string> stageTrace;

    // --- Order intake: every order of both sides passes through here ---
    // The player's order of the turn; it moves the turn on.
    virtual void updateHeroOrders(const std::string& orders, int troopsSelected, int troopsTargeted);
    // The computer's order; in a siege it travels on as its siege order.
    virtual void updateEnemyOrders(const std::string& orders, int troopsSelected, int troopsTargeted);
    // A side's siege order with its catapult target and arc; the player's moves the turn on.
    virtual void updateSiegeOrders(const std::string& cTarget, const std::string& cPower, bool heroTurn,
                                   const std::string& orders);
    // The side has no soldier left of that kind; the leader never counts as gone.
    bool checkTroopsAreDead(int ts, bool isHero) const;
    // The squad test: both armies recounted; false once the computer's side no longer stands.
    virtual bool areAnyTroopsAreAlive();
    // The side's leader spends one essence; its scroll redraws.
    void consumeEssence(bool isHero);
    bool leaderOrRangedDecisionMade = false;

    // --- Retreat dice (LandBattleLeaderAndRetreat.cpp, with the leader's moves) ---
    // The least roll a retreat needs at that attempt of the battle (below 1: sure).
    static int fleeRollMinimum(int attempt);
    // Opens the dice panel for the player's retreat.
    void requestRetreatRoll(int minimum);

    // --- Judgement between turns and upkeep (LandBattleEndTests.cpp) ---
    static inline const std::string ARROW_CLIP = "ArrowMC";
    // The end test: false once the battle is decided (and its end begun).
    virtual bool checkBattleStillGoing();
    virtual void endTurn();
    // The flight report after a morale check.
    virtual void didTroopsFlee();
    // The report's text and face for the flights of a turn; "" when none is shown.
    static std::string flightReport(int playerFled, int computerFled, int playerCrew, int computerCrew,
                                    int* face = nullptr);
    // The heading of the game-over phase for a fallen player leader.
    static std::string deathStringFor(const SailorObject& leader, const std::string& victorName, int mode,
                                      bool siegeOrCastle);
    // The main wall is down: the attackers run through, the battle ends 3 s later (once).
    virtual void stormTheCastle();
    // The arrow has landed: stamped into the ground and gone.
    void killBullet(platform::Image* arrow);

    // --- Powers (LandBattlePowers.cpp, LandBattleStrikingPowers.cpp) ---
    using Figures = std::vector<std::shared_ptr<Sailor>>;
    // One of the nine power orders.
    virtual bool checkSpecialOrders(const std::string& orders) const;
    // Casts the side's power order: its first step, which times its effect step.
    virtual void doSpecial(bool isHero);
    void prepareLeadership(Figures& whichSailorsArray, bool isHero);
    void doLeadership(Figures& whichSailorsArray, bool isHero);
    void prepareCauseFear(Figures& whichSailorsArray, bool isHero);
    void doCauseFear(Figures& whichSailorsArray, bool isHero);
    void prepareWarDrums(bool isHero);
    void doWarDrums(bool isHero);
    void prepareRaiseDead(Figures& whichSailorsArray, bool isHero);
    void doRaiseDead(Figures& whichSailorsArray, bool isHero);
    // Both armies recounted after a raising.
    void endRaiseDead();
    void prepareMassHeal(Figures& whichSailorsArray, bool isHero);
    void doMassHeal(Figures& whichSailorsArray, bool isHero);
    void prepareCallLightning(Figures& whichSailorsArray, bool isHero);
    void doCallLightning(Figures& whichSailorsArray, bool isHero);
    void prepareIronGauntlets(Figures& whichSailorsArray, bool isHero);
    void doIronGauntlets(Figures& whichSailorsArray, bool isHero);
    void prepareSummonCritters(Figures& whichSailorsArray, bool isHero);
    void doSummonCritters(Figures& whichSailorsArray, bool isHero);
    void prepareAirstrike(Figures& whichSailorsArray, bool isHero);
    void doAirstrike(Figures& whichSailorsArray, bool isHero);
    // A soldier back in his army (raised, or home from his flight) is no
    // longer among the battle's losses on his side's record.
    static void unbookLoss(const SailorObject& leader, int kind);
    // The caster besieges the castle: its gauntlets and dragons batter the walls.
    bool casterBesieges(bool isHero) const;
    static inline const std::string FEARLESS_POPUP =
        "The Death Imperium's dead have no hearts left to chill!";
    static inline const std::string DRUMLESS_POPUP =
        "No drum can stir the dead: the Death Imperium never wavers!";
    virtual void attemptFleeing(bool isHero);
    virtual void doSiegeOrders(bool isHero);
    virtual void rangedArchersHeroFire();
    virtual void rangedArchersEnemyFire();
    virtual void leaderEnterOrLeaveField(bool isHero);
    // The stances' shows (LandBattleStances.cpp): the side's figures and an emblem.
    virtual void doPsycheUp(bool isHero);
    virtual void doHoldFast(bool isHero);
    void showPsycheUpAnim(int pFrame, bool isHero);
    void hidePsycheUpAnim();
    static inline const std::string PSYCHE_UP_CLIP = "PsycheUpMC";
    static inline const std::string PSYCHE_UP_SEQUENCE = "pyscheUpAnim";
    // The stance emblem now shown, or none.
    std::shared_ptr<platform::Image> psycheUpAnim;
    virtual void meleeSailorsAttack();
    virtual void updateBattleScrolls();

    // --- Fighting: who meets whom in a melee or a volley ---
    // Fills both battler lists for the side's action; false when either is empty.
    bool buildBattlersArray(bool isHero);
    // Pairs the side's battlers with targets by rotation and starts their strikes.
    void beginTroopAttack(bool isHero, bool isRangedAttack);
    // The key of the side's advance: "monster_step", "CavalryCharge" or a march without its take.
    std::string marchingSoundFor(bool isHero) const;
    void playMarchingSound(bool isHero);
    void doCavalryEndRide();
    void playArrowFireSound(double pan);
    virtual void rangedArchersHeroFireComplete();
    virtual void rangedArchersEnemyFireComplete();
    virtual void showBattleDamage();
    // The side's hurt figures (the dead among them); this turn's only clears their marks.
    int getTotalTroopsInjured(bool isHero, bool thisTurnOnly);
    // A siege step is over: the next stage, if the battle goes on.
    virtual void doSiegeTurnDone();
    // The morale check that closes a melee's turn.
    virtual void doMoraleCheck();
    // One arrow from an archer at (xpos, ypos) to the target point.
    virtual void fireBullet(int xpos, int ypos, int targetX, int targetY, int yOffset, bool isBullet = true);
    // The side's leader has run off the field (he lives on, but no longer stands in it).
    bool leaderFled(bool isHero) const;
    // Every frame: the stall watchdog, the figures, the decal fade.
    void updateSpecials() override;
    static constexpr int MELEE_RETRY_LIMIT = 10;
    // Melees in a row that found no pairs.
    int meleeRetries = 0;
    // The first volley of a siege battle has been fought.
    bool attackerTurnComplete = false;
    bool playerFled = false;

    // --- Siege orders (LandBattleSiegeOrders.cpp, LandBattleSiegeGate.cpp) ---
    static inline const std::string BATTERING_RAM_CLIP = "BatteringRamMC";
    // The ladder phase of the climbers over the wall, trying the gate.
    static constexpr int GATE_PHASE = 5;
    // The defender opens its gate, once per battle.
    virtual void doOpenTheGate();
    // The gate gives way or holds: the storming, or the climbers go up again.
    // `siegeBroken`: the defender opened it.
    virtual void unlockCastleGate(bool success, bool siegeBroken = false);
    // The gate number: the least d20 roll that opens the gate for n climbers.
    static int gateNumber(int climbers, int stormAttempts);
    virtual void doRunToWall();
    virtual void doRunToWallComplete();
    virtual void doBatteringRam();
    virtual void ramHitWall(int damageAmt);
    virtual void finishBatteringRam();
    virtual void doBoilingOil();
    virtual void oilWasPoured();
    virtual void doSiegeFireArrows();
    virtual void doColossusSmashWalls();
    virtual void doColossusSmashHit(Sailor* colossus, int destX, int destY, const std::string& dArea);
    virtual void doColossusSmashWallsDone(Sailor* colossus);
    // The castle owner's scroll redraws its siege bars.
    void updateCastleSiegeBars();

    // --- Battle kind and sides ---
    bool isSiegeBattle = false;
    bool siegeBroken = false;
    bool playerBesieged = false;
    int fortWalls = -1;
    bool playerGoesFirst = true;

    // --- Phase, stage and turn ---
    std::string battlePhase = BattlePhases::PRE_BATTLE;
    const std::vector<std::string> battleStagesArrayA{
        STAGE_SELECT_ORDERS, STAGE_HERO_SPECIAL, STAGE_ENEMY_SPECIAL, STAGE_HERO_FLEE,
        STAGE_ENEMY_FLEE,    STAGE_HERO_SIEGE,   STAGE_ENEMY_SIEGE,   STAGE_HERO_RANGED,
        STAGE_ENEMY_RANGED,  STAGE_BEFORE_MELEE, STAGE_MELEE};
    const std::vector<std::string> battleStagesArrayB{
        STAGE_SELECT_ORDERS, STAGE_ENEMY_SPECIAL, STAGE_HERO_SPECIAL, STAGE_ENEMY_FLEE,
        STAGE_HERO_FLEE,     STAGE_ENEMY_SIEGE,   STAGE_HERO_SIEGE,   STAGE_ENEMY_RANGED,
        STAGE_HERO_RANGED,   STAGE_BEFORE_MELEE,  STAGE_MELEE};
    std::vector<std::string> battleStagesArray;
    int battleStage = 0;
    int combatRound = 0;
    bool battleIsOver = false;
    bool testingLuck = false;
    bool colossusBattleInProgress = false;
    bool stretcherInProgress = false;
    int fleeCounter = 0;
    bool forceFleeing = false;
    bool stormingTheCastle = false;
    bool alreadyReturningToOverworld = false;

    // --- Orders of the turn (empty: none yet) ---
    std::string heroOrders, enemyOrders;
    int heroTroopsSelected = 0, heroTroopsTargeted = 0;
    int enemyTroopsSelected = 0, enemyTroopsTargeted = 0;
    bool peasantSelected = false;
    bool archersTargetingEnemyCaptain = false;
    std::string battleStancePlayer = BattleStances::NONE, battleStanceEnemy = BattleStances::NONE;
    int colossusTactic = 0;
    bool heroSpecialUsedThisTurn = false, enemySpecialUsedThisTurn = false;
    bool heroArchersFiredThisTurn = false, enemyArchersFiredThisTurn = false;
    bool computerLeaderEnteredThisTurn = false;

    // --- Siege orders ---
    std::string heroSiegeOrders, enemySiegeOrders;
    std::string heroCatapultTarget, enemyCatapultTarget;
    std::string heroCatapultPower, enemyCatapultPower;
    std::string siegeOrders, catapultTarget, catapultPower;

    // --- Armies ---
    std::vector<std::shared_ptr<Sailor>> mySailorsArray, enemySailorsArray;
    std::vector<std::shared_ptr<Sailor>> myBattlersArray, enemyBattlersArray;
    int heroTroopsStartedBattle = 0, enemyTroopsStartedBattle = 0;
    int heroLightTroopsStartedBattle = 0, heroHeavyTroopsStartedBattle = 0;
    int heroRangedTroopsStartedBattle = 0, heroCavalryTroopsStartedBattle = 0;
    int heroColossusTroopsStartedBattle = 0;
    int enemyLightTroopsStartedBattle = 0, enemyHeavyTroopsStartedBattle = 0;
    int enemyRangedTroopsStartedBattle = 0, enemyCavalryTroopsStartedBattle = 0;
    int enemyColossusTroopsStartedBattle = 0;
    int playerTroopsFled = 0, computerTroopsFled = 0;
    std::vector<int> playerTroopsFledArray, computerTroopsFledArray;
    int tempHeroTroopsDead = 0, tempEnemyTroopsDead = 0;
    bool mySquadAlive = true, enemySquadAlive = true;
    bool youFledTheBattle = false, enemyFledTheBattle = false;
    int fleeAttempts = 0;

    // --- Leaders and wizards ---
    bool playerLeaderInBattle = false, computerLeaderInBattle = false;
    bool playerFirstEntered = false, computerFirstEntered = false;
    std::shared_ptr<platform::Image> playerWizard, computerWizard;

    // --- Walls, gate, ram and oil ---
    int leftWallStrength = 100, rightWallStrength = 100, middleWallStrength = 200;
    int leftWallStrengthMax = 100, rightWallStrengthMax = 100, middleWallStrengthMax = 200;
    bool leftTowerStanding = true, rightTowerStanding = true;
    int ladderPhase = 0;
    bool attackersAtWall = false;
    int stormAttempts = 0;
    bool castleDoorLocked = true;
    bool gateOpened = false;
    bool gateBreachAttempt = false;
    bool hasBatteringRam = false;
    int boilingOilLevel = 0;
    bool oilPoured = false;
    int colossusSmashes = 0;

    // --- Catapults ---
    int maxLandCatapults = 0;
    int catapultStrength1 = 0, catapultStrength2 = 0, catapultStrength3 = 0;
    int catapultStrength = 0, catapultStrengthMax = 0;
    int catapultArmour = 100;
    int heroCatapultDamage = OUTSIDE_SIEGE_CATAPULT_DAMAGE,
        enemyCatapultDamage = OUTSIDE_SIEGE_CATAPULT_DAMAGE;
    bool catapultsTargetColossus = false;
    bool castleFiredCatapults = false;

    // --- Display layers and props ---
    std::shared_ptr<platform::RenderTexture> sandTexture;
    std::shared_ptr<platform::Image> sandImage;
    std::shared_ptr<platform::Quad> sandFadeTexture;
    std::shared_ptr<platform::Image> areaFG;
    std::shared_ptr<platform::Sprite> debrisLayer, sailorsLayer, specialsLayer, bulletLayer;
    std::shared_ptr<platform::Sprite> lightTroopsPlayerCnt, lightTroopsComputerCnt, heavyTroopsPlayerCnt,
        heavyTroopsComputerCnt, rangedTroopsPlayerCnt, rangedTroopsComputerCnt, cavalryTroopsPlayerCnt,
        cavalryTroopsComputerCnt, colossusTroopsPlayerCnt, colossusTroopsComputerCnt, captainTroopsPlayerCnt,
        captainTroopsComputerCnt;
    std::shared_ptr<platform::Image> castle, castleBack;
    std::shared_ptr<platform::MovieClip> catapultLand1, catapultLand2, catapultLand3;
    std::shared_ptr<platform::MovieClip> catapultLeft, catapultMiddle, catapultRight;
    std::shared_ptr<BoilingOil> boilingOil1, boilingOil2;
    bool boilingOilAdded = false;
    std::shared_ptr<platform::Image> batteringRam;
    std::shared_ptr<DeathStatsPanel> deathStatsPanelPlayer, deathStatsPanelComputer;
    int infoX = 0, infoY = 0;
    int castleStartX = 0;
    // Top of the castle pictures.
    int castleY = 260;
    double landX = 0, landY = 0;
    int centerPointX = 0, centerPointY = 0;
    // The field picture (1 to 15).
    int bgFrame = 1;

    // --- Counters ---
    int totalBattleSounds = 0, totalDeathSounds = 0;

private:
    // The computer's whole army gives up (a draw of the game's stream).
    bool computerGivesUp();
    // Counts a stalled battle's frames; true in the frame it ends the battle.
    bool stallWatchdog();
    std::shared_ptr<platform::Clip> arrowClip_;
    int stageEpoch_ = 0;
    bool beginPending_ = false, battleStarted_ = false;
    // The place of a siege's castle, known before the castle is drawn.
    int castleStartXFor() const;
    static int troopCount(const SailorObject& leader, int cType);
    // Adds the side's block of that kind, if it has one, then the next link after the delay.
    void loadLink(bool mine, int cType, double delayMs, void (LandBattle::*next)());
    platform::Sprite* containerFor(int cType, bool mine) const;
    LandButtonsPanel* commandBar() const;
    // The attacker's field catapults in play (the second and third as many as it brought).
    std::vector<platform::MovieClip*> fieldCatapults() const;
    void rollCatapult(platform::MovieClip& c, double toX, const std::string& ease);
    // A power's effect step, run after ms unless the stage machine has moved on.
    void powerStep(double ms, std::function<void()> step);
    void addSpecial(bool isHero, const std::string& kind, int number, int runningNum = 0);
    // The per-figure strike of a striking power (every case but the walls').
    void strikeFigures(Figures& whichSailorsArray, bool isHero, int power, bool sparesTheWall, bool fallback,
                       void (Sailor::*reaction)(int));
    platform::Lifetime battleLife_;
    std::vector<platform::Timer> timers_;
    void later(double ms, std::function<void()> fn);
    // A container of figures raised to the top of its layer.
    void raiseToTop(const std::shared_ptr<platform::Sprite>& cnt);
    // The climbers try the gate: the computer's draw at once, the player's d20 roll.
    void tryTheGate(int gateNum);
    void bringUpTheRam(const Sailor& lead, int destX, double runS);
    void volleyComplete(double landingPan);
    SailorObject* attacker() const;
    SailorObject* defender() const;
};
