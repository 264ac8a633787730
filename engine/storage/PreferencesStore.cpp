/*
 * Keeps int and string preferences in a sorted map, filled from disk on first use and written back
 * as a whole by Save. The calls that read or change the map run EnsureLoaded first, directly or
 * through Put, so a late load cannot overwrite a newer value. Changes set dirty_, and Save clears
 * it once the write has succeeded. Parse and Serialize convert between bytes and values without
 * touching the store's state.
 */
#include "engine/storage/PreferencesStore.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/OrderedJson.h"

namespace engine {

namespace {

AtomicFile StoreFile() {
    return AtomicFile(Engine::Current().DataPath(PreferencesStore::FileName), PreferencesStore::FileName);
}

std::string ValueText(const PreferencesStore::Value& value) {
    // A string is traced with its quotes and escapes, so the int 3 (3) and the string "3" ("3")
    // stay apart.
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    return DumpCompact(OrderedJson(std::get<std::string>(value)));
}

}  // namespace

std::optional<PreferencesStore::Values> PreferencesStore::Parse(std::string_view bytes, std::string* reason) {
    Values values;
    // Two levels are the document and its "values" object, so an array or object as a value is
    // already too deep.
    bool read = ReadStoreDocument(
        bytes, 2,
        [&values](const std::string& key, OrderedJson v, std::string* why) {
            if (v.is_string()) {
                values[key] = v.get<std::string>();
                return true;
            }
            bool fitsInt = false;
            // Tested before the signed case because is_number_integer also holds for unsigned
            // numbers. Read as signed, 18446744073709551615 would become -1 and seem to fit.
            if (v.is_number_unsigned()) {
                fitsInt =
                    v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
            } else if (v.is_number_integer()) {
                auto n = v.get<std::int64_t>();
                fitsInt = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
            }
            // A fraction, a bool or null ends here too, as fitsInt stays false. One such value
            // refuses the whole document, not just its key.
            if (!fitsInt) {
                *why = "/values/" + key + ": expected an int or a string, found " + v.dump();
                return false;
            }
            values[key] = static_cast<int>(v.get<std::int64_t>());
            return true;
        },
        reason);
    if (!read) return std::nullopt;
    return values;
}

// The map is sorted, so equal values give equal bytes: a = 1 and b = "x" become
// {"version":1,"values":{"a":1,"b":"x"}} and a newline.
std::string PreferencesStore::Serialize(const Values& values) {
    OrderedJson stored = OrderedJson::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            stored[key] = *i;
        } else {
            stored[key] = std::get<std::string>(value);
        }
    }
    OrderedJson doc = OrderedJson::object();
    doc["version"] = 1;
    doc["values"] = std::move(stored);
    return DumpCompact(doc) + "\n";
}

void PreferencesStore::EnsureLoaded() {
    if (loaded_) return;
    // Set first, so the file is read once whatever comes of it; when nothing usable is found, the
    // store goes on empty.
    loaded_ = true;
    AtomicFile file = StoreFile();
    LoadResult result = file.Load([this](std::string_view bytes, std::string* reason) {
        auto parsed = Parse(bytes, reason);
        if (!parsed) return false;
        // Replaced only after a full parse, so a bad file leaves no half-read values behind when
        // the copy is tried.
        values_ = std::move(*parsed);
        return true;
    });
    fileKept_ = result.fileKept;
    // Whatever came from elsewhere than the file itself is written back at the next save.
    dirty_ = result.source == LoadSource::Backup || result.source == LoadSource::Defaults;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* i = std::get_if<int>(&it->second);
    return i ? *i : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string(defaultValue);
}

std::optional<PreferencesStore::Value> PreferencesStore::Find(std::string_view key) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool PreferencesStore::HasKey(std::string_view key) {
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

void PreferencesStore::Put(std::string_view key, Value value) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // Set even when the new value equals the old one, so the next Save writes the file again.
    dirty_ = true;
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    Put(key, value);
    Engine::Current().trace().Add("pref", std::string(key) + " " + std::to_string(value));
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Value v = std::string(value);
    // Traced before the value is moved into the map.
    Engine::Current().trace().Add("pref", std::string(key) + " " + ValueText(v));
    Put(key, std::move(v));
}

void PreferencesStore::SeedInt(std::string_view key, int value) {
    Put(key, value);
}

void PreferencesStore::SeedString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void PreferencesStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    Engine::Current().trace().Add("pref", "delete " + std::string(key));
    auto it = values_.find(key);
    // Deleting a missing key leaves a trace line but does not make the store dirty.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferencesStore::DeleteAll() {
    EnsureLoaded();
    for (const auto& entry : values_) Engine::Current().trace().Add("pref", "delete " + entry.first);
    // Tested before the clear, after which the map would look empty in either case.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool PreferencesStore::Save() {
    EnsureLoaded();
    if (fileKept_) return false;
    if (dirty_) {
        // On failure dirty_ stays set, so the next Save tries the same values again.
        if (!StoreFile().Write(Serialize(values_))) return false;
        dirty_ = false;
    }
    // Traced for a clean store as well, where nothing had to be written.
    Engine::Current().trace().Add("pref", "flush");
    return true;
}

}  // namespace engine
