#pragma once
#include "platform/storage/AtomicFileWriter.h"
#include "platform/storage/FileRead.h"
#include "platform/storage/StoreValue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A named store of typed values (the player's settings), kept as one JSON file.
// Keys keep the order in which they were first set. Opened through
// Storage::openStore; nothing reaches the disk until flush().
class KeyValueStore {
public:
    KeyValueStore(std::string name, std::filesystem::path file, WriteFaultHook faultHook = {},
                  ReadFaultHook readFaultHook = {});

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

    // Reads the file. One that is not JSON is kept aside as "<file>.corrupt".
    // When the file is missing, damaged or unreadable, the backup the last
    // write kept is read in its place if it is sound; failing that the store
    // starts empty.
    void load();
    // The file could not be read (the system refused it): the store never
    // writes over it.
    bool unreadable() const { return unreadable_; }
    // What the store holds came from the backup.
    bool fromBackup() const { return fromBackup_; }
    // The file held the key, but with nothing a store value can be.
    bool heldUnusable(std::string_view key) const;
    // For a file holding a value its reader could not use: keeps a copy of the
    // file as it was, as "<file>.corrupt", before anything writes over it.
    void keepDamagedCopy(std::string_view reason) const;

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    std::optional<StoreValue> get(std::string_view key) const;
    // Absent when the key is missing or holds another kind of value.
    std::optional<std::int32_t> getInt(std::string_view key) const;
    std::optional<double> getReal(std::string_view key) const;
    std::optional<bool> getBool(std::string_view key) const;
    std::optional<std::string> getText(std::string_view key) const;
    std::optional<StoreValue::List> getList(std::string_view key) const;

    void set(std::string_view key, StoreValue value);
    void remove(std::string_view key);
    void clear() { entries_.clear(); }
    std::vector<std::string> keys() const;

    // Writes the store to disk at once. False (and the old file untouched) when
    // the write failed.
    bool flush();

private:
    const StoreValue* find(std::string_view key) const;
    // Takes the entries of a JSON object; false with the reason when the bytes
    // are not one.
    bool parse(const FileBytes& bytes, std::string& why);

    std::string name_;
    std::filesystem::path file_;
    WriteFaultHook faultHook_;
    ReadFaultHook readFaultHook_;
    std::vector<std::pair<std::string, StoreValue>> entries_;
    std::vector<std::string> unusableKeys_;
    bool unreadable_ = false;
    bool fromBackup_ = false;
    bool fromFile_ = false;
};

} // namespace platform
