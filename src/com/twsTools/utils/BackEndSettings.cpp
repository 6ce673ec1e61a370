// The settings store: the stored fields of GlobalVars under their own names.
#include "com/twsTools/utils/BackEnd.h"

#include "com/game/GlobalVars.h"
#include "platform/runtime/Log.h"
#include "platform/sound/AudioOutput.h"

#include <climits>
#include <variant>

namespace {

using G = GlobalVars;
using platform::KeyValueStore;
using platform::StoreValue;

struct IntField {
    int* field;
    int min = INT_MIN;
    int max = INT_MAX;
};
struct RealField {
    double* field;
    double min = 0;
    double max = 1;
};
using Field = std::variant<IntField, RealField, bool*, std::vector<std::string>*>;

struct Setting {
    const char* key;
    Field field;
};

// In the order they are written. A stored value outside its range is not
// one the game could have written, so it is treated like one of the wrong kind.
const Setting SETTINGS[] = {
    {"characterIDCounter", IntField{&G::characterIDCounter}},
    {"soundVolume", RealField{&G::soundVolume}},
    {"musicVolume", RealField{&G::musicVolume}},
    {"soundOn", &G::soundOn},
    {"musicOn", &G::musicOn},
    {"voiceOn", &G::voiceOn},
    {"transitionsOn", &G::transitionsOn},
    {"particlesOn", &G::particlesOn},
    {"scaleStretchOn", &G::scaleStretchOn},
    {"particlesMax", IntField{&G::particlesMax, 1}},
    {"weatherFXOn", &G::weatherFXOn},
    {"advertisingOn", &G::advertisingOn},
    {"fancyEffectsOn", &G::fancyEffectsOn},
    {"runFullScreen", &G::runFullScreen},
    {"firstSetup", &G::firstSetup},
    {"totalTimesPlayed", IntField{&G::totalTimesPlayed}},
    {"showProvinceNames", &G::showProvinceNames},
    {"leaderIconType", IntField{&G::leaderIconType, 1, 3}},
    {"mapStyle", IntField{&G::mapStyle, 1, 2}},
    {"turnSpeed", IntField{&G::turnSpeed, 1, 3}},
    {"maxChapter", IntField{&G::maxChapter, 1, 9}},
    {"achievements", &G::achievements},
    {"verticalButtons", &G::verticalButtons},
};

constexpr const char* FIRST_RUN_MARKER = "particlesMax";

StoreValue storedForm(const Field& f) {
    struct Visit {
        StoreValue operator()(const IntField& f) const { return StoreValue(std::int32_t{*f.field}); }
        StoreValue operator()(const RealField& f) const { return StoreValue(*f.field); }
        StoreValue operator()(bool* b) const { return StoreValue(*b); }
        StoreValue operator()(std::vector<std::string>* list) const {
            StoreValue::List out;
            for (const auto& id : *list)
                out.emplace_back(id);
            return StoreValue(std::move(out));
        }
    };
    return std::visit(Visit{}, f);
}

// False when the store holds nothing the field can take; the field is then
// left as it is.
bool readInto(const KeyValueStore& store, const char* key, const Field& f) {
    struct Visit {
        const KeyValueStore& store;
        const char* key;
        bool operator()(const IntField& f) const {
            auto v = store.getInt(key);
            if (!v || *v < f.min || *v > f.max) return false;
            *f.field = *v;
            return true;
        }
        bool operator()(const RealField& f) const {
            // A whole-number volume is still a number.
            std::optional<double> v = store.getReal(key);
            if (!v)
                if (auto i = store.getInt(key)) v = *i;
            if (!v || !(*v >= f.min && *v <= f.max)) return false;
            *f.field = *v;
            return true;
        }
        bool operator()(bool* b) const {
            auto v = store.getBool(key);
            if (!v) return false;
            *b = *v;
            return true;
        }
        bool operator()(std::vector<std::string>* list) const {
            auto v = store.getList(key);
            if (!v) return false;
            list->clear();
            for (const auto& e : *v)
                if (auto id = e.asText()) list->push_back(*id);
            return true;
        }
    };
    return std::visit(Visit{store, key}, f);
}

} // namespace

bool BackEnd::writeSettings() {
    KeyValueStore store = storage_.openStore(settingsStoreName());
    store.clear(); // so the keys go down in their own order, whatever the old file held
    for (const auto& s : SETTINGS)
        store.set(s.key, storedForm(s.field));
    const bool written = store.flush();
    if (!written) platform::logWarn("The settings could not be written; the ones stored before are kept.");
    platform::AudioOutput::setMasterVolume(GlobalVars::soundOn ? 1 : 0);
    return written;
}

void BackEnd::loadSettings() {
    KeyValueStore store = storage_.openStore(settingsStoreName());
    if (store.unreadable()) {
        platform::logError("The settings could not be read; the stored ones are not written over.");
        tellOnTitle(SETTINGS_UNREADABLE_TEXT);
    }
    // A marker that is there but of no use is damage, not a first run: the
    // other settings are still the player's.
    const bool markerDamaged = store.heldUnusable(FIRST_RUN_MARKER) ||
                               (store.contains(FIRST_RUN_MARKER) && !store.getInt(FIRST_RUN_MARKER));
    const auto marker = store.getInt(FIRST_RUN_MARKER);
    if (!markerDamaged && (!marker || *marker == 0)) {
        saveSettings();
        return;
    }
    std::string damaged;
    for (const auto& s : SETTINGS) {
        if (readInto(store, s.key, s.field) || !(store.contains(s.key) || store.heldUnusable(s.key)))
            continue;
        platform::logWarn(std::string("The stored setting \"") + s.key +
                          "\" is not one the game can use; it keeps its default.");
        damaged += damaged.empty() ? s.key : std::string(", ") + s.key;
    }
    // Before the next write puts the defaults in their place.
    if (!damaged.empty()) store.keepDamagedCopy("unusable " + damaged);
}
