// The leader's introduction and the chapter title card heard through the
// game's own sound manager on a first start, when the render thread still
// has every line, jingle and theme of the game before it: each sound the
// screen plays must be in memory or the next thing made, and then sound.
#include "CouncilFixture.h"

#include "com/game/menu/CaptainIntroMenu.h"
#include "com/game/menu/GatewayMenu.h"
#include "com/game/seaPhases/ChapterAnim.h"
#include "com/game/tomes/QuestObject.h"
#include "com/game/tomes/tomeOfQuests.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/sound/RenderQueue.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundSources.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

class ScreenSounds : public CouncilFixture {
protected:
    // More than the title screen and the screen itself ask for at once; far
    // fewer than the renders that start-up queues.
    static constexpr std::ptrdiff_t FEW = 16;

    void SetUp() override {
        // As the game renders: everything queued from start-up on, into a
        // cache of this run's own, empty as on a first start.
        platform::setSoundRendering(platform::SoundRendering::Ahead);
        GlobalVars::voiceOn = true;
        GlobalVars::musicOn = true;
    }
    void TearDown() override {
        CouncilFixture::TearDown();
        platform::RenderQueue::shutdown();
        platform::setSoundRendering(platform::SoundRendering::Off);
    }
    static SoundManager& manager() { return *GlobalVars::gameSounds; }

    // Every key was played, and is either in memory or among the first
    // renders to be made; once they are made, those that waited sound.
    void expectHeard(const std::vector<std::string>& keys) {
        platform::Sound::deliverRenders();
        const std::vector<std::string> queue = platform::RenderQueue::queuedKeys();
        std::vector<std::string> waited;
        for (const std::string& key : keys) {
            ASSERT_NE(manager().playingRecord(key), nullptr) << key << " was never played";
            ASSERT_NE(manager().sound(key), nullptr) << key << " is not registered";
            if (manager().sound(key)->ready()) continue;
            waited.push_back(key);
            // Behind the few sounds that earlier screens still wait for, but
            // ahead of everything rendered only ahead of time.
            const auto at = std::find(queue.begin(), queue.end(), key);
            std::string ahead;
            for (auto it = queue.begin(); it != at && it - queue.begin() < 20; ++it)
                ahead += " " + *it;
            EXPECT_LT(at - queue.begin(), FEW)
                << key << " waits behind " << (at - queue.begin()) << " of " << queue.size() << " renders ("
                << ahead << " ...): the screen is long gone when it comes";
        }
        if (::testing::Test::HasFailure()) return;
        platform::RenderQueue::waitUntilMade(waited);
        platform::Sound::deliverRenders();
        for (const std::string& key : waited) {
            EXPECT_TRUE(manager().sound(key)->ready()) << key;
            EXPECT_FALSE(manager().sound(key)->fellBack()) << key;
            EXPECT_TRUE(manager().playingRecord(key)->channel.isPlaying()) << key << " sounds once made";
        }
    }
    static std::string stingerOf(int leader) {
        static const std::map<int, std::string> stingers{
            {1, "ArglaxxStinger"}, {2, "LionelStinger"},   {3, "HelmguardStinger"}, {4, "HeChaosStinger"},
            {7, "BorsStinger"},    {8, "BelgraveStinger"}, {9, "WolfgangStinger"},  {10, "AntaresStinger"}};
        return stingers.at(leader);
    }
};

TEST_F(ScreenSounds, TheIntroductionSoundsItsFlashTitleJingleAndPageOnAFirstStart) {
    newGame(GameModes::CONQUER_THE_REALM, 2);
    openMenu(MenuName::CAPTAIN_INTRO_MENU);
    const double openedAt = now();
    runTo(openedAt, CaptainIntroMenu::JINGLE_AT_MS + 50);
    expectHeard({CaptainIntroMenu::SOUND_FLASH, game->myCaptainObject->captainAndFactionNameSound,
                 stingerOf(2), CaptainIntroMenu::SOUND_PAGE});
}

TEST_F(ScreenSounds, TheChapterTitleSoundsItsHitLineLandingAndJingleOnAFirstStart) {
    toTitle();
    SaveGameObject& s = saved();
    s.clearSaveGame();
    s.gameMode = GameModes::CAMPAIGN;
    s.currentChapter = 1;
    s.currentMission = 1;
    GlobalVars::currentSaveGameNum = 1;
    GlobalVars::gameDataObject = std::make_shared<GameDataObject>();
    GlobalVars::gameDataObject->initGameObject();
    current().navMenuTo(MenuName::GATEWAY_MENU, MenuName::MAIN_MENU);
    auto card = [] {
        auto* g = GlobalVars::gatewayMenu.get();
        return g && g->chapterAnim && g->chapterAnim->onStage() ? g->chapterAnim.get() : nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return card() != nullptr; }, 3000)) << "a new campaign opens on its title";
    const double shownAt = now();
    runTo(shownAt, ChapterAnim::JINGLE_DELAY_MS + 50);
    ASSERT_NE(card(), nullptr) << "the title card lasts 6 s";
    expectHeard({"SlowHitStinger", "Chapter1", "jumpLand",
                 stingerOf(tomeOfQuests::getQuestObject(1, 1)->playerLeader)});
}

} // namespace
