#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "com/game/tomes/SpellRecord.h"

class SeaItem;
class SeaObject;
class Ship;

// One fighter of the game: a leader, a garrison commander, a land monster or a
// troop record, told apart by its kind (characterType) and the isGarrison and
// isMonster flags. A plain public-field record that every part of the game
// reads and writes; its change operations keep the bounds, silently.
//
// Records live behind shared pointers in the game record. The leader link
// (myCaptainObject) may point at the record itself, so records are not copied.
class SailorObject : public std::enable_shared_from_this<SailorObject> {
public:
    // The name every rule tests to recognise a garrison's side.
    static inline const std::string GARRISON_COMMANDER_NAME = "Garrison Commander";
    static constexpr int MAX_GOLD = 99999;
    static constexpr int MAX_LAURELS = 999;
    static constexpr int MAX_OCEAN_HEARTS = 99;

    // Builds a record of the use given by kind and flag: the leader table fills
    // leader and monster kinds, the stats are tallied, the record is alive.
    explicit SailorObject(int cNum = 0, int cType = 0, SailorObject* captainObject = nullptr,
                          bool isGarr = false);
    virtual ~SailorObject() = default;
    SailorObject(const SailorObject&) = delete;
    SailorObject& operator=(const SailorObject&) = delete;

    // --- Identity and role ---
    int characterNum = 0;  // 1-4 and 7-10 leaders, 0 villager, 12-16 monsters
    int characterType = 0; // a CharacterTypes code
    bool isPlayer = false;
    bool isGarrison = false;
    bool isMonster = false; // a land monster: its army is never counted
    int monsterType = 0;    // a MonsterTypes kind
    // The leader whose troop ranks the stat tally uses; never null after construction.
    SailorObject* myCaptainObject = nullptr;
    bool isAlive = true;
    bool eliminated = false;
    std::string eliminatedBy;
    bool defeatedInBattle = false;
    std::string deathString;

    // --- Names, texts and looks (the leader table writes these) ---
    std::string characterName;
    std::string characterNameMiniLeft;
    std::string characterNameMiniRight;
    std::string characterTitle = "Unknown Origin";
    std::string leaderName;
    std::string shortDesc;
    std::string defaultShipName;
    std::string survivalQuote;
    std::string deityString = "the Old Gods";
    std::string alignment = "good";
    int alignmentNum = 1; // 1 good, 2 neutral, 3 evil
    std::uint32_t clothesColorA = 0;
    std::uint32_t clothesColorB = 0;
    std::uint32_t provinceColor = 0;
    int islandBGFrame = 0;
    std::string captainNameSound;
    std::string factionNameSound;
    std::string captainAndFactionNameSound;
    std::string colossusName = "enemy colossus";
    std::string colossusSound = "flashFrameHeavy";
    int specialSpell1 = -1;
    int specialSpell2 = -1;
    int startingIsland = 0;
    std::vector<int> startingVassalIslands;
    std::vector<int> enemiesArray{20, 10}; // 20 is no leader

    // --- Level and experience ---
    int characterLevel = 1;
    int maxCharacterLevel = 50;
    bool readyToLevelUp = false;
    int currentXP = 0;
    int nextXP = 0;

    // --- The army ---
    int troopsLight = 0;
    int troopsRanged = 0;
    int troopsHeavy = 0;
    int troopsCavalry = 0;
    int troopsColossus = 0; // 0 or 1
    int maxTroopsLight = 0;
    int maxTroopsRanged = 0;
    int maxTroopsHeavy = 0;
    int maxTroopsCavalry = 0;
    int maxTroopsColossus = 0;
    int currentCrew = 0; // the leader plus every soldier and the colossus, at the last recount
    int maxCrew = 100;
    int crewSalary = 0;
    bool isAlone = false; // the leader alone, or with its colossus only
    // One rank per kind: 0 default, 1 base, 2 upgraded.
    int lightTroopsLevel = 0;
    int rangedTroopsLevel = 0;
    int heavyTroopsLevel = 0;
    int cavalryTroopsLevel = 0;
    int colossusTroopsLevel = 0;
    int catapults = 0;
    int catapultsMax = 3;
    int catapultTroopsLevel = 1; // boulder ammunition 1-7
    bool preparedCatapult = false;
    int garrisonTroops = 0;
    int totalSoldiers = 0;
    int buildingUpCampaignArmy = 0;

    // --- Battle stats, health, essence, powers and morale ---
    int attack = 1;
    int defence = 1;
    double damage = 1;
    int currentHealth = 8;
    int maxHealth = 8;
    int maxAttacks = 1;
    int individualMorale = 0;
    int bonusAttack = 0;
    int bonusDefence = 0;
    int bonusDamage = 0;
    int bonusMaxHealth = 0; // each point is worth 10 health
    int currentDuelHealth = 10;
    int maxDuelHealth = 10;
    int colossusHealth = 500;
    int bonusColossusHealth = 0;
    int currentEssence = 1;
    int maxEssence = 1;
    int currentSorcererTomes = 0;
    std::optional<std::vector<SpellRecord>> spellsArray; // absent until the powers are set up
    int survivalSpellLevel = 1;
    int crewMorale = 99;
    int armyMarchingPower = 0;
    int crewHunger = 99;

    // --- Treasury and tokens ---
    int gold = 0;
    int laurels = 0;
    int oceanHearts = 0;
    int currentIncome = 0;
    bool merchantPrince = false;

    // --- Map position and lands ---
    std::shared_ptr<SeaObject> currentIsland;
    std::shared_ptr<SeaObject> myShip;          // the marker's record
    std::shared_ptr<Ship> ship;                 // the marker on the map
    std::weak_ptr<SeaItem> currentIslandSprite; // the token of the province it stands in
    int lastProvinceIDNum = 0;
    std::vector<int> islandsOwnedArray;
    std::vector<int> openBorders;
    std::vector<int> vanquishedArray;
    int turnDelay = 0;
    bool crystalBallShown = false;
    bool visitingArena = false;

    // --- Statistics ---
    int landBattlesWon = 0;
    int landBattlesLost = 0;
    int totalBattlesWon = 0;
    int totalBattlesLost = 0;
    int totalSoldiersLost = 0;
    int powerScore = 0;

    // --- Tournament ---
    bool tournamentAccepted = false;
    int tournamentPoints = 0;

    // --- Pose frames of battle and duel figures ---
    int ANIMFRAME_STANDING = 0;
    int ANIMFRAME_WALK_1 = 0;
    int ANIMFRAME_WALK_2 = 0;
    int ANIMFRAME_ATTACK_1 = 0;
    int ANIMFRAME_ATTACK_2 = 0;
    int ANIMFRAME_DEFEND = 0;
    int ANIMFRAME_FALLING = 0;
    int ANIMFRAME_DEAD = 0;
    int ANIMFRAME_DEAD2 = 0;
    int ANIMFRAME_SPECIAL = 0;
    int ANIMFRAME_HURTING = 0;
    int ANIMFRAME_FINAL = 0;
    int ANIMFRAME_DUEL_STANCE_1 = 0;
    int ANIMFRAME_DUEL_STANCE_2 = 0;
    int ANIMFRAME_DUEL_SLASH = 0;
    int ANIMFRAME_DUEL_SLASH_2 = 0;
    int ANIMFRAME_DUEL_CUT = 0;
    int ANIMFRAME_DUEL_CUT_2 = 0;
    int ANIMFRAME_DUEL_VAULT_CROUCH = 0;
    int ANIMFRAME_DUEL_VAULT_JUMP = 0;
    int ANIMFRAME_DUEL_BANDAGE = 0;
    int ANIMFRAME_DUEL_PARRY_UP = 0;
    int ANIMFRAME_DUEL_PARRY_DOWN = 0;
    int ANIMFRAME_DUEL_HURT_UP = 0;
    int ANIMFRAME_DUEL_HURT_DOWN = 0;
    int ANIMFRAME_DUEL_LOOK_UP = 0;
    int ANIMFRAME_DUEL_FALL = 0;
    int ANIMFRAME_DUEL_DYING = 0;
    int ANIMFRAME_DUEL_VICTORY = 0;
    int ANIMFRAME_DUEL_DEAD = 0;

    // --- Record and army ---
    void initCharacter();
    // One soldier more of a kind, while light, heavy and ranged together do not exceed maxCrew.
    void addCrew(int kind);
    // Fewer soldiers of a kind; what is really removed is booked as dead in the running battle.
    void removeCrew(int kind, int amount = 1);
    // Adds or removes soldiers of a kind (0: one random kind), then recounts.
    void changeCrew(int amount, int kind, bool showPopup = false);
    // Recounts the army, enforces the cap and works out the pay.
    void countCrew(bool updateMax);
    int getTotalSoldiers();
    void loseEntireCrew();
    void setupAnimframes();
    void setupAnimframesDuel();
    void killMe();

    // --- Stats, health and powers ---
    void tallyStats(int cType, SailorObject& captainObj);
    int getTroopUpgraded(int troopType) const;
    void setupMonster();
    void addStartingSpells();
    void addSpell(int spellNumber);
    bool isWizardSpell(int spellNumber) const;
    double getSpellHitChance(int spellNumber) const;
    double getSpellDamage(int spellNumber) const;
    int checkSpells(int spellNumber) const;
    bool hasAllSpells() const;
    void changeHealth(int amt);
    bool takeDamage(int amt);
    bool takeDuelDamage(int amt);
    void doDeath();
    void healColossus();
    void doFullHeal();
    void changeHunger(int amt) { (void)amt; } // nothing feeds on it
    void changeEssence(int amt);
    int getMorale();
    void changeMorale(int amt, bool showPopup = false);
    // The army's strength as the battle odds and the automatic battle weigh it.
    virtual int getArmyPower();

    // --- Purchases, siege engines, power tomes and ammunition ---
    // A computer leader's purchases: up to 9 batches while the army is below
    // its cap; the first batch the treasury cannot pay ends them. The budget
    // is not consulted.
    void buyCrew(int goldValue);
    // Sieges are off in the campaign's first five missions, and so are catapults.
    bool allowSiege();
    void addCatapult();
    void addSorcererTomes(int a);
    void upgradeBoulder(bool max);

    // --- Economy, experience and levels ---
    void changeGold(int amt, bool showPopup = false);
    void changeLaurels(int amt, bool showPopup = false);
    void changeOceanHearts(int amt, bool showPopup = false);
    void payCrew();
    void updateIncome();
    int getIncome();
    void ownIsland(const std::shared_ptr<SeaObject>& island, bool moveHere = true);
    void loseIsland(const std::shared_ptr<SeaObject>& island, const std::string& eliminatedByName);
    bool checkOwnsIsland(int idNum, bool checkAllies = false) const;
    void improveLand();
    void checkLevelCap();
    int getNextXP();
    int getXPpercent() const;
    void addXP(int amt);
    void doCPULevelUp();
    void addToEnemies(int eNum);
    bool checkEnemies(int eNum) const;
    void addToVanquished(int eNum);
    bool checkVanquishedLeader(int idNum, bool checkAllies = false) const;
    int getPowerScore();
    void updateStats();
    void setIsPlayer(bool player) { isPlayer = player; }
    // The leader's map marker: its record becomes myShip.
    void setCurrentShip(const std::shared_ptr<SeaObject>& markerRecord, bool placeAtIsland = false);

    // --- Set-up for the game mode, once per leader and game ---
    // Starting gold and army from the mission, the campaign's wars, then setupPowers.
    void setupCampaign();
    // Troop ranks, level, experience, bonuses and powers for the mode; a conquest's starting gold.
    void setupPowers();
    // Takes the leader's vassal provinces for the mission.
    void createVassals();
    // Gold becomes 50 per level.
    void assignGoldToLeader();
    // The level drawn for a conquest or quick-battle leader.
    int setConquerCharacterLevel();
    // Clears bonuses and powers and levels the leader up from 0 by computer level-ups.
    void randomStatsCaptain();

    // --- Garrisons ---
    void transferArmies(bool tookLand);
    void transferArmyToProvince(const std::shared_ptr<SeaObject>& islandObj, bool tookLand);
    void tallyGarrisons();

    // The army count of a troop kind (light, ranged, heavy, cavalry, colossus), or null.
    int* troopCount(int kind);
    // This record's rank for a troop kind; 0 for kinds without one.
    int troopRank(int kind) const;
    bool isGarrisonCommander() const { return characterName == GARRISON_COMMANDER_NAME; }
};
