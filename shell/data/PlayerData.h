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
    // The rank one above the current one, held at the largest int.
    int NextStageRank() const;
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
