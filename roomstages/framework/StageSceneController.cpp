/*
 * Drives one play of a room stage from loading to its ending. Init takes the scene id from
 * PlayerData, finds its Stage row, puts the view in the centre room and then loads the template;
 * without a row it stops early. Two numbers run side by side: StageId is the scene id and picks
 * the template and the special cases, while curStage->StageID is the row's number for the label,
 * reports and saved progress. An item travels from ItemGetDialog through the OK button to ItemGet,
 * which ends by trying CombineItems. The two ending methods share ended_, so they exclude each
 * other.
 */
#include "roomstages/framework/StageSceneController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/AudioManager.h"
#include "roomstages/framework/HintDialogController.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/NoTouchColliderManager.h"
#include "roomstages/framework/SceneConsts.h"
#include "roomstages/framework/StagePrefabController.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/MarkerComponents.h"
#include "shell/common/ShowHide.h"
#include "shell/common/TweenHelper.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "shell/data/StageStaticData.h"
#include "shell/hud/UIManager.h"
#include "shell/sdk/AnalysisManager.h"
#include "shell/services/AdManager.h"

namespace {

void InputLock(bool on) {
    if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(on);
}

bool Holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void ShowInterstitial() {
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitial();
}

// Icons stand side by side in the bar in the order they came in.
constexpr float kIconSize = 150;
constexpr float kIconGap = 10;

}  // namespace

// The strings have to match their users: Stage12DisplayRoom hands the tween the text
// "AfterMoveToCallBack", and without that entry the arrows would stay untappable after an
// endless-room slide.
void StageSceneController::Describe(engine::ClassBuilder<StageSceneController>& c) {
    c.Field("stageGameObject", &StageSceneController::stageGameObject)
        .Field("LeftButton", &StageSceneController::LeftButton)
        .Field("RightButton", &StageSceneController::RightButton)
        .Field("ItemList", &StageSceneController::ItemList)
        .Field("wornItemList", &StageSceneController::wornItemList)
        .Field("menuDialog", &StageSceneController::menuDialog)
        .Field("dialog", &StageSceneController::dialog)
        .Field("hintDialog", &StageSceneController::hintDialog)
        .Field("dialogItemImage", &StageSceneController::dialogItemImage)
        .Field("itemGameObject", &StageSceneController::itemGameObject)
        .Field("itemFullDialog", &StageSceneController::itemFullDialog)
        .Field("gameClearDialog", &StageSceneController::gameClearDialog)
        .Field("gameOverDialog", &StageSceneController::gameOverDialog)
        .Field("recipitErrorDialog", &StageSceneController::recipitErrorDialog)
        .Field("notMoveLeftRooms", &StageSceneController::notMoveLeftRooms)
        .Field("notMoveRightRooms", &StageSceneController::notMoveRightRooms)
        .Field("keyLock", &StageSceneController::keyLock)
        .Field("retryButton", &StageSceneController::retryButton)
        .Field("hintButton", &StageSceneController::hintButton)
        .Field("otherStageButton", &StageSceneController::otherStageButton)
        .Field("tutorialGameObject", &StageSceneController::tutorialGameObject)
        .Field("MenuButtonGameObject", &StageSceneController::MenuButtonGameObject)
        .Field("ItemListGameObject", &StageSceneController::ItemListGameObject)
        .Field("bootstrapSceneController", &StageSceneController::bootstrapSceneController)
        .Field("LevelText", &StageSceneController::LevelText)
        .Field("btn_doubleReward", &StageSceneController::btn_doubleReward)
        .Field("btnRetry", &StageSceneController::btnRetry)
        .Method("OnClickLeftButton", &StageSceneController::OnClickLeftButton)
        .Method("OnClickRightButton", &StageSceneController::OnClickRightButton)
        .Method("OnClickMenuButton", &StageSceneController::OnClickMenuButton)
        .Method("OnClickMenuCloseButton", &StageSceneController::OnClickMenuCloseButton)
        .Method("OnClickDialogOkButton", &StageSceneController::OnClickDialogOkButton)
        .Method("OnClickHintDialog", &StageSceneController::OnClickHintDialog)
        .Method("OnClickRetry", &StageSceneController::OnClickRetry)
        .Method("OnClickNextStage", &StageSceneController::OnClickNextStage)
        .Method("OnClickOtherStage", &StageSceneController::OnClickOtherStage)
        .Method("DoubleRewardBtn", &StageSceneController::DoubleRewardBtn)
        .Method("AfterMoveToCallBack", &StageSceneController::AfterMoveToCallBack)
        .Method("SetWorn", &StageSceneController::SetWorn)
        .Method("ItemGetDialog", &StageSceneController::ItemGetDialog)
        .Method("ShowItemFullDialog", &StageSceneController::ShowItemFullDialog)
        .Method("ShowKeyLock", &StageSceneController::ShowKeyLock)
        .Method("ShowGameClearDialog", &StageSceneController::ShowGameClearDialog)
        .Method("ShowGameOverDialog", &StageSceneController::ShowGameOverDialog)
        .Method("StageClear", &StageSceneController::StageClear)
        .Method("ToCenterRoom", &StageSceneController::ToCenterRoom);
}
ENGINE_REGISTER(StageSceneController, BaseBehaviour, "StageSceneController")

void StageSceneController::Init() {
    BaseBehaviour::Init();
    engine::Log::Info("Stage Scene Start");
    UIManager* hud = UIManager::Instance();
    if (hud) {
        auto* music = hv::AudioManager::Instance();
        if (music && music->gMType != hv::AudioManager::BGMType::RYGAME)
            music->ChangeBGM(hv::AudioManager::BGMType::RYGAME);
    }
    // While "Bootstrap" is still loading it has no roots yet and the field stays empty.
    ResolveBootstrap();
    // Must come first, since the template name, the arrows and the reports depend on it. When it
    // finds no row, curStage stays empty and no template is loaded.
    SetStageId();
    if (!curStage) return;
    // Scene id 71 starts with nowRoom still 0. For the others DisplayRoom runs before the template
    // is loaded, so this first placement sends no MoveRoom call.
    if (StageId != 71) {
        nowRoom = ROOM_CENTER;
        DisplayRoom();
    }
    // DisplayRoom has already done this for the centre room; the call matters for scene id 71,
    // which skipped it.
    SetMoveButton();
    LoadStagePrefab();
    if (hud) hud->EnableCionTxtObj();
}

// Finds the controller by the name of a scene root and keeps it. A failed search is not
// remembered, so the next call looks again.
BootstrapSceneController* StageSceneController::ResolveBootstrap() {
    if (bootstrapSceneController) return bootstrapSceneController.Get();
    if (auto* boot = engine::Engine::Current().scenes().GetScene(SceneConsts::Bootstrap)) {
        for (auto& root : boot->roots()) {
            if (root->name != "BootstrapSceneController") continue;
            bootstrapSceneController = root->GetComponent<BootstrapSceneController>();
            break;
        }
    }
    return bootstrapSceneController.Get();
}

void StageSceneController::SetStageId() {
    for (auto* marker : engine::FindObjectsOfType<ShowStageCtr>()) marker->Disable();
    int sceneId = PlayerData::Instance().LevelWillIndex;
    StageId = sceneId;
    const Stage* row = StageStaticData::Instance().GetStageBySceneID(sceneId);
    if (!row) {
        // Without its row the stage has no number to show or report: it is not played at all.
        engine::Log::Error("Error，no Stage row for scene id " + std::to_string(sceneId));
        return;
    }
    // The row is copied, so the address given to the HUD points into this component and not into
    // the static table.
    curStage = *row;
    if (auto* hud = UIManager::Instance()) hud->SetStage(&*curStage, nullptr);
    if (LevelText) LevelText->text = "关卡：" + std::to_string(curStage->StageID);
    if (sceneId == 60 || sceneId == 61) {
        SetShown(retryButton.Get(), false);
        SetShown(hintButton.Get(), false);
        SetShown(otherStageButton.Get(), false);
    } else if (sceneId == 62) {
        SetShown(retryButton.Get(), false);
        SetShown(otherStageButton.Get(), false);
    }
    engine::Log::Info("ステージID:" + std::to_string(StageId));
}

void StageSceneController::LoadStagePrefab() {
    AnalysisManager::Instance().StartLevel(curStage->StageID);
    if (!stageGameObject) return;
    bool endless = StageId == 71 || StageId == 88;
    // A stage already placed under stageGameObject is used instead of loading one; with several
    // children the last one counts.
    if (stageGameObject->childCount() == 0) {
        std::string path;
        if (StageId == 99) {
            path = "Prefabs/Stages/Tutorial";
        } else {
            char name[32];
            // Pads to two digits: scene id 5 gives Prefabs/Stages/Stage05, 71 gives
            // Prefabs/Stages/Stage71.
            std::snprintf(name, sizeof name, "Stage%02d", StageId);
            path = std::string("Prefabs/Stages/") + name;
        }
        const engine::GameObject* prefab = engine::LoadTemplate(path);
        if (!prefab) return;
        engine::GameObject* made = engine::Instantiate(*prefab, stageGameObject.Get());
        stagePrefabStageGameObject = made;
    } else {
        stagePrefabStageGameObject = stageGameObject->GetChild(stageGameObject->childCount() - 1);
    }
    // The endless script is found by its registered type name, so no header of its own is needed.
    // IsA also accepts a subclass, and an unregistered type leaves stage12PrefabController empty.
    if (endless && stagePrefabStageGameObject) {
        auto* type = engine::TypeRegistry::Get().Find("Stage12PrefabController");
        for (auto& comp : stagePrefabStageGameObject->components())
            if (type && comp->GetType().IsA(*type)) stage12PrefabController = comp.get();
    }
}

// Returns a plain Component so that the header need not know StagePrefabController, which itself
// includes that header. The callers' static_cast holds because GetComponent asked for that very
// type.
engine::Component* StageSceneController::TemplateScript() const {
    if (!stagePrefabStageGameObject) return nullptr;
    return stagePrefabStageGameObject->GetComponent<StagePrefabController>();
}

// ---- rooms ----

void StageSceneController::DisplayRoom() {
    // The strip of rooms moves, not the view: ROOM_LEFT puts it at x = 1080, the centre at 0 and
    // ROOM_RIGHT at -1080. These targets are absolute, so they do not depend on where the strip
    // stood.
    auto move = [this](float x) {
        if (stageGameObject)
            TweenHelper::MoveTo(stageGameObject.Get(), {x, 0, 0}, 0.8f, "", nullptr, true, 0);
    };
    switch (nowRoom) {
        case ROOM_LEFT:
            move(1080);
            SetShown(LeftButton.Get(), false);
            SetShown(RightButton.Get(), true);
            break;
        case ROOM_CENTER:
            move(0);
            SetShown(LeftButton.Get(), true);
            SetShown(RightButton.Get(), true);
            // Must follow the two lines that show both arrows, or they would undo it. The side
            // rooms skip it, since there the remaining arrow is the way back to the centre.
            SetMoveButton();
            break;
        case ROOM_RIGHT:
            move(-1080);
            SetShown(RightButton.Get(), false);
            SetShown(LeftButton.Get(), true);
            break;
        default:
            break;
    }
    if (auto* script = static_cast<StagePrefabController*>(TemplateScript())) script->MoveRoom(nowRoom);
}

// Both lists hold scene ids, not room numbers: a stage in notMoveLeftRooms has no left arrow in
// its centre room. This only hides arrows; showing them is up to the caller.
void StageSceneController::SetMoveButton() {
    if (Holds(notMoveLeftRooms, StageId)) SetShown(LeftButton.Get(), false);
    if (Holds(notMoveRightRooms, StageId)) SetShown(RightButton.Get(), false);
}

void StageSceneController::OnClickLeftButton() {
    InputLock(true);
    // Endless stages slide on by one room from wherever they are and leave nowRoom alone.
    if (StageId == 71 || StageId == 88) {
        Stage12DisplayRoom(MOVE_LEFT);
    } else {
        --nowRoom;
        DisplayRoom();
    }
    InputLock(false);
}

void StageSceneController::OnClickRightButton() {
    InputLock(true);
    if (StageId == 71 || StageId == 88) {
        Stage12DisplayRoom(MOVE_RIGHT);
    } else {
        ++nowRoom;
        DisplayRoom();
    }
    InputLock(false);
}

void StageSceneController::ToCenterRoom() {
    InputLock(true);
    nowRoom = ROOM_CENTER;
    DisplayRoom();
    InputLock(false);
}

void StageSceneController::Stage12DisplayRoom(int move) {
    // The arrows ignore taps until AfterMoveToCallBack, because the target below is worked out
    // from the current position. From -1080 a move right goes to -2160, but a tap halfway through
    // a slide, at x = -540, would aim for -1620 and stop between two rooms.
    for (auto* arrow : {LeftButton.Get(), RightButton.Get()})
        if (auto* image = arrow ? arrow->GetComponent<engine::Image>() : nullptr)
            image->raycastTarget = false;
    if (stage12PrefabController) engine::InvokeMethod(*stage12PrefabController, "InfiniteScrollRoom", {move});
    float offset = 0;
    if (move == MOVE_RIGHT) {
        offset = -1080;
    } else if (move == MOVE_LEFT) {
        offset = 1080;
    } else {
        return;
    }
    if (!stageGameObject) return;
    float x = stageGameObject->transform.localPosition.x + offset;
    TweenHelper::MoveTo(stageGameObject.Get(), {x, 0, 0}, 0.8f, "AfterMoveToCallBack", &gameObject(), true,
                        0);
}

void StageSceneController::AfterMoveToCallBack() {
    for (auto* arrow : {LeftButton.Get(), RightButton.Get()})
        if (auto* image = arrow ? arrow->GetComponent<engine::Image>() : nullptr) image->raycastTarget = true;
}

// ---- menu ----

void StageSceneController::OnClickMenuButton() {
    SetShown(menuDialog.Get(), true);
}

void StageSceneController::OnClickMenuCloseButton() {
    SetShown(menuDialog.Get(), false);
}

void StageSceneController::OnClickHintDialog() {
    SetShown(hintDialog.Get(), true);
    auto* hints = hintDialog ? hintDialog->GetComponent<HintDialogController>() : nullptr;
    // Hints are numbered from scene id 60, so id 71 asks for 11.
    if (hints) hints->Init(StageId - 60);
}

void StageSceneController::OnClickRetry() {
    if (auto* hud = UIManager::Instance()) hud->TapRetryBtn();
}

void StageSceneController::OnClickNextStage() {
    if (auto* hud = UIManager::Instance()) hud->TapNextStageBtn();
}

void StageSceneController::OnClickOtherStage() {
    if (auto* hud = UIManager::Instance()) hud->TapStageBtn();
}

void StageSceneController::DoubleRewardBtn() {
    if (auto* hud = UIManager::Instance()) hud->TapDoubleRewardBtn();
}

// ---- items ----

void StageSceneController::ItemGetDialog(int itemId) {
    // Kept until the OK button, when ItemGet reads it; another call before then replaces the item.
    GetItemId = itemId;
    if (dialogItemImage) {
        engine::Sprite sprite =
            engine::Resources::LoadSprite("Sprite/ItemImage/item_" + std::to_string(itemId));
        dialogItemImage->sprite = sprite.address;
        if (!sprite.address.empty()) dialogItemImage->transform().size = sprite.nativeSize;
    }
    SetShown(dialog.Get(), true);
}

void StageSceneController::OnClickDialogOkButton() {
    SetShown(dialog.Get(), false);
    // The item goes into the bar before ItemGetTodo runs, so the callback can find it in
    // UserItems. The callback is not cleared here and runs again on later OK taps until it is
    // replaced.
    ItemGet();
    if (ItemGetTodo) ItemGetTodo();
}

void StageSceneController::ItemGet() {
    engine::Log::Info("itemGet");
    // isWorn_ counts for one item only: SetWorn has to come before the OK tap, and both ways out
    // of this method reset it.
    engine::GameObject* parent = isWorn_ ? wornItemList.Get() : ItemList.Get();
    if (!itemGameObject || !parent) {
        engine::Log::Error("StageSceneController: no item template or item list to take item " +
                           std::to_string(GetItemId));
        isWorn_ = false;
        return;
    }
    engine::GameObject* icon = engine::Instantiate(*itemGameObject, parent);
    icon->name = "item";
    icon->transform.size = {kIconSize, kIconSize};
    // Icons used up since leave gaps: the bar closes them, so the new one never lands on another.
    float slot = 0;
    // The new icon is already among the children, so it gets its place here too. Three live icons
    // land at x = 0, 160 and 320; one awaiting destruction takes no slot.
    for (auto& child : parent->children()) {
        if (child->DestroyPending()) continue;
        child->transform.localPosition = {slot * (kIconSize + kIconGap), 0, 0};
        ++slot;
    }
    UserItems.push_back(icon);
    if (auto* controller = icon->GetComponent<ItemPrefabController>()) {
        // Set before Initialize and before the icon is activated, so that neither works with the
        // template's own values. A worn icon has its events disabled.
        controller->disableEvent = isWorn_;
        controller->itemId = GetItemId;
        controller->Initialize();
    }
    icon->SetActive(true);
    engine::Engine::Current().trace().Add("item", "get " + std::to_string(GetItemId));
    isWorn_ = false;
    // Has to come last: the new icon counts only once it is in UserItems with its itemId set.
    CombineItems();
}

void StageSceneController::CombineItems() {
    auto* script = static_cast<StagePrefabController*>(TemplateScript());
    if (!script || script->combineItemIds.empty()) return;
    const std::vector<int>& ids = script->combineItemIds;
    // Counts down from the number of parts required. With ids {3, 4, 5} and icons 3 and 5 held,
    // count ends at 1 and nothing happens; adding icon 4 brings it to 0. Icons awaiting
    // destruction are left out, so parts already used do not count again.
    int count = static_cast<int>(ids.size());
    for (auto& held : UserItems) {
        auto* icon = held ? held->GetComponent<ItemPrefabController>() : nullptr;
        if (icon && !held->DestroyPending() && Holds(ids, icon->itemId)) --count;
    }
    if (count > 0) return;
    // Only icons in ItemList are used up; a worn part counts towards the set but stays where it
    // is.
    if (ItemList) {
        for (auto& child : ItemList->children()) {
            auto* icon = child->GetComponent<ItemPrefabController>();
            if (icon && Holds(ids, icon->itemId)) engine::Destroy(child.get());
        }
    }
    script->CombineItems();
}

// ---- dialogs and endings ----

void StageSceneController::ShowItemFullDialog() {
    SetShown(itemFullDialog.Get(), true);
}

void StageSceneController::ShowKeyLock() {
    if (auto* audio = zamoko::AudioManager::Instance()) audio->Play(AudioStageEnums::Common, 10);
    SetShown(keyLock.Get(), true);
}

void StageSceneController::ShowGameClearDialog() {
    // One ending per play: a late bad end or a second tap on an OK button changes nothing.
    if (ended_) return;
    // Set before anything is shown or paid, so a repeated call cannot add a second coin or another
    // ad.
    ended_ = true;
    UIManager* hud = UIManager::Instance();
    if (hud) hud->DisableCionTxtObj();
    if (hud) hud->RyRewardBtnState(btn_doubleReward.Get());
    PlayerData::Instance().AddCoin(1, true);
    SetShown(gameClearDialog.Get(), true);
    engine::Engine::Current().trace().Add("clear", std::to_string(curStage ? curStage->StageID : 0));
    ShowInterstitial();
    // A lock left on by an ending sequence would keep taps from reaching the dialog's buttons.
    InputLock(false);
    if (auto* audio = zamoko::AudioManager::Instance()) audio->Stop();
    StageClear();
}

// Templates can also call this on its own, as it does not look at ended_. Without a row nothing is
// recorded or saved.
void StageSceneController::StageClear() {
    if (!curStage) return;
    PlayerData::Instance().RecordStageClear(curStage->StageID);
    PreferencesManager::Save();
}

// A clear already shown blocks this. It gives no coin and records no progress, but it saves the
// preferences even without a row; only the failure report needs one.
void StageSceneController::ShowGameOverDialog() {
    if (ended_) return;
    ended_ = true;
    if (auto* hud = UIManager::Instance()) hud->DisableCionTxtObj();
    SetShown(gameOverDialog.Get(), true);
    engine::Engine::Current().trace().Add("gameover", std::to_string(curStage ? curStage->StageID : 0));
    ShowInterstitial();
    if (curStage) AnalysisManager::Instance().FailLevel(curStage->StageID);
    InputLock(false);
    if (auto* audio = zamoko::AudioManager::Instance()) audio->Stop();
    PreferencesManager::Save();
}
