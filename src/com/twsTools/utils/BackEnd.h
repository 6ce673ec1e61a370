#pragma once
#include "platform/amf3/Value.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"
#include "platform/storage/Storage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SaveGameObject;

// The game's persistence and outside-world service: the player's settings in
// the settings store, the three campaign slots in the save file, the save
// icon, and web pages in the system browser. The portal makes the one back
// end at start-up and publishes it as GlobalVars::backEnd.
//
// Nothing stored is ever replaced by something worse: a file is written to a
// temporary file and renamed into place (the previous one kept as ".bak"), a
// damaged save file or settings store is moved aside as ".corrupt" and its
// ".bak" read in its place when that is sound, a file the system will not let
// us read is never written over, a damaged slot reads as empty, and a setting
// that is missing or of the wrong kind keeps its default.
class BackEnd : public platform::Sprite {
public:
    // Sent up the display tree by loadGameDataObject with one bool: true when
    // the save file was read.
    static inline const std::string LOAD_FINISHED = "LoadGameDataObjectFinished";
    // Told to the player when a save could not be written.
    static inline const std::string SAVE_FAILED_TEXT =
        "The scribes failed, Sire! This campaign was not saved.";
    // Told to the player on the title screen, once, when the save file...
    // ...could not be read at all (and its backup neither),
    static inline const std::string SAVE_UNREADABLE_TEXT =
        "The scribes cannot open your chronicle, Sire! It is left untouched.";
    // ...was damaged, and its backup from the save before was taken,
    static inline const std::string SAVE_RESTORED_TEXT =
        "Your chronicle was torn, Sire! The scribes took up its last copy.";
    // ...was damaged, and so was its backup.
    static inline const std::string SAVE_LOST_TEXT =
        "Your chronicle was torn past mending, Sire! It is kept aside.";
    // Told likewise when the settings could not be read.
    static inline const std::string SETTINGS_UNREADABLE_TEXT =
        "The scribes cannot read your orders, Sire! Old ones are kept.";

    static constexpr double SAVE_ICON_DELAY_MS = 250;
    static constexpr double SAVE_ICON_SHOWN_MS = 1000;
    static constexpr double SAVE_ICON_HIDE_S = 0.5;
    static constexpr double SAVE_ICON_MARGIN = 50;
    static inline const std::string SAVE_ICON_CLIP = "SaveGameIconMC";
    static inline const std::string SAVE_ICON_POOL = "saveGame";
    static inline const std::string SAVE_ICON_SEQUENCE = "saveGameIcon";

    // The outbound pages the title screen offers. They are deployment
    // settings, empty in this build: an empty address opens nothing, and
    // only https: addresses ever reach the browser.
    struct OutboundLinks {
        std::string publisherSite, privacyPolicy, newsPage, chatInvite, socialPage, videoChannel;
    };

    // Makes a new save record and reads the save file (no slot restored),
    // with storage at its usual place.
    BackEnd();
    // The same, on the storage given (tests point it at their own folders).
    explicit BackEnd(platform::Storage storage);

    // The name of the settings store and of the save file.
    static std::string settingsStoreName();
    static std::string saveFileName();

    // --- Settings store ---
    // Writes the stored settings of GlobalVars, in their order (the old store
    // is kept when the write fails). Sets the master sound level from soundOn
    // either way.
    virtual void saveSettings() { writeSettings(); }
    // Reads the settings into GlobalVars, or writes the current ones when the
    // store has none yet (no non-zero particlesMax).
    virtual void loadSettings();

    // --- Save file ---
    // Writes the save record to the save file. Only a campaign is saved,
    // unless `deleted` says the call records the deletion of a slot. True
    // when the file was written.
    bool doSaveGameDataObject(bool deleted = false);
    // Reads the save file into a new save record; with loadingFromSavedGame
    // set and gameNum 1 to 3, that slot's campaign is restored too. Sends
    // LOAD_FINISHED with the result.
    bool loadGameDataObject(int gameNum = 0);
    // The slots of the save file as a new save record, or null when there is
    // no sound file; the game's own record is left as it is.
    std::shared_ptr<SaveGameObject> readSavedSlots();
    // Whether there are campaigns to load: the save file is there, or the
    // copy it is restored from (its backup, once it was damaged or lost)
    // holds a campaign in a slot.
    bool savedCampaignsExist();

    // --- Save icon ---
    // Shows the icon at the top right of the screen for about a second in a
    // game, or lets it shrink away at once outside one.
    void showSaveGameIcon();
    void hideSaveGameIcon();
    // Keeps the icon in the screen's top-right corner, wherever that is now.
    void placeSaveGameIcon();
    void removeSaveGameIcon();

    // --- Word to the player ---
    // What the player is to be told about the stored files, each at most once
    // in a run; the title screen shows them on its popup line.
    std::vector<std::string> takeTitleNotices();

    // --- Web pages ---
    // Opens the page in the system browser; a page that cannot be opened is
    // let go. The target window is the browser's business on the desktop.
    void doNavURL(const std::string& url, const std::string& targetPage = "_self");
    void subscribeOnYouTube();
    void followOnTwitter();
    OutboundLinks links;

    // The AMF3 encoding of the save record last written or read.
    std::vector<std::uint8_t> SavedGameDataObjectByteArray;
    std::shared_ptr<platform::Image> saveGameIcon;

    platform::Storage& storage() { return storage_; }

private:
    platform::Storage storage_;
    platform::Timer saveIconTimer_;
    platform::Timer hideIconTimer_;
    std::vector<std::string> titleNotices_;
    std::vector<std::string> toldNotices_;

    void tellOnTitle(const std::string& text);

    void createSaveGameIcon();
    // saveSettings, telling whether the store was written.
    bool writeSettings();

    // The save file's value for the record: the Base64 text of its encoding
    // beside its id.
    platform::amf3::Value saveFileValue();
    // The stored record of the save file's value, or none (with the reason).
    std::optional<platform::amf3::Value> storedRecord(const std::vector<std::uint8_t>& fileBytes,
                                                      std::string& reason);
    // The stored record of the save file, or of its backup when the file is
    // missing, damaged (then set aside) or unreadable; none when neither is
    // sound. Logs and tells the player what was found.
    std::optional<platform::amf3::Value> soundSavedRecord();
    void sendLoadFinished(bool loaded);
    void tellSaveFailed();
};
