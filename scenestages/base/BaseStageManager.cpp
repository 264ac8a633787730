#include "scenestages/base/BaseStageManager.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "shell/data/StageStaticData.h"
#include "shell/hud/UIManager.h"
#include "shell/sdk/AnalysisManager.h"
#include "shell/services/AdManager.h"

namespace StageManager {

using hv::AudioManager;

void BaseStageManager::Describe(engine::ClassBuilder<BaseStageManager>& c) {
    c.Field("thisStageNo", &BaseStageManager::thisStageNo)
        .Field("stage_background", &BaseStageManager::stage_background)
        .Field("IsTutorialStart", &BaseStageManager::IsTutorialStart);
}
ENGINE_REGISTER(BaseStageManager, void, "StageManager.BaseStageManager")

namespace {

// Splits at every comma with no trimming: "5,,7" keeps its empty entry.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto at = text.find(',', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// A whole decimal number and nothing else.
std::optional<int> ParseItemId(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

void BaseStageManager::Start() { EnterStage(); }
void BaseStageManager::OnEnable() { OnStageEnabled(); }
void BaseStageManager::OnDestroy() { OnStageDestroyed(); }

bool BaseStageManager::Swipe(int, std::string) { return false; }

std::string BaseStageManager::AnalyticsLevel() const {
    if (PlayerData::IsRankLevel()) return std::to_string(PlayerData::Instance().StageRank + 1);
    return std::to_string(curStage ? curStage->StageID : 0);
}

void BaseStageManager::EnterStage() {
    auto* audio = AudioManager::Instance();
    if (audio && audio->gMType != AudioManager::BGMType::RYGAME) audio->ChangeBGM(AudioManager::BGMType::RYGAME);
    const Stage* row = StageStaticData::Instance().GetStageBySceneID(thisStageNo);
    if (!row) {
        engine::Log::Error("Error，Can't Find Stage，ID：" + std::to_string(thisStageNo));
        return;
    }
    curStage = *row;
    if (!curStage->TapItems.empty()) TapItems = SplitAtCommas(curStage->TapItems);
    if (auto* ui = UIManager::Instance()) ui->SetStage(&*curStage, stage_background.Get());
    if (!curStage->Tutorials.empty()) StartTutorial();
    AnalysisManager::Instance().StartLevel(AnalyticsLevel());
}

void BaseStageManager::TapItem(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < TapItems.size()) {
        const std::string& entry = TapItems[index];
        if (auto id = ParseItemId(entry)) {
            if (auto* ui = UIManager::Instance()) ui->ShowItem(*id);
        } else {
            engine::Log::Error("Error：Load Item Fail，ItemID：" + entry);
        }
        return;
    }
    engine::Log::Info("Can't Find Item，Index：" + std::to_string(index));
}

bool BaseStageManager::TakeEnding(const char* which) {
    if (!curStage) return false;  // no row: the stage shows its picture but cannot end
    if (ended_) {
        engine::Log::Warning(std::string("A second ending (") + which + ") of stage " +
                             std::to_string(curStage->StageID) + " was ignored");
        return false;
    }
    ended_ = true;
    return true;
}

void BaseStageManager::StageClear() {
    if (!TakeEnding("clear")) return;
    int stageID = curStage->StageID;
    if (auto* ui = UIManager::Instance()) ui->SetStageClear(curStage->ClearSprite);
    if (auto* audio = AudioManager::Instance()) audio->SoundSE(AudioManager::SoundType::RESULT, curStage->ClearSound);
    auto& player = PlayerData::Instance();
    if (!PreferencesManager::IsStageClear(stageID)) {
        PreferencesManager::SetStageClear(stageID);
        player.SetStageRank(stageID);
    } else if (PlayerData::IsRankLevel()) {
        player.SetStageRank(player.StageRank + 1);
    }
    if (PreferencesManager::GetUnlockStage() < stageID + 1) PreferencesManager::SetUnlockStage(stageID + 1);
    AdManager::Instance()->ShowInterstitial();
    AnalysisManager::Instance().FinishLevel(AnalyticsLevel());
}

void BaseStageManager::StageOut(OutType outType) {
    if (!TakeEnding("out")) return;
    int n = static_cast<int>(outType);
    const std::string* picture = nullptr;
    int sound = 0;
    switch (n) {
        case 1:
            picture = &curStage->OutSprite1;
            sound = curStage->OutSound1;
            break;
        case 2:
            picture = &curStage->OutSprite2;
            sound = curStage->OutSound2;
            break;
        case 3:
            picture = &curStage->OutSprite3;
            sound = curStage->OutSound3;
            break;
        default:
            engine::Log::Error("Out type " + std::to_string(n) + " of stage " + std::to_string(curStage->StageID) +
                               " has no picture");
            return;
    }
    if (auto* ui = UIManager::Instance()) ui->SetStageOut(*picture);
    if (auto* audio = AudioManager::Instance()) audio->SoundSE(AudioManager::SoundType::RESULT, sound);
    AdManager::Instance()->ShowInterstitial();
    AnalysisManager::Instance().FailLevel(AnalyticsLevel());
}

}  // namespace StageManager
