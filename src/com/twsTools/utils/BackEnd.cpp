#include "com/twsTools/utils/BackEnd.h"

#include "com/game/GlobalVars.h"
#include "com/game/world/SaveGameObject.h"
#include "platform/links/LinkOpener.h"
#include "platform/runtime/App.h"

#include <algorithm>
#include <memory>
#include <utility>

BackEnd::BackEnd() : BackEnd(platform::Storage()) {}

BackEnd::BackEnd(platform::Storage storage) : storage_(std::move(storage)) {
    setName("BackEnd");
    storage_.removeLeftoverTemporaries();
    GlobalVars::saveGameObject = std::make_shared<SaveGameObject>();
    if (platform::App::current()) createSaveGameIcon();
    addEventListener(GlobalVars::SCREEN_METRICS_CHANGED, [this](platform::Event&) { placeSaveGameIcon(); });
    // Not yet in the display tree: nobody hears the result, the slot
    // summaries are what this read is for.
    loadGameDataObject();
}

std::string BackEnd::settingsStoreName() {
    return GlobalVars::gameName + "Settings";
}

std::string BackEnd::saveFileName() {
    return GlobalVars::gameName;
}

void BackEnd::tellOnTitle(const std::string& text) {
    if (std::find(toldNotices_.begin(), toldNotices_.end(), text) != toldNotices_.end()) return;
    toldNotices_.push_back(text);
    titleNotices_.push_back(text);
}

std::vector<std::string> BackEnd::takeTitleNotices() {
    return std::exchange(titleNotices_, {});
}

void BackEnd::doNavURL(const std::string& url, const std::string& targetPage) {
    (void)targetPage;
    // An address left unset by the deployment is no page to open.
    if (url.empty()) return;
    platform::openLink(url);
}

void BackEnd::subscribeOnYouTube() {
    doNavURL(links.videoChannel);
}

void BackEnd::followOnTwitter() {
    doNavURL(links.newsPage);
}
