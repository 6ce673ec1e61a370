/*
 * Keeps settings as an ordered list of key and value pairs and turns them into one JSON object and
 * back. load() tries the main file and then its backup, and its flags record where the entries
 * came from. flush() obeys the unreadable flag, and keepDamagedCopy() acts only when the main file
 * supplied the entries. The typed getters share one linear find().
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/runtime/Log.h"
#include "platform/storage/Storage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

namespace {

// Recurses into lists. Each dereference relies on type() having named the matching accessor. Whole
// and real numbers stay apart in the text: a real 1 is written as 1.0 and reads back as real.
Json toJson(const StoreValue& value) {
    switch (value.type()) {
    case StoreValue::Type::Int:
        return *value.asInt();
    case StoreValue::Type::Real: {
        double d = *value.asReal();
        // JSON has no infinities or NaN; such a value reads back as absent.
        return std::isfinite(d) ? Json(d) : Json(nullptr);
    }
    case StoreValue::Type::Bool:
        return *value.asBool();
    case StoreValue::Type::Text:
        return *value.asText();
    case StoreValue::Type::List: {
        Json list = Json::array();
        const auto items = value.asList();
        for (const StoreValue& item : *items)
            list.push_back(toJson(item));
        return list;
    }
    }
    return nullptr;
}

// The inverse of toJson. Null and objects give nothing, and one unusable item rejects its whole
// list, since dropping it would shift the items after it.
std::optional<StoreValue> fromJson(const Json& j) {
    if (j.is_boolean()) return StoreValue(j.get<bool>());
    if (j.is_number_integer()) {
        // The parser holds non-negative integers as unsigned, so 5 comes through here and -5 goes
        // below. The range is checked before the cast: 3000000000 is refused, where a cast would
        // turn it into -1294967296.
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
            return StoreValue(static_cast<std::int32_t>(u));
        }
        auto i = j.get<std::int64_t>();
        if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return StoreValue(static_cast<std::int32_t>(i));
    }
    if (j.is_number_float()) return StoreValue(j.get<double>());
    if (j.is_string()) return StoreValue(j.get<std::string>());
    if (j.is_array()) {
        StoreValue::List list;
        for (const Json& item : j) {
            auto v = fromJson(item);
            if (!v) return std::nullopt;
            list.push_back(std::move(*v));
        }
        return StoreValue(std::move(list));
    }
    return std::nullopt;
}

} // namespace

KeyValueStore::KeyValueStore(std::string name, std::filesystem::path file, WriteFaultHook faultHook,
                             ReadFaultHook readFaultHook)
    : name_(std::move(name)), file_(std::move(file)), faultHook_(std::move(faultHook)),
      readFaultHook_(std::move(readFaultHook)) {}

// Starts from empty lists, so entries of an earlier attempt never mix with these. One unusable
// value costs only its own key; the call fails only when the whole text is unusable. An empty file
// is not valid JSON and so counts as damaged.
bool KeyValueStore::parse(const FileBytes& bytes, std::string& why) {
    entries_.clear();
    unusableKeys_.clear();
    Json doc;
    try {
        doc = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& e) {
        why = std::string("not valid JSON: ") + e.what();
        return false;
    }
    if (!doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    for (const auto& [key, j] : doc.items()) {
        auto v = fromJson(j);
        if (!v) {
            logWarn("storage: settings store " + name_ + ": key \"" + key +
                    "\" holds no usable value; it reads as absent");
            unusableKeys_.push_back(key);
            continue;
        }
        set(key, std::move(*v));
    }
    return true;
}

void KeyValueStore::load() {
    entries_.clear();
    unusableKeys_.clear();
    unreadable_ = fromBackup_ = fromFile_ = false;

    const FileRead main = readWholeFile(file_, readFaultHook_);
    std::string why;
    // A damaged file is moved aside here, while unreadable_ stays false, so a later flush() may
    // write a new file under the old name.
    if (main.read()) {
        if (parse(main.bytes, why)) {
            fromFile_ = true;
            return;
        }
        setFileAside(file_, why);
    }
    // Set even when the backup then supplies the entries: the values can be used, but flush()
    // still refuses to write over a file nobody could look into.
    unreadable_ = main.unreadable();

    const std::filesystem::path bak = backupOf(file_);
    const FileRead backup = readWholeFile(bak, readFaultHook_);
    // With neither file present, as at a first start, the store starts empty without a warning.
    if (!backup.read()) {
        if (!main.missing())
            logWarn("storage: settings store " + name_ + " has no usable backup; it starts empty");
        return;
    }
    std::string bakWhy;
    if (parse(backup.bytes, bakWhy)) {
        fromBackup_ = true;
        logWarn("storage: settings store " + name_ + " " +
                (main.missing() ? "is missing" : "was not usable") + "; its backup " + bak.string() +
                " is read in its place");
        return;
    }
    entries_.clear();
    unusableKeys_.clear();
    logWarn("storage: the backup " + bak.string() + " is damaged too (" + bakWhy + "); settings store " +
            name_ + " starts empty");
}

// Answers for the last load: set(), remove() and clear() leave this list alone, so a key given a
// new value since is still reported.
bool KeyValueStore::heldUnusable(std::string_view key) const {
    return std::find(unusableKeys_.begin(), unusableKeys_.end(), key) != unusableKeys_.end();
}

// Copies what is on disk, not the entries in memory, so it has to be called before flush()
// replaces the file.
void KeyValueStore::keepDamagedCopy(std::string_view reason) const {
    // The backup and a file set aside already stay as they are.
    if (fromFile_) copyFileAside(file_, reason);
}

// The pointer leads into entries_ and may dangle after the next set() or remove(), so the getters
// hand out values instead.
const StoreValue* KeyValueStore::find(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

std::optional<StoreValue> KeyValueStore::get(std::string_view key) const {
    const StoreValue* v = find(key);
    if (!v) return std::nullopt;
    return *v;
}

std::optional<std::int32_t> KeyValueStore::getInt(std::string_view key) const {
    const StoreValue* v = find(key);
    return v ? v->asInt() : std::nullopt;
}

std::optional<double> KeyValueStore::getReal(std::string_view key) const {
    const StoreValue* v = find(key);
    return v ? v->asReal() : std::nullopt;
}

std::optional<bool> KeyValueStore::getBool(std::string_view key) const {
    const StoreValue* v = find(key);
    return v ? v->asBool() : std::nullopt;
}

std::optional<std::string> KeyValueStore::getText(std::string_view key) const {
    const StoreValue* v = find(key);
    return v ? v->asText() : std::nullopt;
}

std::optional<StoreValue::List> KeyValueStore::getList(std::string_view key) const {
    const StoreValue* v = find(key);
    return v ? v->asList() : std::nullopt;
}

// A known key keeps its place and a new one goes to the end, which keeps the order of the file
// steady. A key removed and set again moves to the end.
void KeyValueStore::set(std::string_view key, StoreValue value) {
    for (auto& [k, v] : entries_) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

void KeyValueStore::remove(std::string_view key) {
    std::erase_if(entries_, [&](const auto& e) { return e.first == key; });
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_)
        out.push_back(e.first);
    return out;
}

bool KeyValueStore::flush() {
    if (file_.empty()) {
        logError("storage: settings store \"" + name_ + "\" has no file; nothing written");
        return false;
    }
    if (unreadable_) {
        logError("storage: settings store " + name_ + " could not be read, so " + file_.string() +
                 " is not written over");
        return false;
    }
    // Built from entries_ alone, so a key whose value was unusable at load drops out of the file
    // here unless it has been set since.
    Json doc = Json::object();
    for (const auto& [k, v] : entries_)
        doc[k] = toJson(v);
    std::string text = doc.dump(2) + "\n";
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // A store whose file and backup both hold exactly this already is kept
    // as it is: the game saves its settings at every start, and a write
    // waits for the disk. Otherwise the write goes on, as it renews both.
    const auto holds = [&](const std::filesystem::path& file) {
        // Comparing sizes first spares reading a file that differs in length. A missing file gives
        // an error and counts as different.
        std::error_code ec;
        if (std::filesystem::file_size(file, ec) != text.size() || ec) return false;
        const FileRead held = readWholeFile(file);
        return held.read() && std::equal(held.bytes.begin(), held.bytes.end(), bytes.begin(), bytes.end());
    };
    // After a change the file holds the new text and the backup the old, so a second flush() of
    // the same content still writes, which makes both equal. The third returns here.
    if (holds(file_) && holds(backupOf(file_))) return true;
    return writeFileAtomically(file_, bytes, faultHook_);
}

} // namespace platform
