// The save file (its format in SaveFileFormat): written atomically, read
// back with its backup standing in for a damaged or missing file.
#include "com/twsTools/utils/BackEnd.h"

#include "com/game/GlobalVars.h"
#include "com/game/menu/BaseMenu.h"
#include "com/game/misc/GameModes.h"
#include "com/game/misc/PopupTypes.h"
#include "com/game/world/GameDataObject.h"
#include "com/game/world/SaveGameObject.h"
#include "com/twsTools/utils/SaveFileFormat.h"
#include "platform/amf3/Amf3Error.h"
#include "platform/amf3/Encoder.h"
#include "platform/runtime/Log.h"

namespace {

using platform::amf3::Value;

} // namespace

// Also leaves the encoded record in SavedGameDataObjectByteArray. doSaveGameDataObject calls this
// inside its try block, so an Amf3Error from encoding the record counts as a failed save.
Value BackEnd::saveFileValue() {
    const SaveGameObject& record = *GlobalVars::saveGameObject;
    SavedGameDataObjectByteArray = platform::amf3::encode(record.toValue());
    return SaveFileFormat::fileValue(SavedGameDataObjectByteArray, record.gameDataID);
}

bool BackEnd::doSaveGameDataObject(bool deleted) {
    SaveGameObject& record = *GlobalVars::saveGameObject;
    // Outside a campaign nothing at all is written, not even the settings, and the player is told
    // nothing.
    if (!deleted && record.gameMode != GameModes::CAMPAIGN) return false;
    const GameDataObject* game = GlobalVars::gameDataObject.get();
    // For a deletion the running campaign is not copied into the record, so the slots are written
    // as they stand.
    if (!deleted && game && game->myCaptainObject) record.saveMyGame(*game->myCaptainObject);

    // Stays false when encoding throws, so that case and a failed write both end in
    // tellSaveFailed.
    bool written = false;
    try {
        const platform::amf3::Bytes bytes = platform::amf3::encode(saveFileValue());
        written = storage_.writeFile(saveFileName(), bytes);
    } catch (const platform::Amf3Error& e) {
        platform::logError(std::string("The save record could not be encoded: ") + e.what());
    }
    if (written) {
        saveIconTimer_ =
            platform::Timer::once(SAVE_ICON_DELAY_MS, lifeToken(), [this] { showSaveGameIcon(); });
    } else {
        tellSaveFailed();
    }

    // Reading back a store that could not be written would undo the
    // player's latest changes.
    if (writeSettings()) loadSettings();
    // Speaks for the save file alone; the outcome of the settings write is not part of it.
    return written;
}

void BackEnd::tellSaveFailed() {
    platform::logError("The save file could not be written; the one saved before is kept.");
    // Without a current menu the failure is only logged.
    if (GlobalVars::currentMenu) GlobalVars::currentMenu->addPopupText(SAVE_FAILED_TEXT, PopupTypes::NORMAL);
}

std::optional<Value> BackEnd::storedRecord(const std::vector<std::uint8_t>& fileBytes, std::string& reason) {
    auto stored = SaveFileFormat::read(fileBytes, reason);
    if (!stored) return std::nullopt;
    // Replaced only once the file has been decoded, so a failed read leaves the earlier bytes in
    // place.
    SavedGameDataObjectByteArray = std::move(stored->recordBytes);
    return std::move(stored->record);
}

// Tries the file first, then its backup. A sound file returns at once; a damaged one is set aside,
// an unreadable one is left where it is, and a missing one goes straight to the backup. Callers
// get a record or nothing, while the logging and the title notices are dealt with here.
std::optional<Value> BackEnd::soundSavedRecord() {
    const std::string name = saveFileName();
    const platform::FileRead file = storage_.readFile(name);
    std::string reason;
    if (file.read()) {
        if (auto record = storedRecord(file.bytes, reason)) return record;
        // Moved aside, so the next save does not write over what may yet be mended.
        storage_.setAsideCorrupt(name, "the save file cannot be read: " + reason);
    }
    if (file.unreadable()) {
        // Storage keeps it from being written over, so no save succeeds this run.
        platform::logError("The save file could not be read (" + file.error +
                           "); it is left as it is and no save is written over it.");
        tellOnTitle(SAVE_UNREADABLE_TEXT);
    }
    const std::string state = file.missing() ? "missing" : file.unreadable() ? "unreadable" : "damaged";

    const platform::FileRead backup = storage_.readBackup(name);
    // Neither file is there, as on a first run, so this returns without a log line or a notice.
    if (file.missing() && backup.missing()) return std::nullopt; // no save yet
    std::string backupReason = backup.missing() ? "there is none" : backup.error;
    if (backup.read()) {
        if (auto record = storedRecord(backup.bytes, backupReason)) {
            platform::logWarn("The save file is " + state +
                              "; its backup from the save before is read instead.");
            // At this point file.read() means the bytes arrived but held no sound record, that is,
            // the file was damaged. An unreadable file has already had its own notice, and a
            // missing one is only logged.
            if (file.read()) tellOnTitle(SAVE_RESTORED_TEXT);
            return record;
        }
    }
    platform::logWarn("The save file is " + state + " and its backup is of no use (" + backupReason +
                      "); the campaigns start with empty slots.");
    if (file.read()) tellOnTitle(SAVE_LOST_TEXT);
    return std::nullopt;
}

bool BackEnd::loadGameDataObject(int gameNum) {
    const std::optional<Value> record = soundSavedRecord();
    // The game's record is replaced only after a sound read, so a failure leaves the current one
    // in place.
    if (!record) {
        sendLoadFinished(false);
        return false;
    }

    auto fresh = std::make_shared<SaveGameObject>();
    fresh->loadSlotsFrom(*record);
    GlobalVars::saveGameObject = fresh;

    bool loaded = true;
    // With the default gameNum of 0 only the slots are read, and that counts as loaded.
    if (GlobalVars::loadingFromSavedGame && gameNum >= 1 && gameNum <= 3) {
        const SaveSlotArray* slot = fresh->slotArray(gameNum);
        // When the slot is null or too short the result is false, yet the new record stays in
        // place with whatever its other slots hold.
        if (slot && slot->size() > SaveGameObject::EMPTY_SLOT_ENTRIES) {
            fresh->loadVariables(*slot, gameNum);
        } else {
            // A damaged slot reads as empty; there is no campaign to restore.
            platform::logWarn("Saved campaign " + std::to_string(gameNum) + " holds no campaign to load.");
            loaded = false;
        }
    }
    sendLoadFinished(loaded);
    return loaded;
}

// Leaves GlobalVars::saveGameObject alone but is not free of side effects: through
// soundSavedRecord it can set a damaged file aside, queue a title notice and replace
// SavedGameDataObjectByteArray.
std::shared_ptr<SaveGameObject> BackEnd::readSavedSlots() {
    const std::optional<Value> record = soundSavedRecord();
    if (!record) return nullptr;
    auto slots = std::make_shared<SaveGameObject>();
    slots->loadSlotsFrom(*record);
    return slots;
}

bool BackEnd::savedCampaignsExist() {
    // An existing file answers true without being decoded, even if its slots are empty. Only when
    // it is gone are the slots read, which then come from the backup.
    if (storage_.fileExists(saveFileName())) return true;
    const auto slots = readSavedSlots();
    return slots && (slots->saveGameAUsed || slots->saveGameBUsed || slots->saveGameCUsed);
}

// loadGameDataObject calls this once on either path, after any new record is in place, so
// listeners can read GlobalVars::saveGameObject straight away.
void BackEnd::sendLoadFinished(bool loaded) {
    dispatchEventWith(LOAD_FINISHED, true, loaded);
}
