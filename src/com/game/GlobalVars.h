#pragma once
#include "com/game/misc/GameProfile.h"
#include "platform/runtime/Timer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Main;
class GamePortal;
class BackEnd;
class SoundManager;
class MusicManager;
class GameParticleLayer;
class FXParticleLayer;
class BaseMenu;
class SettingsMenu;
class WorldMenu;
class GatewayMenu;
class GameDataObject;
class SaveGameObject;

// The one process-wide record of shared state. Fields are read and assigned
// directly; nothing watches them, but a change of the screen metrics is
// announced (SCREEN_METRICS_CHANGED). A part that changes a stored setting asks
// the back end to write the settings store.
//
// Whole-number fields keep only the whole part of what is stored into them
// (UNumber::toInt when the value is a real number).
class GlobalVars {
public:
    GlobalVars() = delete;

    // Puts every field back to its value at program start (a fresh run of the
    // game inside one process, as the test harness does).
    static void resetForNewRun();

    // Lets go of the live handles below and the pending timer, leaving every
    // other field as it is. The entry object calls it as it ends, so that the
    // game's objects go while the App and the program's statics they use
    // (the buttons' numbers, the texture pools, the log) are still there.
    static void releaseHandles();

    // Takes the sound manager into gameSounds and registers every sound key of
    // the library, once at start-up.
    static void initSounds();

    // --- Singletons and live handles (empty until their writer sets them) ---
    static inline Main* ROOT = nullptr;
    static inline std::shared_ptr<GamePortal> gamePortal;
    static inline std::shared_ptr<BackEnd> backEnd;
    static inline std::shared_ptr<SoundManager> gameSounds;
    static inline std::shared_ptr<MusicManager> musicManager;
    static inline std::shared_ptr<GameParticleLayer> gameParticleLayer;
    static inline std::shared_ptr<FXParticleLayer> fxParticleLayer;
    static inline std::shared_ptr<BaseMenu> currentMenu;
    static inline std::shared_ptr<SettingsMenu> settingsMenu;
    static inline std::shared_ptr<WorldMenu> worldMenu;
    static inline std::shared_ptr<GatewayMenu> gatewayMenu;
    static inline std::shared_ptr<GameDataObject> gameDataObject;
    static inline std::shared_ptr<SaveGameObject> saveGameObject;

    // --- Menu, pool and phase names ---
    static inline std::string currentMenuName;
    static inline std::string lastMenuName;
    static inline std::string currentSection;
    static inline std::string gamePhase;

    // --- Screen and stage metrics ---
    static inline int stageW = 1025; // the portal sets 1024 once the native stage is ready
    static inline int stageH = 768;
    static inline int stageWC = 400;
    static inline int stageHC = 300;
    static inline int fullScreenW = 0;
    static inline int fullScreenH = 0;
    static inline int fullScreenWC = 0;
    static inline int fullScreenHC = 0;
    static inline double stageScale = 1;
    static inline int worldLeftX = 0;
    // Sent through the whole display tree (broadcast from the stage) once the
    // screen metrics above have been worked out again for a new drawable size:
    // full screen switched, the window resized, another display. Whatever lays
    // itself out by them listens for it on itself and lays itself out again.
    static constexpr const char* SCREEN_METRICS_CHANGED = "screenMetricsChanged";
    static inline double antiAliasValue = 0;
    static inline int fps = 0;

    // --- Build identity and profile ---
    static inline const std::string gameName = "BrassmoorCrusaderVantorFinal";
    static inline const std::string gameNameFull = "Brassmoor Crusader Vantor";
    static inline const std::string gameVersionIOS = "1.0.8";
    static inline const std::string gameVersionAndroid = "1.0.8";
    static inline const std::string gameVersionDesktop = "1.0.11";
    static inline const std::string gameVersionMinor = "A";
    static inline std::string gameProfile = GameProfile::DESKTOP;
    static inline bool isMobile = false;
    // Rewarded-advert unit identifiers of the deployment; this build carries
    // none of its own, so they are placeholders.
    static inline const std::string adMobIOS_adString_reward = "brassmoor-ios-reward-unit";
    static inline const std::string adMobAndroid_adString_reward = "brassmoor-android-reward-unit";

    // --- Player settings (all but showErrorsOn are held by the settings store) ---
    static inline double soundVolume = 1;
    static inline double musicVolume = 0.5;
    static inline bool musicOn = true;
    static inline bool soundOn = true;
    static inline bool voiceOn = true;
    static inline bool particlesOn = true;
    static inline bool fancyEffectsOn = true;
    static inline bool showProvinceNames = true;
    static inline int turnSpeed = 2;      // 1 fast, 2 medium, 3 slow
    static inline int leaderIconType = 2; // 1 hero, 2 portrait, 3 steed
    static inline int mapStyle = 1;       // 1 Vantor, 2 classic
    static inline bool verticalButtons = true;
    static inline bool runFullScreen = true;
    static inline bool firstSetup = false;
    static inline int maxChapter = 1;
    static inline int characterIDCounter = 1;
    static inline bool transitionsOn = true;
    static inline bool scaleStretchOn = true;
    static inline int particlesMax = 200;
    static inline bool weatherFXOn = true;
    static inline bool advertisingOn = true;
    static inline int totalTimesPlayed = 0;
    static inline std::vector<std::string> achievements;
    static inline bool showErrorsOn = false; // not stored

    // --- Flow flags ---
    static inline bool gamePaused = false;
    static inline bool gameInProgress = false;
    static inline bool loadingFromSavedGame = false;
    static inline bool loadingDeathPhase = false;
    static inline bool chapterAnimShowing = false;
    static inline bool missionAnimShowing = false;
    static inline bool introPlaying = false;
    static inline bool isShaking = false;
    // Land battles opened since the program started: each battle's serial,
    // never reused, so a luck roll of an old battle is known for one.
    static inline int landBattlesOpened = 0;

    // --- Pending timer ---
    // The one pending music-rotation timer of the world map and the land
    // battle; menu changes, music changes and colossus fights cancel it.
    static inline platform::Timer battleMusicTimeout;

    // --- Popup stack ---
    static inline int popupYPos = 0; // 0: the next popup starts at stageHC
    static inline int totalPopups = 0;

    // --- Campaign slot (1 to 3, 0 when none) ---
    static inline int currentSaveGameNum = 0;

    // --- World-map values ---
    static inline double mapScale = 0.5;
    static inline int mapLockX = 0;
    static inline int mapLockY = 0;

    // --- Fixed values ---
    static constexpr std::uint32_t bgQuadColour1 = 0xDBAA57; // bottom of the backdrop gradient
    static constexpr std::uint32_t bgQuadColour2 = 0xDC953C; // top of the backdrop gradient
    static constexpr bool zoomedOut = true;
    static constexpr bool flatSoldiers = false;
};
