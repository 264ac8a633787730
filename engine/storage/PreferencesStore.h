#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The player's preferences: int and string values under text keys, one type per key. Writes are
// held in memory and reach the disk only through Save. Nothing in the engine calls Save: the game
// does, from the HUD (UIManager) when the app is paused, resumed and quits. Reached as
// Engine::Current().Global<PreferencesStore>(); the file, "prefs.json" in the data folder, is
// loaded on first use.
//
// On disk: {"version":1,"values":{KEY: INT or "STRING", ...}} with the keys sorted.
class PreferencesStore {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr const char* FileName = "prefs.json";

    // A key missing or holding the other type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // The value under the key, whatever its type.
    std::optional<Value> Find(std::string_view key);
    bool HasKey(std::string_view key);

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to disk at once; false (and logged) when it could not, the values staying
    // in memory for the next try.
    bool Save();

    // Set-up of a scenario's profile: the value is put in without a trace line.
    void SeedInt(std::string_view key, int value);
    void SeedString(std::string_view key, std::string_view value);

    // The file's bytes to values; none (with the reason) when they are not a whole, valid store.
    static std::optional<Values> Parse(std::string_view bytes, std::string* reason);
    static std::string Serialize(const Values& values);

private:
    void EnsureLoaded();
    void Put(std::string_view key, Value value);

    bool loaded_ = false;
    bool dirty_ = false;
    Values values_;
};

}  // namespace engine
