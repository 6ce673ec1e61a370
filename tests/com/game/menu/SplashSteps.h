#pragma once
#include "com/game/GlobalVars.h"
#include "com/game/misc/DecisionBox.h"
#include "com/twsTools/utils/SoundManager.h"
#include "platform/runtime/App.h"
#include "platform/storage/Storage.h"
#include "support/GameHarness.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Steps through the splash shared by the tests of the first menus.
namespace splash {

// Records the sounds asked for, with the time of asking.
class RecordingSounds : public SoundManager {
public:
    std::vector<std::pair<std::string, double>> played;
    void playSound(const std::string& id, double volume, int repetitions, double panning) override {
        (void)volume, (void)repetitions, (void)panning;
        played.emplace_back(id, platform::App::current()->now());
    }
    int count(const std::string& id) const {
        int n = 0;
        for (const auto& p : played)
            n += p.first == id;
        return n;
    }
};

// Answers the first-start question once its buttons have come in.
inline bool answerFirstStartQuestion(testsupport::GameHarness& h, bool fullScreen) {
    h.advance(700);
    return h.clickButton(fullScreen ? DecisionBox::YES : DecisionBox::NO);
}

// The settings store of the run, as the game left it.
inline platform::KeyValueStore storedSettings() {
    return platform::Storage().openStore(GlobalVars::gameName + "Settings");
}

// Keeps what a run stored, for the next run on the same device.
class Device {
public:
    // Copies the harness's storage folders aside.
    void keep(const testsupport::GameHarness& h) {
        const std::filesystem::path next =
            h.storageDir().parent_path() / (h.storageDir().filename().string() + "-kept");
        // Each restart keeps the folders of a new harness: the last run's copy
        // has been put back by now and would otherwise be left in /tmp.
        std::error_code ec;
        if (!kept_.empty() && kept_ != next) std::filesystem::remove_all(kept_, ec);
        kept_ = next;
        std::filesystem::remove_all(kept_);
        std::filesystem::copy(h.storageDir(), kept_, std::filesystem::copy_options::recursive);
    }
    // A start-up step for the next harness: puts the kept folders back.
    std::function<void(platform::App&)> restore() const {
        return [kept = kept_](platform::App&) {
            for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
                const std::filesystem::path to = std::getenv(var);
                const std::filesystem::path from = kept / to.filename();
                if (std::filesystem::exists(from))
                    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
            }
        };
    }
    ~Device() {
        std::error_code ec;
        if (!kept_.empty()) std::filesystem::remove_all(kept_, ec);
    }

private:
    std::filesystem::path kept_;
};

} // namespace splash
