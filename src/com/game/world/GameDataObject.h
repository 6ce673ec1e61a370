#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com/game/world/BattleResultRecord.h"
#include "com/game/world/LeaderRankRecord.h"
#include "com/game/world/RoundHandOffs.h"
#include "com/game/world/SpecialEventRecord.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Timer.h"

class QuestObject;
class SailorObject;
class SeaObject;
class Ship;
struct BattleOutcome;
class tomeOfOceans;
struct EventRecord;
struct TournamentRecord;

// The running game, held by GlobalVars::gameDataObject while a game is on:
// the leaders in turn order and the player's leader, the map, the calendar,
// the mission record, the special event in force, the battle and tournament
// records and every flag of the turn engine. A record lives from the start of
// a game (or of a campaign mission) until the next one replaces it; it is
// never saved.
//
// Leader numbers are 1-4 and 7-10 (12-16 the land monsters); province ids 1-33.
class GameDataObject {
public:
    // Starts the calendar clock: day 1 and a random hour.
    GameDataObject();
    virtual ~GameDataObject() = default;
    GameDataObject(const GameDataObject&) = delete;
    GameDataObject& operator=(const GameDataObject&) = delete;

    // --- Leaders and turn order ---
    std::vector<std::shared_ptr<SailorObject>> captainsArray; // turn order, the player's leader first
    int maxCaptains = 8;                                      // leaders in this game
    int totalCaptains = 0;                                    // leaders created
    int myCaptainNum = -1; // the player's leader number; -1 while none is chosen
    std::shared_ptr<SailorObject> myCaptainObject;
    int currentRound = 1;   // turn-order index of the next slot; -1 makes the next slot the first
    int currentCaptain = 0; // turn-order index of the acting leader
    std::shared_ptr<SailorObject> currentCaptainObject; // whose turn it is
    int playerRoundNum = 2;                             // turn-order index of the player's slot
    std::shared_ptr<SailorObject> otherCaptainObject;   // the other leader of the acting leader's move
    std::vector<int> vanquishedArray;                   // eliminations already announced

    // --- Battle sides and duels ---
    std::shared_ptr<SailorObject> playerCaptainObject;
    std::shared_ptr<SailorObject> computerCaptainObject; // the computer side of the battle or parley
    std::shared_ptr<SailorObject> enemyCaptainObject;    // the acting leader's opponent
    std::shared_ptr<SailorObject> arenaHeroGladiator;
    std::shared_ptr<SailorObject> arenaVillainGladiator;
    std::shared_ptr<SailorObject> peasantCaptainObject; // the garrison commander of a province under attack
    std::shared_ptr<SailorObject> killCaptainObject;    // to be eliminated after a duel
    std::string forceKilledByName;

    // --- Mode and settings ---
    int gameDifficulty = 2; // 1-4; the campaign plays at 1
    int startingCrusaderLevel = 0;
    int xpGrowth = 0;
    int gameLength = 2; // 0-3, as the realm card chose: 26, 52, 104 or 260 days
    int gameLengthDays = 104;
    bool alliesOn = true;
    bool permadeath = false;
    bool destroyAllEnemies = true; // false: a timed game ended by the war council
    bool monstersExist = true;
    int averageWeather = 2;
    int maxIslands = 34; // province slots; slot 0 is a placeholder

    // --- Calendar (the clock advances these) ---
    int currentDay = 1;
    int currentTurn = 1;   // quarter of the season, 1-4
    int currentSeason = 1; // 1-4
    int currentYear = 592;
    bool firstDay = true; // the first new day of the game adds no day
    int daysUntilReset = 1000;
    int daysUntilEndGame = 0;
    bool endOfDayHappening = false;
    int currentHour = 0; // the clock's hour when the record was made

    // --- Mission and game end ---
    int currentChapter = 1;
    int currentMission = 1;
    std::shared_ptr<QuestObject> currentQuestObject;
    bool isColossusQuest = false;
    int colossiDefeated = -1;
    bool finalColossusBattle = false;
    bool questIsOver = false;
    int myFinalRank = -1; // 1 is victory
    bool pirateCouncilReached = false;
    bool firstMetWizard = false;
    bool specialBattleFailed = false;
    bool specialBattleSucceeded = false;
    bool wanderingMonsterKilled = false;
    bool wanderingMonsterFought = false;
    bool tournamentComplete = false;
    std::string wizardBattleResult; // "success" or "failure"
    int myTournamentRank = 10;
    bool finalBattleFought = false;

    // --- Turn flags and turn state ---
    bool roundReady = false;
    bool roundHasEnded = false;
    bool playerTurn = false;
    bool playerActed = false;
    bool playerMovedAlready = false;
    bool cpuThinking = false;
    bool gameStarted = false; // from the first turn on, claims give experience
    bool captainMovedThisTurn = false;
    bool movedThisRound = false;
    int movingExhausted = 0;
    int nextProvinceCount = 0;
    std::shared_ptr<SeaObject> lastProvinceObj;
    std::shared_ptr<SeaObject> destProvinceObj;
    std::string roundNewsText; // empty: no news this turn
    platform::Timer ft1;       // the one cancellable pending step of the round engine
    int treasuryWarnings = 0;
    int crystalBallWarnings = 0;
    int freeGoldCoolDown = 4;
    bool giveTroopsReward = false;
    bool summonWizard = false;
    bool viewImprovements = false;
    bool parleyInProgress = false;
    bool returnToIsland = false;

    // --- Battle state ---
    std::shared_ptr<BattleResultRecord> battleResultObj;
    bool battleInProgress = false;
    int autoBattlePhase = 0;
    int totalCurrentDamage = 0;
    int totalEnemyDamage = 0;
    bool isSiegeBattle = false;
    bool siegeBroken = false;
    bool siegeInCastlePhase = false;
    bool playerBeingInvaded = false;
    bool garrisonBattle = false;
    int landMonsterBattle = 0; // 0, or the land monster's number 12-16
    int wonProvince = 0;
    bool playerWizardInBattle = false;
    bool computerWizardInBattle = false;

    // --- Special events, monster and collectables ---
    std::shared_ptr<SpecialEventRecord> specialEventObject;
    int specialEventTurnsRemaining = 0;
    int specialChance = 1;
    std::shared_ptr<SeaObject> monsterProvinceObj;
    bool monsterMovedThisTurn = false;
    bool monsterCannotAppearAnymore = false;
    std::shared_ptr<SeaObject> collectableProvinceObj;
    int lastCollectableProvinceNum = -1;

    // --- Tournament ---
    std::shared_ptr<TournamentRecord> tournamentObject;
    int tournamentDay = 0;
    bool tournamentOffered = false;

    // --- Survival and quick battle ---
    std::vector<int> survivalCaptainsArray; // leader numbers, then monster numbers
    int survivalCurrentRound = 0;
    int survivalFightsWon = 0;
    int survivalCurrentDifficulty = 0;
    int survivalEnemyCaptainNum = 0;
    bool survivalBattleBegun = false;
    std::vector<int> survivalUpgradesArray;
    int quickBattleSelectedBattlefield = 1;
    bool quickBattleSpellsOn = true;

    // --- The map and once-per-game voice lines ---
    std::shared_ptr<tomeOfOceans> oceanMap; // its islands are the province records by id
    bool buyArmySoundPlayed = false;
    bool garrisonSoundPlayed = false;
    bool tacticsSoundPlayed = false;

    // --- Leader lookups (first match in turn order) ---
    std::shared_ptr<SailorObject> getCaptain(int cNum) const;
    // The leader's title, or "An unknown faction".
    std::string getCaptainTitle(int cNum) const;
    bool checkLeaderInGame(int cNum) const;
    // The leaders minus the eliminated ones after the first; the player's
    // leader, first in turn order, always counts.
    int getCaptainsRemaining() const;
    // Whether the province is some leader's home; with doOwn that leader
    // takes it and it becomes his stronghold.
    bool allCaptainsCheckOwnIsland(const std::shared_ptr<SeaObject>& seaObj, int islandNum,
                                   bool doOwn = false);

    // Starts the build of this game's map.
    void setupOceans();

    // A new day begins with the first leader of the turn order.
    void newDayBegins();

    // --- The round engine (GameDataObjectRounds.cpp, GameDataObjectRoundEnd.cpp) ---
    // Every leader acts once a day in turn order, the player's leader first;
    // each step hands over to the next on a timer or through a card's or a
    // screen's continuation. The pending hand-offs end with the record.
    RoundHandOffs handOffs;
    // Entering the map: day 1 places the leaders; the slot at currentRound begins after 3000 or 1000 ms.
    void beginFirstRound();
    // The turn of the leader at currentRound.
    virtual void beginNextRound();
    // Asks to end the acting leader's turn; refused, ignored, retried or dropped as the turn's state says.
    virtual void endCurrentRound(bool instant = false);
    void forceEndCurrentRound();
    // Eliminates leaders who lost their homes and shows each fallen leader's notice, one at a time.
    virtual void checkVanquishedLeadersThisRound();
    virtual void prepareNextTurn();
    // A new day.
    virtual void continuePrepareNextTurn();
    // A province of the acting leader other than his home rebels.
    void provinceRebels();
    void hideOverlayPanels();
    void hideOverworldButtons();
    void delayedShowEventsPanel(const std::shared_ptr<EventRecord>& card);
    // Delays the first enemy of the player still in the game; the result names his faction.
    std::string delayLeader(int turns);
    // A sound of the turns (voice lines included), by key.
    void playRoundSound(const std::string& key);
    // The acting leader is the player's.
    bool actingIsPlayer() const;
    bool wanderingMonsterOnMap() const;
    // Steps of a turn's start, as beginNextRound runs them.
    void bringLeadersHome();
    void gatherMarkers();
    void playDelayedTurn();
    void playerTurnSetup();
    void warnOfEmptyTreasury();
    void drawTournamentDay();

    // --- Calls of the rounds into the turn's other rules (GameDataObjectTurnCalls.cpp) ---
    // A computer leader's turn; its moves end it.
    virtual void doCPUBrain();
    // One march attempt, or the end of the turn.
    void prepareExploreLand();
    // Moves a leader's marker to a province, claiming it or ending the turn when asked.
    void travelToLand(const std::shared_ptr<SailorObject>& cObject,
                      const std::shared_ptr<SeaObject>& provinceObject, bool doTakeLand = false,
                      bool endTurn = false, bool instant = false);
    // Conquers the province the march was made for, for that leader: the
    // hand-off carries it, as the next turn may point the move elsewhere.
    virtual void takeLand(const std::shared_ptr<SailorObject>& cObject,
                          const std::shared_ptr<SeaObject>& province);
    void moveLeaderTo(const std::shared_ptr<SailorObject>& cObject,
                      const std::shared_ptr<SeaObject>& destProvince, platform::Point destPt,
                      double moveTime);
    // --- Movement, borders and conquest (GameDataObjectMovement.cpp, GameDataObjectRefusals.cpp) ---
    // The acting leader sets out for a province; the first argument plays no part.
    void moveToProvince(bool moveMyPlayer, int provinceId);
    // One step of the walk toward the target: its next neighbour, or the
    // refusal when the walk has run out or cannot start.
    void getNextProvince(const std::shared_ptr<SeaObject>& targetProvince);
    // What the step means, judged at the neighbour the walk has reached:
    // claim, invasion, fight, passage, or walking on.
    void checkPathToLand(const std::shared_ptr<SeaObject>& targetProvince,
                         const std::shared_ptr<SeaObject>& nextProvinceObj);
    bool checkProvinceOwnedByEnemy(const SeaObject& province) const;
    // The acting leader stands next to the province.
    bool checkProvinceBordersMe(const SeaObject& province) const;
    // No neighbour of the province is held by the acting leader or a friend.
    bool checkProvinceBordersEnemy(const SeaObject& province) const;
    bool checkOpenBorders(int leaderNum) const;
    // The player asks the owner for passage through the parley.
    void requestOpenBorders();
    // Both sign, and the acting leader moves in.
    void doOpenBorders();
    // The move is refused: the player is shown why, a computer leader tries elsewhere.
    void checkOutsideBorders(int reason);
    void traceAllProvinceInfo() {}
    // Chooses a computer leader's target and sets out; always false (the move reports back itself).
    bool exploreLand(bool forceAggression = false, bool marchingLineOnly = false);
    // --- What a move asks of the fights and finds (GameDataObjectFightCalls.cpp) ---
    // The automatic battle (GameDataObjectAutoBattle.cpp, below).
    virtual void doAutoBattle();
    // Opens the parley panel.
    void prepareParleyPanel();

    // Applies a decided battle, winner first.
    virtual void doBattleOver(const std::shared_ptr<SailorObject>& winner,
                              const std::shared_ptr<SailorObject>& loser);
    void unlockBattleInProgress();
    void killLeader(const std::shared_ptr<SailorObject>& leader, const std::string& eliminatorName);
    // A beaten army goes home, whatever goHome says.
    void retreatFromLand(const std::shared_ptr<SailorObject>& leader, bool goHome = true);
    // Speaks the player's place in the overall ranking.
    virtual void doLeaderRankNarration(bool playSnd = true);
    // The rewarded advert's outcome: the offer rests for 6 player turns; an
    // advert watched to its end marks the ten-soldier reward (with a cheer)
    // and runs the special-event step at once, or the next that can give it;
    // where its event can never come, the soldiers join at once.
    virtual void addRewardTroops(bool freeGold);

    // The province record of an id on the map, or null.
    std::shared_ptr<SeaObject> getIsland(int idNum) const;

    // Takes the province out of the owned lists of every leader but the one of that number.
    void freeUpLand(int idNum, int characterNum);

    // Builds the garrison commander of a province into peasantCaptainObject:
    // the garrison leaves the province and joins its army.
    void setupPeasantCaptainObject(int cLev, const std::shared_ptr<SeaObject>& provinceObj, bool isPlayer);
    // Puts a victorious garrison commander's soldiers back into the province.
    void restoreGarrisonTroops(const std::shared_ptr<SeaObject>& provinceObj, const SailorObject& cObject);

    // --- Set-up by mode (GameDataObjectSetup.cpp); runs on the running game ---
    // Builds the game of the saved mode: settings, leaders in turn order with
    // the player's leader first and alone as the player, the mission record
    // and, in the campaign and a conquest, every leader's start.
    void initGameObject();
    // A new campaign at chapter 1, mission 1, with the first chapter's hero standing for the player.
    void setupNewCampaign();
    // The player's leader by number; a number not in the game marks nobody.
    void setMyCaptain(int cNum);
    void createAllCaptains();
    void addCaptain(int cNum);
    void shuffleCaptains();
    void moveMyCaptainToFront();
    void loadConquerSettings();
    void traceParams();

    // --- Survival and quick battle (GameDataObjectSurvival.cpp, GameDataObjectQuickBattle.cpp) ---
    // A new run: the opponents in random order, leaders before monsters, then the first round.
    void setupSurvivalGame();
    // On to the next opponent, starting a new pass after the last one.
    void doNextSurvivalRound();
    // The opponent record of a leader or monster number, levelled by its place in the list.
    void getSurvivalCaptain(int cNum);
    void setSurvivalArmies();
    // Both armies for a quick battle of size 1 to 4.
    void setQuickBattleArmies(int size);

    // A fresh battle record for side A (the attacker) against side B.
    void setupBattleResultObject(const SailorObject& captainObjectA, const SailorObject& captainObjectB);

    // --- Rankings and the leaders' voices (GameDataObjectRankings.cpp) ---
    std::vector<LeaderRankRecord> leaderRanksArray; // the last ranking, best first
    // Every leader of the game, eliminated ones too, ranked on a statistic by
    // its key, largest first; an unknown key ranks everyone at 0.
    std::vector<LeaderRankRecord> rankLeadersOn(const std::string& searchType);
    // The leader's place from 0 in the last ranking; 0 when he is not in it.
    int getLeaderRank(const std::shared_ptr<SailorObject>& cObject) const;
    // Ranks on "overall" again and stops the player's place announcement.
    void stopLeaderRankNarration();
    // The leader's musical sting (music and voice on).
    void playCaptainJingle(int cNum);
    // The leader's spoken leader-and-faction title (voice on).
    void playFactionTitle(int cNum);

    // --- The tournament (GameDataObjectTournament.cpp) ---
    // A new tournament record: the eight entrants, at least four of whom
    // accept unless 200 passes of invitations fail, and the gold prizes.
    void setupTournamentObject();
    // The one offer of this game record, on the tournament day at a turn's
    // start: true when the round must stop for the invitation or the tournament.
    bool offerTournament(bool force);
    // The map gives way to the tournament screen.
    void beginTournament();
    // An event of the tournament is over: its outcome is kept and the tournament screen reopens.
    void continueTournament(bool victory, int points, int enemyPoints);
    // The player leaves the tournament; the conductor returns to the map.
    void completeTournament() {}
    // Opens the adventure screen: 0 a random adventure, 99 the tournament invitation.
    void doAdventure(int adventureNumber);

    // --- The automatic battle (GameDataObjectAutoBattle.cpp) ---
    // doAutoBattle (with the moves' calls above) fights the acting leader
    // (side A) against enemyCaptainObject (side B) over destProvinceObj on
    // the map, in timed phases of dice until a side falls; the larger army
    // then wins. The player's sieges go to the parley unless the policy
    // fights them too.
    // The marker's sway in battle: out, back and out again.
    void circleFoe(const std::shared_ptr<Ship>& ship, bool clockwise);
    // One phase: both sides roll, and each side is dealt the running total against it.
    void doAutoBattlePhase();
    // Deals a running damage total to one side: the colossus may fall, the
    // cavalry takes the first blows, the rest cut down soldiers of any kind,
    // and from the third phase on the side may fall.
    void doAutoBattleDamage(SailorObject& whichCaptainObject, int totalDamage);
    // A fallen side ends the battle; otherwise the next phase follows.
    void doAutoBattlePhaseComplete();
    platform::Timer autoBattleStep; // the battle's next step

    // --- The outcome of a battle (GameDataObjectBattleOver.cpp, GameDataObjectBattleReport.cpp) ---
    // The province changes hands, or stays, and the beaten army goes home.
    void settleBattleGround(const std::shared_ptr<SailorObject>& winner,
                            const std::shared_ptr<SailorObject>& loser);
    // The player's hand-fought battles end on a card; every other battle is the turn's news.
    void showBattleWonCard(const BattleOutcome& outcome);
    void showBattleLostCard(const BattleOutcome& outcome);
    void reportBattleNews(const BattleOutcome& outcome);
    // Eliminates killCaptainObject in the name of forceKilledByName: a card's continuation.
    void forceKillLeader();
    // The acting leader goes back where his turn began, and the turn ends.
    void withdrawToLastProvince();
    // A leader found on foreign land goes home, and the turn ends.
    void findFriendlyLand(const std::shared_ptr<SailorObject>& leader);

    // --- Totals of a decided battle (GameDataObjectBattleTally.cpp) ---
    // The dead of both sides of the battle record, the losing side's leader
    // among them, never more than a side brought.
    void tallyBattleDead();
    // The experience a battle brings: 2.5 a fallen foe for the winner, 1.25
    // for the loser, 5 at least.
    int tallyXP(int amount, bool winner) const;

    // --- Mission goals and mission end (GameDataObjectQuestGoals.cpp, GameDataObjectQuestEnd.cpp) ---
    // The goal test, skipped while a battle is on: true when it ended the mission.
    bool doPreCheckQuestComplete();
    // The first decision of the checks in judging order, or ["", false].
    virtual std::pair<std::string, bool> checkQuestComplete();
    // Ends the mission or game, once for the life of the record: the sound,
    // the popup line, then the epilogue, the council or the mission card.
    virtual void doQuestComplete(const std::string& questString, bool success);
    // Ends a destroy-all conquest for the leader epilogue; a fallen player never wins.
    virtual void destroyAllEnemiesComplete(bool success);
    virtual void continueDestroyAllEnemiesComplete();
    // The map opens the council of lords.
    virtual void doPirateCouncil();
    // The saved progress notes the outcome and play goes to the mission card.
    virtual void doEndMissionPanel(bool success);
    // A new game record for the saved chapter and mission, the player at its leader.
    void doContinueCampaign();
    // One check of QuestGoalTypes on the mission and the game: none when it
    // does not decide and judging goes on; otherwise [message, success], where
    // an empty message ends the judging with nothing decided.
    std::optional<std::pair<std::string, bool>> checkQuestGoal(int goalType);

    // --- Special events (GameDataObjectSpecialEvents.cpp) ---
    // No event in force, and no turns of one left.
    void createEmptySpecialEvent();
    // The one-time blow or windfall of the event in force, on the player's leader and the map.
    void doInstantSpecialEvent();
    // At the player's round: a collectable may be placed, a waiting reward is
    // given, the event in force counts down, or a new one may be drawn. True
    // when an event card is on its way.
    bool createSpecialEvent();
    // The continuation of a refusal card: the player's turn goes on.
    void resumeTurnAfterEvent() {}

    // --- Collectables and the dig (GameDataObjectCollectables.cpp) ---
    // From day 3, at most one at a time, never on the acting leader's province: true when placed.
    bool createCollectable();
    // The map forgets its collectable; the province drawn last is kept.
    void clearCollectable();
    // The player or the acting leader standing on the collectable takes it; otherwise the turn ends.
    virtual void checkCollectableAtProvince();
    // The map's Dig command on a province.
    void doDig(int provinceId);
    void endDig();

    // --- The wandering monster (GameDataObjectMonster.cpp) ---
    // On a random province, unless one roams already.
    void createWanderingMonster(int kind);
    // The monster leaves for good: no monster event any more.
    void destroyWanderingMonster();
    // The day's step to a neighbouring province, then the check there.
    void moveWanderingMonster();
    // The monster meets the player (a land battle), a leader's army, a garrison, or nobody.
    virtual void checkWanderingMonsterAtProvince();
    // The player must fight the monster over its province.
    void forceWanderingMonsterBattle();
    // Beaten by a computer leader: the monster leaves the map, and may come again.
    void killWanderingMonster();
};
