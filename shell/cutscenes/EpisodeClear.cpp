#include "shell/cutscenes/EpisodeClear.h"

#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"

void EpisodeClear::Record(int stageID) {
    auto& player = PlayerData::Instance();
    if (!PreferencesManager::IsStageClear(stageID)) {
        PreferencesManager::SetStageClear(stageID);
        player.SetStageRank(stageID);
        // The episode's scenes never run a stage clear, so the ending opens the next stage itself.
        if (PreferencesManager::GetUnlockStage() < stageID + 1)
            PreferencesManager::SetUnlockStage(stageID + 1);
    } else if (PlayerData::IsRankLevel()) {
        player.SetStageRank(player.NextStageRank());
    }
}
