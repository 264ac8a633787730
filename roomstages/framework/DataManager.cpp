/*
 * Passes typed reads and writes straight to the engine's save file and keeps no copy of its own.
 * Only bool, int and std::string have definitions here, so another type compiles against the
 * header but fails to link.
 */
#include "roomstages/framework/DataManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/storage/SaveFile.h"

void DataManager::Describe(engine::ClassBuilder<DataManager>&) {}
ENGINE_REGISTER(DataManager, void, "DataManager")

namespace {
engine::SaveFile& Store() {
    return engine::Engine::Current().Global<engine::SaveFile>();
}

// A missing key (or one holding another type, which the store logs) reads as the default.
template <class T>
T Read(const std::string& key, T fallback) {
    // Tests whether a value exists, not what it is: a stored false or 0 is returned without the
    // log line. The fallback is not written back, so the key stays missing.
    if (std::optional<T> value = Store().Load<T>(key)) return *value;
    engine::Log::Info("デフォ");
    return fallback;
}
}  // namespace

template <>
bool DataManager::GetData<bool>(const std::string& key) {
    return Read<bool>(key, false);
}

template <>
int DataManager::GetData<int>(const std::string& key) {
    return Read<int>(key, 0);
}

template <>
std::string DataManager::GetData<std::string>(const std::string& key) {
    return Read<std::string>(key, std::string());
}

template <>
void DataManager::SaveData<bool>(const std::string& key, const bool& value) {
    Store().Save(key, value);
}

template <>
void DataManager::SaveData<int>(const std::string& key, const int& value) {
    Store().Save(key, value);
}

template <>
void DataManager::SaveData<std::string>(const std::string& key, const std::string& value) {
    Store().Save(key, value);
}

// Takes string literals, which would otherwise deduce a char array type for the template, one that
// has no definition.
void DataManager::SaveData(const std::string& key, const char* value) {
    Store().Save(key, value);
}

void DataManager::DeleteData(const std::string& key) {
    Store().Delete(key);
}
