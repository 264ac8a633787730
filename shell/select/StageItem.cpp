/*
 * Fills one stage cell and reports taps on it. Open does the full setup from the stage id, the
 * status and the saved clear record; SetUnlock and SetAdLock later adjust only the lock marks when
 * the unlocked range grows. A tap goes out through the global select-stage event, so the cell
 * decides nothing about whether its stage may start.
 */
#include "shell/select/StageItem.h"

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/AddressableManager.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/common/ShowHide.h"
#include "shell/data/PreferencesManager.h"
#include "shell/data/StageStaticData.h"

void StageItem::Describe(engine::ClassBuilder<StageItem>& c) {
    c.Field("img_icon", &StageItem::img_icon)
        .Field("text_no", &StageItem::text_no)
        .Field("obj_ok", &StageItem::obj_ok)
        .Field("obj_mask", &StageItem::obj_mask)
        .Field("obj_video", &StageItem::obj_video);
    c.Method("SetUnlock", &StageItem::SetUnlock)
        .Method("SetAdLock", &StageItem::SetAdLock)
        .Method("RefreshAdStatus", &StageItem::RefreshAdStatus)
        .Method("OnClickThis", &StageItem::OnClickThis);
}
ENGINE_REGISTER(StageItem, void, "StageItem")

void StageItem::Open(int stageID, StageSelectManager::StageStatus status) {
    using Status = StageSelectManager::StageStatus;
    // Kept because SetAdLock and PlaceOnPage run later without being given the id.
    _stageID = stageID;
    if (text_no) text_no->text = std::to_string(stageID);

    if (const Stage* row = StageStaticData::Instance().GetStageByStageID(stageID)) {
        engine::Ref<engine::Image> icon = img_icon;
        // A failed load keeps the picture the scene gave the cell.
        AddressableManager::LoadAssetAsync<engine::Sprite>(
            row->StageIcon,
            [icon](engine::Sprite sprite) {
                if (icon && sprite) icon->sprite = sprite.address;
            },
            this);
    } else {
        engine::Log::Error("No Stage row for stage id " + std::to_string(stageID) +
                           "; the cell keeps its icon");
    }

    // The clear record outranks the status passed in: a cleared stage beyond the unlocked range
    // still shows no mask.
    if (PreferencesManager::IsStageClear(stageID)) {
        SetShown(obj_ok, true);
        SetShown(obj_mask, false);
        SetShown(obj_video, false);
        return;
    }
    SetShown(obj_ok, false);
    // The mask covers both locked states, the video mark only AdLock. All three objects are set on
    // either path, so opening a cell again leaves no mark from before.
    SetShown(obj_mask, status != Status::Unlock);
    SetShown(obj_video, status == Status::AdLock);
}

void StageItem::SetUnlock() {
    SetShown(obj_mask, false);
    SetShown(obj_video, false);
}

void StageItem::SetAdLock() {
    // A stage cleared ahead of the unlocked range (the ending scenes record their own) stays
    // shown as cleared.
    if (PreferencesManager::IsStageClear(_stageID)) return;
    // The mask is not touched: a cell opened as Lock already shows it and only lacks the video
    // mark.
    SetShown(obj_video, true);
}

void StageItem::RefreshAdStatus() {}

int StageItem::PlaceOnPage() const {
    // Ids count from 1, hence the shift down and back up: stage PAGE_NUM gives place PAGE_NUM, and
    // stage PAGE_NUM + 1 gives place 1 of the next page.
    return (_stageID - 1) % StageSelectManager::PAGE_NUM + 1;
}

void StageItem::OnClickThis() {
    auto& selectStage = GlobalEventHandle::OnSelectStage();
    if (selectStage.HasSubscribers()) selectStage.Raise(PlaceOnPage());
}
