/*
 * Returns the process-wide state to its starting values. releaseHandles drops the shared handles
 * and the pending timer; resetForNewRun clears ROOT, calls it, then rewrites plain values. These
 * repeat the header's initialisers, so a changed default must be changed in both places.
 */
#include "com/game/GlobalVars.h"

// An object is destroyed here only if its handle was the last owner.
void GlobalVars::releaseHandles() {
    gamePortal = nullptr;
    backEnd = nullptr;
    gameSounds = nullptr;
    musicManager = nullptr;
    gameParticleLayer = nullptr;
    fxParticleLayer = nullptr;
    currentMenu = nullptr;
    settingsMenu = nullptr;
    worldMenu = nullptr;
    gatewayMenu = nullptr;
    gameDataObject = nullptr;
    saveGameObject = nullptr;
    battleMusicTimeout.cancel();
}

// landBattlesOpened is left out, so battle serials stay unique across runs in one process.
void GlobalVars::resetForNewRun() {
    ROOT = nullptr;
    releaseHandles();

    currentMenuName.clear();
    lastMenuName.clear();
    currentSection.clear();
    gamePhase.clear();

    stageW = 1025;
    stageH = 768;
    // Not half of stageW and stageH: Main::doStageGlobals later derives the centres, 1025 * 0.5
    // giving 512 and 768 * 0.5 giving 384.
    stageWC = 400;
    stageHC = 300;
    fullScreenW = 0;
    fullScreenH = 0;
    fullScreenWC = 0;
    fullScreenHC = 0;
    stageScale = 1;
    worldLeftX = 0;
    antiAliasValue = 0;
    fps = 0;

    gameProfile = GameProfile::DESKTOP;
    isMobile = false;

    soundVolume = 1;
    musicVolume = 0.5;
    musicOn = true;
    soundOn = true;
    voiceOn = true;
    particlesOn = true;
    fancyEffectsOn = true;
    showProvinceNames = true;
    turnSpeed = 2;
    leaderIconType = 2;
    mapStyle = 1;
    verticalButtons = true;
    runFullScreen = true;
    firstSetup = false;
    maxChapter = 1;
    characterIDCounter = 1;
    transitionsOn = true;
    scaleStretchOn = true;
    particlesMax = 200;
    weatherFXOn = true;
    advertisingOn = true;
    totalTimesPlayed = 0;
    achievements.clear();
    showErrorsOn = false;

    gamePaused = false;
    gameInProgress = false;
    loadingFromSavedGame = false;
    loadingDeathPhase = false;
    chapterAnimShowing = false;
    missionAnimShowing = false;
    introPlaying = false;
    isShaking = false;

    popupYPos = 0;
    totalPopups = 0;
    currentSaveGameNum = 0;

    mapScale = 0.5;
    mapLockX = 0;
    mapLockY = 0;
}
