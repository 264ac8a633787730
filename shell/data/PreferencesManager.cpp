/*
 * Translates named player values into string keys of one engine-wide store and back. Nothing is
 * cached here: each call goes to the store, so a read follows the latest write. Flags are kept as
 * integers and read by comparison, which lets a missing key differ from a written one. Setters
 * only change the store's value; Save is the separate step that forces it to disk.
 */
#include "shell/data/PreferencesManager.h"

#include "engine/Engine.h"
#include "engine/storage/PreferencesStore.h"

namespace {
// Fetched from the current engine on each call, not held in a static, so it follows whichever
// engine is current.
engine::PreferencesStore& Store() {
    return engine::Engine::Current().Global<engine::PreferencesStore>();
}
// Gives every id its own entry: "StageClear_" with 12 becomes "StageClear_12".
std::string Keyed(const char* prefix, int id) {
    return prefix + std::to_string(id);
}
// Flags are stored as 1; their reads default to 10 so that only a written 1 counts.
constexpr int kUnsetFlag = 10;
}  // namespace

int PreferencesManager::GetCoinValue() {
    return Store().GetInt("PlayerCoinValue", 10);
}
void PreferencesManager::SetCoinValue(int value) {
    Store().SetInt("PlayerCoinValue", value);
}
int PreferencesManager::GetStageRank() {
    return Store().GetInt("PlayerStageRank", 10);
}
void PreferencesManager::SetStageRank(int rank) {
    Store().SetInt("PlayerStageRank", rank);
}
std::string PreferencesManager::GetLastLogin() {
    return Store().GetString("LastLogin", "");
}
void PreferencesManager::SetLastLogin(const std::string& value) {
    Store().SetString("LastLogin", value);
}
int PreferencesManager::GetLastSignID() {
    // The default lies outside the days 1 to 7, and PlayerData turns it into day 1.
    return Store().GetInt("LastSignID", 10);
}
void PreferencesManager::SetLastSignID(int value) {
    Store().SetInt("LastSignID", value);
}
bool PreferencesManager::IsSign() {
    return Store().GetInt("IsSign", kUnsetFlag) == 1;
}
void PreferencesManager::SetSign() {
    Store().SetInt("IsSign", 1);
}
void PreferencesManager::SetUnSign() {
    // Writes 0 and keeps the key; 0 and a missing key both read as not signed.
    Store().SetInt("IsSign", 0);
}
int PreferencesManager::GetUnlockStage() {
    // A new player thus has stage 1 unlocked before anything is written.
    return Store().GetInt("UnlockStage", 1);
}
void PreferencesManager::SetUnlockStage(int stageID) {
    Store().SetInt("UnlockStage", stageID);
}
bool PreferencesManager::IsStageClear(int stageID) {
    return Store().GetInt(Keyed("StageClear_", stageID), kUnsetFlag) == 1;
}
void PreferencesManager::SetStageClear(int stageID) {
    Store().SetInt(Keyed("StageClear_", stageID), 1);
}
bool PreferencesManager::IsGotHint(int stageID) {
    return Store().GetInt(Keyed("HintStatus_", stageID), kUnsetFlag) == 1;
}
void PreferencesManager::SetGotHint(int stageID) {
    Store().SetInt(Keyed("HintStatus_", stageID), 1);
}
bool PreferencesManager::IsGotAnswer(int stageID) {
    return Store().GetInt(Keyed("AnswerStatus_", stageID), kUnsetFlag) == 1;
}
void PreferencesManager::SetGotAnswer(int stageID) {
    Store().SetInt(Keyed("AnswerStatus_", stageID), 1);
}
bool PreferencesManager::IsFirstOpen() {
    return Store().GetInt("FirstOpen", kUnsetFlag) == 0;
}
void PreferencesManager::SetFirstOpen() {
    Store().SetInt("FirstOpen", 1);
}

// These four take the key as given, so a key used above, such as "LastSignID", reaches the same
// entry.
int PreferencesManager::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void PreferencesManager::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
std::string PreferencesManager::GetString(const std::string& key) {
    return Store().GetString(key, "");
}
void PreferencesManager::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}

void PreferencesManager::Save() {
    Store().Save();
}
