#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/KeyedValues.h"
#include "engine/storage/OrderedJson.h"

namespace engine {

// The key-value save file: bool, int, float, string and JSON values under text keys, every change
// written to disk at once (a save that changes nothing writes nothing). Reached as
// Engine::Current().Global<SaveFile>(); the file, "save.json" in the data folder, is loaded on first use.
//
// On disk: {"version":1,"values":{KEY: VALUE, ...}}, keys in the order they were first saved, the
// members of stored objects in the order they were built. A value's type is its JSON type: true or
// false is a bool, a number without fraction or exponent an int, any other number a float.
class SaveFile {
public:
    using Values = KeyedValues;
    static constexpr const char* FileName = "save.json";

    bool Exists(std::string_view key);
    // Whether the save file (or the copy kept beside it) is on disk.
    bool FileExists();

    // The value under the key as T: bool, int, float, std::string, OrderedJson or nlohmann::json
    // (any stored value). A value of another type reads as missing, with a logged error; an int
    // also reads as a float.
    template <class T>
    std::optional<T> Load(std::string_view key);

    // Stores the value and writes the file; false (and logged) when the file could not be written,
    // the value staying in memory for the next write, or when the value cannot be stored.
    bool Save(std::string_view key, bool value);
    bool Save(std::string_view key, int value);
    bool Save(std::string_view key, float value);
    bool Save(std::string_view key, std::string_view value);
    bool Save(std::string_view key, const std::string& value) { return Save(key, std::string_view(value)); }
    bool Save(std::string_view key, const char* value) { return Save(key, std::string_view(value)); }
    bool Save(std::string_view key, const OrderedJson& value);
    bool Save(std::string_view key, const nlohmann::json& value) { return Save(key, OrderedJson(value)); }
    // Other types must be turned into one of the above on purpose (a double or a long would
    // otherwise pick an overload silently).
    template <class T>
    bool Save(std::string_view key, const T& value) = delete;

    void Delete(std::string_view key);
    // Removes every key and the file from disk.
    bool DeleteFile();

    // Set-up of a scenario's profile: stored and written without a trace line.
    bool Seed(std::string_view key, const OrderedJson& value);

    // The file's bytes to the stored values; none, with the reason, when they are not a whole,
    // valid save file.
    static std::optional<Values> Parse(std::string_view bytes, std::string* reason);
    static std::string Serialize(const Values& values);

private:
    void EnsureLoaded();
    const OrderedJson* FindValue(std::string_view key);
    bool Store(std::string_view key, OrderedJson value, bool traced);
    bool WriteFile();

    bool loaded_ = false;
    // A file that could not be read is kept as it is: nothing is written over it in this run.
    bool fileKept_ = false;
    Values values_;
    // What the file holds as this run knows it: the bytes it last wrote, or read from a folder it may
    // write. Empty when unknown.
    std::string written_;
};

template <>
std::optional<bool> SaveFile::Load<bool>(std::string_view key);
template <>
std::optional<int> SaveFile::Load<int>(std::string_view key);
template <>
std::optional<float> SaveFile::Load<float>(std::string_view key);
template <>
std::optional<std::string> SaveFile::Load<std::string>(std::string_view key);
template <>
std::optional<OrderedJson> SaveFile::Load<OrderedJson>(std::string_view key);
template <>
std::optional<nlohmann::json> SaveFile::Load<nlohmann::json>(std::string_view key);

}  // namespace engine
