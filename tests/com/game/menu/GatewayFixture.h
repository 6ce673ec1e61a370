#pragma once
// The gateway in the running game: a game record prepared as the new-game
// wizard or the end of a mission leaves it, then the real navigation to the
// gateway, driven on the virtual clock.
#include "PortalFixture.h"
#include "com/game/menu/GatewayMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/seaPhases/ChapterAnim.h"
#include "com/game/seaPhases/MissionAnim.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/game/world/SoundRecorder.h"
#include "com/twsTools/animation/twsBtn.h"
#include "com/twsTools/utils/MusicManager.h"
#include "platform/assets/Clip.h"

#include <algorithm>
#include <filesystem>

class GatewayFixture : public PortalFixture {
protected:
    std::unique_ptr<SoundsGuard> sounds;

    void SetUp() override {
        toTitle();
        sounds = std::make_unique<SoundsGuard>();
        GlobalVars::voiceOn = true;
        GlobalVars::musicOn = true;
    }
    void TearDown() override {
        PortalFixture::TearDown();
        sounds.reset();
    }
    SaveGameObject& saved() { return *GlobalVars::saveGameObject; }
    GameDataObject& game() { return *GlobalVars::gameDataObject; }

    // A campaign in slot A at that chapter and mission, its record built.
    void campaign(int chapter, int mission) {
        saved().clearSaveGame();
        saved().gameMode = GameModes::CAMPAIGN;
        saved().currentChapter = chapter;
        saved().currentMission = mission;
        GlobalVars::currentSaveGameNum = 1;
        newRecord();
    }
    void newRecord() {
        GlobalVars::gameDataObject = std::make_shared<GameDataObject>();
        game().initGameObject();
    }
    // Navigates to the gateway as the menus do and waits until it is up.
    void enterGateway() {
        current().navMenuTo(MenuName::GATEWAY_MENU, MenuName::MAIN_MENU);
        ASSERT_TRUE(
            runUntil([] { return GlobalVars::gatewayMenu && GlobalVars::gatewayMenu->onStage(); }, 500));
    }
    GatewayMenu* gateway() { return GlobalVars::gatewayMenu.get(); }
    MissionAnim* missionCard() {
        auto* g = gateway();
        return g && g->missionAnim && !g->missionAnim->killed() && g->missionAnim->onStage()
                   ? g->missionAnim.get()
                   : nullptr;
    }
    ChapterAnim* chapterCard() {
        auto* g = gateway();
        return g && g->chapterAnim && !g->chapterAnim->killed() && g->chapterAnim->onStage()
                   ? g->chapterAnim.get()
                   : nullptr;
    }
    std::string heading(const char* field) { return missionCard()->headingMC->textOf(field); }
    // Waits for the ready button to be up and fully in, then presses it.
    bool pressReady() {
        if (!runUntil(
                [&] {
                    auto* card = missionCard();
                    return card && card->buttonReady && card->buttonReady->alpha() >= 1;
                },
                3000))
            return false;
        h->advance(600); // past the bounce
        return h->clickButton("buttonReady");
    }
    int timesPlayed(const std::string& key) const {
        const auto& played = sounds->sounds->played;
        return static_cast<int>(std::count(played.begin(), played.end(), key));
    }
    std::filesystem::path saveFile() const {
        return h->storageDir() / "data" / "brassmoor-crusader-vantor" / GlobalVars::gameName;
    }
    // Pictures of the cards go to <build>/gateway-screenshots/.
    static std::filesystem::path shots() {
        auto dir = std::filesystem::current_path() / "gateway-screenshots";
        std::filesystem::create_directories(dir);
        return dir;
    }
    std::string theme() const {
        return GlobalVars::musicManager && GlobalVars::musicManager->currentTheme
                   ? *GlobalVars::musicManager->currentTheme
                   : "";
    }
};
