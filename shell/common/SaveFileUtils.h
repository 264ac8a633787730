#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/storage/SaveFile.h"

// Texts and values in the save file by key.
class SaveFileUtils {
public:
    // bool: the room stages' opening picture book has been passed; the title reads it to choose
    // between the book of stages and the opening (missing: false).
    static constexpr const char* CheckOpeningKey = "CheckOpening";

    static void SaveData(const std::string& saveJson, const std::string& key) { Store().Save(key, saveJson); }
    // None when the key does not exist.
    static std::optional<std::string> LoadData(const std::string& key) {
        return Store().Load<std::string>(key);
    }
    static void DeleteData(const std::string& key) { Store().Delete(key); }

    // Any value the save file stores: bool, int, float, std::string, JSON.
    template <class T>
    static void SaveData(const T& data, const std::string& key) {
        Store().Save(key, data);
    }
    template <class T>
    static std::optional<T> LoadData(const std::string& key) {
        return Store().Load<T>(key);
    }

private:
    static engine::SaveFile& Store() { return engine::Engine::Current().Global<engine::SaveFile>(); }
};
