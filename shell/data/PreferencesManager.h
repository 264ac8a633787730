#pragma once

#include <string>

// The only code that touches the preferences store: one pair of operations per key.
// A key that was never written reads as the default given beside it.
class PreferencesManager {
public:
    static int GetCoinValue();  // "PlayerCoinValue", default 10
    static void SetCoinValue(int value);
    static int GetStageRank();  // "PlayerStageRank", default 10
    static void SetStageRank(int rank);
    static std::string GetLastLogin();  // "LastLogin", default ""
    static void SetLastLogin(const std::string& value);
    static int GetLastSignID();  // "LastSignID", default 10
    static void SetLastSignID(int value);
    static bool IsSign();  // "IsSign" holds 1
    static void SetSign();
    static void SetUnSign();
    static int GetUnlockStage();  // "UnlockStage", default 1
    static void SetUnlockStage(int stageID);
    static bool IsStageClear(int stageID);  // "StageClear_{0}" by stage id holds 1
    static void SetStageClear(int stageID);
    static bool IsGotHint(int stageID);  // "HintStatus_{0}", keyed by the scene id
    static void SetGotHint(int stageID);
    static bool IsGotAnswer(int stageID);  // "AnswerStatus_{0}", keyed by the scene id
    static void SetGotAnswer(int stageID);
    static bool IsFirstOpen();  // "FirstOpen" holds 0
    static void SetFirstOpen();

    // Writes the store to disk now; called wherever progress is earned or paid for, so a kill
    // right after loses nothing.
    static void Save();

    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
};
