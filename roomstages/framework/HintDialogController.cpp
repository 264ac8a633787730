/*
 * Shows a stage's hints row by row and keeps the number of open ones in the save file. Init must
 * run first, since it sets the stage, the texts and the record that the other methods work on. A
 * click leads to OpenHint, directly when coins are paid or from the video's callback, and OpenHint
 * updates both the rows and the record. SaveOpened writes the record alone when the dialog is gone
 * or shows another stage.
 */
#include "roomstages/framework/HintDialogController.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Text.h"
#include "roomstages/framework/DataManager.h"
#include "roomstages/framework/HintConsts.h"
#include "roomstages/framework/SaveFileKeyConsts.h"
#include "shell/common/ShowHide.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "shell/hud/ToastManager.h"
#include "shell/services/AdManager.h"

void HintDialogController::Describe(engine::ClassBuilder<HintDialogController>& c) {
    c.Field("hintConfirmDialog", &HintDialogController::hintConfirmDialog)
        .Field("hintTexts", &HintDialogController::hintTexts)
        .Field("hintButtons", &HintDialogController::hintButtons)
        .Field("hintParents", &HintDialogController::hintParents)
        .Field("badDialog", &HintDialogController::badDialog)
        .Field("stageSceneController", &HintDialogController::stageSceneController)
        .Field("advideofailhint", &HintDialogController::advideofailhint)
        .Method("Init", &HintDialogController::Init)
        .Method("OnClickHint", &HintDialogController::OnClickHint)
        .Method("OnClickConsumeCoinHint", &HintDialogController::OnClickConsumeCoinHint)
        .Method("OpenHint", &HintDialogController::OpenHint)
        .Method("OnClickClose", &HintDialogController::OnClickClose);
}
ENGINE_REGISTER(HintDialogController, void, "HintDialogController")

engine::GameObject* HintDialogController::Row(const std::vector<engine::Ref<engine::GameObject>>& list,
                                              int i) const {
    // An index outside the list gives null, so a list with fewer than three entries is not read
    // past its end.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}

HintOpenStatusList HintDialogController::LoadRecord() {
    std::string text = DataManager::Instance()->GetData<std::string>(SaveFileKeyConsts::HintOpen);
    // Empty text means nothing has been saved yet. It skips FromJson, which would log it as a
    // broken record.
    return text.empty() ? HintOpenStatusList{} : HintOpenStatusList::FromJson(text);
}

void HintDialogController::Init(int stageId) {
    selectStageId = stageId;
    hintArray = HintConsts::GetStageHint(stageId);
    hintOpenList = LoadRecord();
    int open = hintOpenList.OpenCount(selectStageId);
    int count = static_cast<int>(hintArray.size());
    // With three hints and one open, row 0 shows its text without its button, row 1 keeps its
    // button, and row 2 is hidden until a second hint opens. Rows beyond the stage's hint count
    // are hidden whatever the record says.
    for (int i = 0; i < 3; ++i) {
        if (i >= count) {
            SetShown(Row(hintParents, i), false);
            continue;
        }
        if (auto* textObject = Row(hintTexts, i)) {
            if (auto* text = textObject->GetComponentInChildren<engine::Text>(true))
                text->text = hintArray[i];
        }
        if ((i == 1 && open <= 0) || (i == 2 && open < 2)) SetShown(Row(hintParents, i), false);
        if (i < open) {
            SetShown(Row(hintTexts, i), true);
            SetShown(Row(hintButtons, i), false);
        }
    }
}

void HintDialogController::OnClickHint(int hint) {
    hintIndex = hint;
    auto* ads = AdManager::Instance();
    if (!ads) return;
    // The callback may outlive this dialog, so it holds a Ref that can be tested, plus its own
    // copies of the stage and hint.
    engine::Ref<HintDialogController> self = this;
    int stage = selectStageId;
    // A reward that comes after the scene has gone still counts: it is written to the record.
    ads->ShowVideo([self, stage, hint] {
        if (self && self->selectStageId == stage) {
            // Another row may have been clicked while the video ran, so the index is set back to
            // the rewarded hint.
            self->hintIndex = hint;
            self->OpenHint();
            return;
        }
        SaveOpened(stage, hint);
    });
}

void HintDialogController::OnClickConsumeCoinHint(int hint) {
    hintIndex = hint;
    PlayerData& player = PlayerData::Instance();
    // The balance is checked before anything changes: a player with 2 coins gets the toast, and no
    // row opens.
    if (!player.IsEnoughCoin(Price)) {
        ToastManager::Show("UI_NoCoin");
        return;
    }
    player.ConsumeCoin(Price);
    OpenHint();
    PreferencesManager::Save();
}

void HintDialogController::OpenHint() {
    if (hintIndex < 0 || hintIndex >= static_cast<int>(hintArray.size())) {
        engine::Log::Error("HintDialogController: no hint " + std::to_string(hintIndex) + " for hint index " +
                           std::to_string(selectStageId));
        return;
    }
    SetShown(Row(hintButtons, hintIndex), false);
    SetShown(Row(hintTexts, hintIndex), true);
    // Opening a hint uncovers the next row with its button, so hint 0 makes row 1 available; the
    // last hint has no next row.
    if (hintIndex + 1 < static_cast<int>(hintArray.size())) {
        SetShown(Row(hintButtons, hintIndex + 1), true);
        SetShown(Row(hintParents, hintIndex + 1), true);
    }
    // The index becomes a count here: opening hint 1 stores 2. The whole list is then written,
    // which keeps the other stages' counts.
    hintOpenList.SetOpened(selectStageId, hintIndex);
    DataManager::Instance()->SaveData(SaveFileKeyConsts::HintOpen, hintOpenList.ToJson());
}

void HintDialogController::SaveOpened(int stageId, int hint) {
    // The record is read afresh because this static method has no dialog whose list it could use.
    HintOpenStatusList record = LoadRecord();
    record.SetOpened(stageId, hint);
    DataManager::Instance()->SaveData(SaveFileKeyConsts::HintOpen, record.ToJson());
}

void HintDialogController::OnClickClose() {
    gameObject().SetActive(false);
}
