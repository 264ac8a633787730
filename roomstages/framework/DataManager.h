#pragma once

#include <string>

#include "engine/reflect/Reflect.h"
#include "shell/common/LifecycleSingleton.h"

// The room stages' facade over the save file. Values are bool, int or string under text keys
// (SaveFileKeyConsts); a missing key reads as the type's default with the line "デフォ".
class DataManager : public LifecycleSingleton<DataManager> {
    ENGINE_COMPONENT(DataManager)
public:
    static constexpr const char* DataKeyLocalize = "localize";

    // T is bool, int or std::string (none reads as the empty text).
    template <class T>
    T GetData(const std::string& key);
    template <class T>
    void SaveData(const std::string& key, const T& value);
    void SaveData(const std::string& key, const char* value);
    void DeleteData(const std::string& key);
};

template <>
bool DataManager::GetData<bool>(const std::string& key);
template <>
int DataManager::GetData<int>(const std::string& key);
template <>
std::string DataManager::GetData<std::string>(const std::string& key);
template <>
void DataManager::SaveData<bool>(const std::string& key, const bool& value);
template <>
void DataManager::SaveData<int>(const std::string& key, const int& value);
template <>
void DataManager::SaveData<std::string>(const std::string& key, const std::string& value);
