/*
 * Keeps the player's coins, rank, sign-in day and language in memory and passes lasting changes on
 * to PreferencesManager. Init fills the fields from the store, so it has to run before they are
 * read. A stage clear goes through RecordClear and UnlockNextStage, then to the analytics, and
 * both the rank and the reported level depend on a shared rank-mode flag. Nothing here calls
 * PreferencesManager::Save; forcing the values to disk is left to the callers.
 */
#include "shell/data/PlayerData.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/common/MathUtils.h"
#include "shell/data/PreferencesManager.h"
#include "shell/sdk/AnalysisManager.h"
#include "shell/services/BackController.h"

namespace {
struct RankModeFlag {
    bool value = false;
};
}  // namespace

// Hands out a reference into the engine's globals, so callers switch the mode by assigning to the
// result. It starts false.
bool& PlayerData::IsRankLevel() {
    return engine::Engine::Current().Global<RankModeFlag>().value;
}

void PlayerData::Init() {
    InitLogin();
    InitLanguage();
    coin_ = PreferencesManager::GetCoinValue();
    StageRank = PreferencesManager::GetStageRank();
    // The ranking client may come after the title; then the rank page's sync asks later.
    if (BackController* client = BackController::Instance()) client->GetRank();
}

// Days run from 1 to 7 and wrap: 3 gives 4, 7 gives 1. The unwritten default of 10 also gives 1,
// so a new player starts on day 1.
int PlayerData::GetTodaySignID(int lastSignID) {
    return lastSignID + 1 > 7 ? 1 : lastSignID + 1;
}

void PlayerData::InitLogin() {
    std::string lastLogin = PreferencesManager::GetLastLogin();
    int lastSignID = PreferencesManager::GetLastSignID();
    isSign_ = PreferencesManager::IsSign();
    int next = GetTodaySignID(lastSignID);
    if (!lastLogin.empty()) {
        // A stored date that does not read as one counts as another day, so the coins still load.
        if (!engine::DateTime::Parse(lastLogin)) {
            engine::Log::Error("LastLogin \"" + lastLogin + "\" is not a date; counted as a new day");
        } else if (MathUtils::ConvertToDateTime(lastLogin).DaysUntil(engine::Engine::Current().Now()) == 0) {
            // Same day again: with 3 stored, a signed player stays on day 3, an unsigned one is
            // offered day 4.
            todaySignID_ = isSign_ ? lastSignID : next;
            return;
        }
    }
    // A new day clears the flag in memory and in the store, or yesterday's sign-in would count for
    // today.
    isSign_ = false;
    PreferencesManager::SetUnSign();
    todaySignID_ = next;
    PreferencesManager::SetLastLogin(engine::Engine::Current().Now().ToDateString());
}

void PlayerData::InitLanguage() {
    currentLanguage_ = "ChineseSimplified";
    imageTranslatorSuffix_ = "_cn";
}

void PlayerData::ResetSign() {
    isSign_ = false;
    PreferencesManager::SetUnSign();
}

void PlayerData::AddCoin(int value, bool playAnim) {
    coin_ += value;
    PreferencesManager::SetCoinValue(coin_);
    GlobalEventHandle::OnAddCoin().Raise(coin_, playAnim);
}

// Callers check the balance first, as the subtraction has no floor: 2 coins less 3 would store -1.
void PlayerData::ConsumeCoin(int value) {
    coin_ -= value;
    PreferencesManager::SetCoinValue(coin_);
    GlobalEventHandle::OnConsumeCoin().Raise(coin_);
}

void PlayerData::SetStageRank(int level) {
    StageRank = level;
    if (BackController* client = BackController::Instance()) client->ReportRank(level);
    PreferencesManager::SetStageRank(level);
}

bool PlayerData::RecordClear(int stageID) {
    // The first clear is tested before the mode, so it sets the rank to the stage id even in rank
    // mode.
    if (!PreferencesManager::IsStageClear(stageID)) {
        PreferencesManager::SetStageClear(stageID);
        SetStageRank(stageID);
        return true;
    }
    if (IsRankLevel()) SetStageRank(StageRank + 1);
    return false;
}

void PlayerData::UnlockNextStage(int stageID) {
    if (PreferencesManager::GetUnlockStage() < stageID + 1) PreferencesManager::SetUnlockStage(stageID + 1);
}

void PlayerData::RecordStageClear(int stageID) {
    RecordClear(stageID);
    UnlockNextStage(stageID);
    // After the rank moved, so a rank-mode replay reports the new rank + 1.
    AnalysisManager::Instance().FinishLevel(AnalyticsLevel(stageID));
}

std::string PlayerData::AnalyticsLevel(int stageID) const {
    return std::to_string(IsRankLevel() ? StageRank + 1 : stageID);
}

void PlayerData::SetSign() {
    isSign_ = true;
    PreferencesManager::SetSign();
    // The next new day counts on from this id, so it is stored only on signing.
    PreferencesManager::SetLastSignID(todaySignID_);
}
