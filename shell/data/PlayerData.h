#pragma once

#include <string>

#include "shell/common/Singleton.h"

// The player's record in memory: loaded from the preferences once at start-up (Init), written back
// through PreferencesManager as it changes. Coin changes are announced on the event hub.
class PlayerData : public Singleton<PlayerData> {
public:
    // The current play is a rank-mode replay.
    static bool& IsRankLevel();

    void Init();
    void AddCoin(int value, bool playAnim);
    void ConsumeCoin(int value);
    bool IsEnoughCoin(int value) const { return coin_ >= value; }
    void SetStageRank(int level);
    // What a clear stores, alike in both stage sets and the episode endings: a first clear records
    // the stage and makes it the rank, a rank-mode replay raises the rank by one (each change
    // reported to the ranking server), any other replay stores nothing. True for a first clear.
    bool RecordClear(int stageID);
    // Raises "UnlockStage" to the stage after stageID when it is below that.
    void UnlockNextStage(int stageID);
    // A stage's clear as the room stages record it: RecordClear, UnlockNextStage, then the level's
    // finish for the analytics. (The scene stages show their interstitial before the finish.)
    void RecordStageClear(int stageID);
    // The level the analytics report for a stage: StageRank + 1 in rank mode, else the stage id.
    std::string AnalyticsLevel(int stageID) const;
    void SetSign();

    const std::string& CurrentLanguage() const { return currentLanguage_; }
    const std::string& ImageTranslatorSuffix() const { return imageTranslatorSuffix_; }
    int Coin() const { return coin_; }
    bool IsSign() const { return isSign_; }
    int TodaySignID() const { return todaySignID_; }

    bool InRank = false;
    int StageRank = 0;
    int Rank = 0;
    int LevelWillIndex = 0;
    bool IsGetRank = false;

private:
    void InitLogin();
    void ResetSign();
    static int GetTodaySignID(int lastSignID);
    void InitLanguage();

    std::string currentLanguage_;
    std::string imageTranslatorSuffix_;
    int coin_ = 0;
    bool isSign_ = false;
    int todaySignID_ = 0;
};
