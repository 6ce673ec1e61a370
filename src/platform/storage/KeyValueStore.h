#pragma once
#include "platform/storage/AtomicFileWriter.h"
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
    KeyValueStore(std::string name, std::filesystem::path file, WriteFaultHook faultHook = {});

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

    // Reads the file; a missing file gives an empty store, an unreadable one is
    // kept aside as "<file>.corrupt" and also gives an empty store.
    void load();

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

    std::string name_;
    std::filesystem::path file_;
    WriteFaultHook faultHook_;
    std::vector<std::pair<std::string, StoreValue>> entries_;
};

} // namespace platform
