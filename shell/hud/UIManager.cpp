/*
 * Keeps one HUD alive across scenes and binds it to the stage being played. SetStage comes first:
 * it stores the stage and fills the title, hints and item bar, and the retry and next buttons do
 * nothing until then. View taps only raise flags that FixedUpdate turns into a scroll. Clear, out
 * and item panels open from the callbacks of their picture loads, while coin and ad events from
 * the global hub refresh the labels and buttons.
 */
#include "shell/hud/UIManager.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/tween/Tween.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"
#include "shell/common/AddressableManager.h"
#include "shell/common/GameAutomation.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/common/ShowHide.h"
#include "shell/common/TextUtils.h"
#include "shell/data/ItemStaticData.h"
#include "shell/data/LanguageStaticData.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "shell/hud/HintManager.h"
#include "shell/hud/ItemManager.h"
#include "shell/hud/TutorialOverlay.h"
#include "shell/services/AdManager.h"
#include "shell/services/BackController.h"

namespace {

// The engine-wide slot for the one live HUD. It holds a Ref, so Instance returns null before the
// first Awake.
struct HudInstance {
    engine::Ref<UIManager> instance;
};

// The last stage id; the rank mode replays one of 1 to it at random.
constexpr int LastStageID = 84;
// A view scroll is this many fixed steps of this many units.
constexpr float ScrollSteps = 10;
// One whole scroll is 10 * 72 = 720 units.
constexpr float ScrollStepUnits = 72;
constexpr float CoinFlySeconds = 0.8f;

void SoundSE(hv::AudioManager::SoundType type, int index) {
    hv::AudioManager::Instance()->SoundSE(type, index);
}

void SetMaterial(const engine::Ref<engine::Image>& image, const std::string& material) {
    if (image) image->material = material;
}

// Registered once for the scenario runner: the balance a check reads.
const bool automationRegistered = [] {
    // This runs during static initialization, so the lambda puts off PlayerData::Instance() until
    // a check asks for the balance.
    GameAutomation().coins = []() -> std::optional<int> { return PlayerData::Instance().Coin(); };
    return true;
}();

}  // namespace

void UIManager::Describe(engine::ClassBuilder<UIManager>& c) {
    c.Field("sprite_video_normal", &UIManager::sprite_video_normal)
        .Field("sprite_video_disable", &UIManager::sprite_video_disable)
        .Field("material_gray", &UIManager::material_gray)
        .Field("anim_coin", &UIManager::anim_coin)
        .Field("panel_stage", &UIManager::panel_stage)
        .Field("text_stage", &UIManager::text_stage)
        .Field("text_coin", &UIManager::text_coin)
        .Field("anim_adCoin", &UIManager::anim_adCoin)
        .Field("img_adCoin", &UIManager::img_adCoin)
        .Field("anim_RY_adCoin", &UIManager::anim_RY_adCoin)
        .Field("img_RY_adCoin", &UIManager::img_RY_adCoin)
        .Field("btn_left", &UIManager::btn_left)
        .Field("btn_right", &UIManager::btn_right)
        .Field("itemManager", &UIManager::itemManager)
        .Field("panel_clear", &UIManager::panel_clear)
        .Field("img_clear", &UIManager::img_clear)
        .Field("btn_doubleReward", &UIManager::btn_doubleReward)
        .Field("panel_out", &UIManager::panel_out)
        .Field("img_out", &UIManager::img_out)
        .Field("btn_outAd", &UIManager::btn_outAd)
        .Field("hintManager", &UIManager::hintManager)
        .Field("panel_item", &UIManager::panel_item)
        .Field("img_item", &UIManager::img_item)
        .Field("panel_tutorial", &UIManager::panel_tutorial)
        .Field("obj_log", &UIManager::obj_log)
        .Field("text_tutorial", &UIManager::text_tutorial)
        .Field("obj_arrow", &UIManager::obj_arrow)
        .Field("panel_load", &UIManager::panel_load)
        .Field("text_scene", &UIManager::text_scene)
        .Field("panel_block", &UIManager::panel_block)
        .Field("sageAreaPanel", &UIManager::sageAreaPanel)
        .Field("ryCoin", &UIManager::ryCoin)
        .Field("ryText_Coin", &UIManager::ryText_Coin);
    c.Method("ShowBlockPanel", &UIManager::ShowBlockPanel)
        .Method("SetUntouchable", &UIManager::SetUntouchable)
        .Method("ShowStagePanel", &UIManager::ShowStagePanel)
        .Method("CloseAllPanel", &UIManager::CloseAllPanel)
        .Method("ShowSceneLoadingPanel", &UIManager::ShowSceneLoadingPanel)
        .Method("DisableSageAreaPanel", &UIManager::DisableSageAreaPanel)
        .Method("EnableCionTxtObj", &UIManager::EnableCionTxtObj)
        .Method("DisableCionTxtObj", &UIManager::DisableCionTxtObj)
        .Method("TapRightBtn", &UIManager::TapRightBtn)
        .Method("TapLeftBtn", &UIManager::TapLeftBtn)
        .Method("TapRetryBtn", &UIManager::TapRetryBtn)
        .Method("TapNextStageBtn", &UIManager::TapNextStageBtn)
        .Method("TapStageBtn", &UIManager::TapStageBtn)
        .Method("TapAdBtn", &UIManager::TapAdBtn)
        .Method("TapDoubleRewardBtn", &UIManager::TapDoubleRewardBtn)
        .Method("TapGoToHvByVideo", &UIManager::TapGoToHvByVideo)
        .Method("ShowItem", &UIManager::ShowItem)
        .Method("TapItemOkBtn", &UIManager::TapItemOkBtn)
        .Method("ShowItemPanel", &UIManager::ShowItemPanel)
        .Method("TapHintBtn", &UIManager::TapHintBtn)
        .Method("TapHintBtnInOut", &UIManager::TapHintBtnInOut)
        .Method("ShowTutorial", &UIManager::ShowTutorial)
        .Method("TapCloseTutorial", &UIManager::TapCloseTutorial);
}
ENGINE_REGISTER(UIManager, void, "UIManager")

UIManager* UIManager::Instance() {
    return engine::Engine::Current().Global<HudInstance>().instance.Get();
}

// ---- lifecycle ----

void UIManager::Awake() {
    // The first HUD to wake takes the slot and survives scene changes. A later one finds the slot
    // taken and destroys its own component, so the state bound to the first is kept.
    auto& slot = engine::Engine::Current().Global<HudInstance>().instance;
    if (!slot) {
        slot = this;
        engine::DontDestroyOnLoad(&gameObject());
    } else if (slot.Get() != this) {
        engine::Destroy(this);
    }
}

void UIManager::Start() {
    // A duplicate must not subscribe, or each coin event would be handled twice, with its sound
    // and animation.
    if (!IsInstance()) return;
    addCoinSub_ = GlobalEventHandle::OnAddCoin().Subscribe(
        [this](int value, bool playAnim) { OnAddCoin(value, playAnim); });
    consumeCoinSub_ =
        GlobalEventHandle::OnConsumeCoin().Subscribe([this](int value) { OnConsumeCoin(value); });
    adLoadedSub_ =
        GlobalEventHandle::OnAdLoaded().Subscribe([this](bool loaded) { RefreshAdBtnStatus(loaded); });
}

// The handlers capture a bare this, so the subscriptions have to end before the object does.
void UIManager::OnDestroy() {
    addCoinSub_.Reset();
    consumeCoinSub_.Reset();
    adLoadedSub_.Reset();
}

// The preferences reach the disk when the app goes to the background, comes back, or quits, and
// also wherever progress is earned or paid for (PreferencesManager::Save callers).
void UIManager::OnApplicationPause(bool) {
    if (IsInstance()) PreferencesManager::Save();
}

void UIManager::OnApplicationQuit() {
    if (IsInstance()) PreferencesManager::Save();
}

// ---- panels and input ----

void UIManager::ShowBlockPanel(bool show) {
    SetShown(panel_block, show);
}

// Both buttons are set on each call, so None hides both simply because neither test matches.
void UIManager::ShowViewChangeButton(ShowButtonType type) {
    SetShown(btn_left, type == ShowButtonType::Left || type == ShowButtonType::LeftAndRight);
    SetShown(btn_right, type == ShowButtonType::Right || type == ShowButtonType::LeftAndRight);
}

// This stays in force until something else lifts it: the end of a scroll, a stage clear or a stage
// out takes the block away, and SetStage or a scroll brings a view button back.
void UIManager::SetUntouchable() {
    ShowBlockPanel(true);
    ShowViewChangeButton(ShowButtonType::None);
}

void UIManager::ShowStagePanel(bool show) {
    SetShown(panel_stage, show);
}

// Only the stage and result panels close here; the loading, item and tutorial panels keep their
// state.
void UIManager::CloseAllPanel() {
    SetShown(panel_stage, false);
    SetShown(panel_out, false);
    SetShown(panel_clear, false);
}

void UIManager::ShowSceneLoadingPanel(bool show) {
    SetShown(panel_load, show);
}

void UIManager::DisableSageAreaPanel() {
    SetShown(sageAreaPanel, false);
}

void UIManager::EnableCionTxtObj() {
    SetShown(ryCoin, true);
}

void UIManager::DisableCionTxtObj() {
    SetShown(ryCoin, false);
}

// ---- binding a stage ----

void UIManager::SetStage(const Stage* targetStage, engine::GameObject* targetGround) {
    if (!targetStage) {
        engine::Log::Error("Error，TargetStage is Null");
        return;
    }
    // Bound before anything else, since the title, hints, items and panels below are read from
    // curStage, and the scroll moves curBackground.
    curBackground = targetGround;
    curStage = *targetStage;
    // A stage starts on its left view, so only the way to the right is offered.
    ShowViewChangeButton(ShowButtonType::Right);

    std::string title =
        FormatMessage(LanguageStaticData::GetLanguageByCode("UI_Stage3"), std::to_string(curStage->StageID));
    if (text_stage) text_stage->text = title;
    if (text_scene) text_scene->text = title;
    ShowCoins(PlayerData::Instance().Coin());

    // The hint panel and item bar are refilled on each binding, so a replay of the same stage
    // starts from its own hints and default items.
    if (hintManager) hintManager->Init(curStage->SceneID, curStage->Hint, curStage->Answer);
    if (itemManager) itemManager->SetDefaultItems(curStage->DefaultItems);

    // A retry or next tap comes from a result panel, which would otherwise still cover the new
    // stage.
    SetShown(panel_clear, false);
    SetShown(panel_out, false);
    // Room stages (ids up to 30) have their own screen and leave the scene-stage panel alone.
    if (curStage->StageID > 30) {
        SetShown(panel_stage, true);
        SetShown(sageAreaPanel, true);
    }
    // End stages play their start sound in their own intro.
    if (!curStage->IsEndStage) SoundSE(hv::AudioManager::SoundType::SYSTEM, 2);
    // The ad event only reports changes as they happen, so the current state is asked for here.
    RefreshAdBtnStatus(AdManager::Instance()->CheckVideo());
}

// ---- view buttons and scrolling ----

void UIManager::TapRightBtn() {
    // The tap moves nothing by itself. FixedUpdate sees the flag and does the scroll, while
    // listeners of the event hear of the tap at once.
    rightBtnTapped_ = true;
    GlobalEventHandle::OnClickRightBtn().Raise();
}

void UIManager::TapLeftBtn() {
    leftBtnTapped_ = true;
    GlobalEventHandle::OnClickLeftBtn().Raise();
}

// A scroll is 10 fixed steps; the flags stay up until the step after the last move, which is what
// the stage scripts poll. The right scroll wins when both were tapped.
void UIManager::FixedUpdate() {
    if (!IsInstance()) return;
    // One step of a scroll. It counts even without a background, so the flags still come down. The
    // block panel stays up throughout, and the button shown is the one leading back.
    auto step = [this](float dx, ShowButtonType opposite) {
        if (curBackground) curBackground->transform.localPosition.x += dx;
        moveValue += 1;
        ShowBlockPanel(true);
        ShowViewChangeButton(opposite);
    };
    // A right tap runs with moveValue 0 to 9, shifting the background by -72 each time to -720 in
    // all. The next fixed step finds 10, falls through to the last branch and unlocks the screen.
    if (rightBtnTapped_ && moveValue < ScrollSteps) {
        step(-ScrollStepUnits, ShowButtonType::Left);
    } else if (leftBtnTapped_ && moveValue < ScrollSteps) {
        step(ScrollStepUnits, ShowButtonType::Right);
    } else if (moveValue >= ScrollSteps) {
        // With no flag up and moveValue at 0 no branch runs, so an idle HUD leaves alone a block
        // panel that SetUntouchable has raised.
        ShowBlockPanel(false);
        moveValue = 0;
        // Both flags drop together, so a left tap made along with a right one is discarded and
        // does not start a second scroll.
        rightBtnTapped_ = false;
        leftBtnTapped_ = false;
    }
}

// ---- ending a stage ----

void UIManager::SetStageClear(const std::string& clearSprite) {
    RefreshAdBtnStatus(AdManager::Instance()->CheckVideo());
    // The result panel's buttons need input, which a scroll or SetUntouchable may have blocked.
    ShowBlockPanel(false);
    AddressableManager::LoadAssetAsync<engine::Sprite>(
        clearSprite,
        [this](engine::Sprite sprite) {
            // A picture that failed to load leaves the panel empty; the clear still pays.
            if (img_clear) img_clear->sprite = sprite.address;
            // The panel opens only after its picture is set, so it does not appear with the
            // picture of an earlier stage.
            SetShown(panel_clear, true);
            engine::Engine::Current().trace().Add("clear", std::to_string(curStage ? curStage->StageID : 0));
            // The coin is added before the save, so the save includes it.
            PlayerData::Instance().AddCoin(1, true);
            PreferencesManager::Save();
        },
        this);
}

// Works like the clear but pays no coin and saves nothing. The outType changes nothing on screen
// and goes only into the trace.
void UIManager::SetStageOut(const std::string& outSprite, int outType) {
    RefreshAdBtnStatus(AdManager::Instance()->CheckVideo());
    ShowBlockPanel(false);
    AddressableManager::LoadAssetAsync<engine::Sprite>(
        outSprite,
        [this, outType](engine::Sprite sprite) {
            if (img_out) img_out->sprite = sprite.address;
            SetShown(panel_out, true);
            // Stage 35 with outType 2 is traced as "35 2"; without a bound stage the id is written
            // as 0.
            engine::Engine::Current().trace().Add(
                "out", std::to_string(curStage ? curStage->StageID : 0) + " " + std::to_string(outType));
        },
        this);
}

// ---- result and menu buttons ----

void UIManager::TapRetryBtn() {
    if (!curStage) return;
    // Room stages are reloaded through their own route, which takes no scene id. From 31 on, the
    // bound stage's SceneID says where to go.
    if (curStage->StageID <= 30) {
        SceneMgr::GoToStageByRySceneID();
    } else {
        SceneMgr::GoToStageBySceneID(curStage->SceneID);
    }
}

void UIManager::TapNextStageBtn() {
    if (!curStage) return;
    if (PlayerData::IsRankLevel()) {
        // The upper bound is exclusive, so 84 + 1 = 85 is passed to let stage 84 come up too. The
        // current stage is not excluded and may be drawn again.
        SceneMgr::GoToStageByStageID(engine::Engine::Current().random().Range(1, LastStageID + 1));
    } else {
        SceneMgr::GoToStageByStageID(curStage->StageID + 1);
    }
}

// The stage select plays the game track. An end stage leaves its own track behind, and so do the
// chained episode's cut scenes, which bind no stage of their own and leave silence or their first
// track playing: the HUD may still hold the stage played before them.
void UIManager::TapStageBtn() {
    auto* audio = hv::AudioManager::Instance();
    using BGM = hv::AudioManager::BGMType;
    bool cutSceneTrack = audio->gMType == BGM::NO || audio->gMType == BGM::ST0;
    if ((curStage && curStage->IsEndStage) || cutSceneTrack) audio->ChangeBGM(BGM::RYGAME);
    // The HUD outlives the scene, so panels left open here would still cover the stage select.
    CloseAllPanel();
    // The label still holds the title SetStage gave it, so it is swapped for the loading tip
    // before the scene changes.
    if (text_scene) text_scene->text = LanguageStaticData::GetLanguageByCode("UI_LoadingTip");
    SceneMgr::GoToStageSelect();
}

// The reward captures nothing of the HUD, so it does not depend on the HUD when the video ends.
void UIManager::TapAdBtn() {
    AdManager::Instance()->ShowVideo([] { PlayerData::Instance().AddCoin(1, true); });
}

// SetStageClear has already paid one coin, so one more here makes the reward two.
void UIManager::TapDoubleRewardBtn() {
    AdManager::Instance()->ShowVideo([] { PlayerData::Instance().AddCoin(1, true); });
}

// TitleVideo is used up by one tap: it is cleared and the stage select opens. With it unset, or
// with no BackController, the tap leads to stage 31, the first one after the room stages.
void UIManager::TapGoToHvByVideo() {
    BackController* back = BackController::Instance();
    if (!back || !back->TitleVideo) {
        SceneMgr::GoToStageByStageID(31);
        return;
    }
    back->TitleVideo = false;
    SceneMgr::GoToStageSelect();
}

// The image is set once from the ad state at this moment. It does not follow later ad events, so
// the caller has to ask again.
void UIManager::RyRewardBtnState(engine::Image* rewardBtnImg) {
    if (!rewardBtnImg) return;
    rewardBtnImg->material = AdManager::Instance()->CheckVideo() ? std::string() : material_gray;
}

// The reference points to one of the HUD's own fields, so it must not be kept longer than the HUD.
const engine::Sprite& UIManager::GetVideoSprite() const {
    return AdManager::Instance()->CheckVideo() ? sprite_video_normal : sprite_video_disable;
}

// ---- item-get dialog and item bar ----

void UIManager::ShowItem(int itemID) {
    const Item* row = ItemStaticData::Instance().GetItemByID(itemID);
    if (!row) {
        engine::Log::Error("Error：Can't Find Item：" + std::to_string(itemID));
        return;
    }
    // The id and the open flag are set before the load starts, because its callback checks both.
    cachedItemID = itemID;
    // Emptied so that OK tapped before the picture arrives does not hand over the previous item's
    // picture. SetItem gets an empty one and loads the item's own.
    cachedItemSprite = {};
    isOpeningItemDialog_ = true;
    // A second pick-up before OK replaces the first; a picture of the first arriving late is dropped.
    AddressableManager::LoadAssetAsync<engine::Sprite>(
        row->Icon,
        [this, itemID](engine::Sprite sprite) {
            // If item 3 is picked up and then item 5, the late picture of 3 finds cachedItemID at
            // 5 and stops. After OK the flag is down, so a late picture cannot reopen the dialog.
            if (!isOpeningItemDialog_ || cachedItemID != itemID) return;
            cachedItemSprite = sprite;
            if (img_item) img_item->sprite = sprite.address;
            ShowItemPanel(true);
        },
        this);
    SoundSE(hv::AudioManager::SoundType::SYSTEM, 1);
}

void UIManager::TapItemOkBtn() {
    // Only an open dialog has an item to hand over.
    if (isOpeningItemDialog_ && itemManager) itemManager->SetItem(cachedItemID, cachedItemSprite);
    // This also lowers the open flag, so a second tap on OK adds nothing to the bar.
    ShowItemPanel(false);
    if (img_item) img_item->sprite.clear();
}

// Flag and panel change together here. ShowItem alone raises the flag earlier, for the time the
// picture is still loading.
void UIManager::ShowItemPanel(bool show) {
    isOpeningItemDialog_ = show;
    SetShown(panel_item, show);
}

void UIManager::CloseItems(const std::vector<int>& items) {
    if (itemManager) itemManager->CloseItems(items);
}

void UIManager::CloseItemGaps() {
    if (itemManager) itemManager->CloseGaps();
}

// Without an item bar the answer is false, the same as for an empty slot.
bool UIManager::IsGetItemByIndex(int index) const {
    return itemManager && itemManager->IsItemActive(index);
}

// ---- hint panel and tutorial overlay ----

void UIManager::TapHintBtn() {
    if (hintManager) hintManager->OpenPanel();
}

// The out panel's video: its reward opens the hint panel on the next text not yet bought.
void UIManager::TapHintBtnInOut() {
    // A Ref of the panel is captured instead of this, so the reward can tell whether the panel
    // still exists when the video ends.
    engine::Ref<HintManager> panel = hintManager;
    AdManager::Instance()->ShowVideo([panel] {
        if (panel) panel->OpenPanelWithHintOrAnswer();
    });
}

// Null when either the panel or its overlay component is absent; the tutorial calls then do
// nothing.
TutorialOverlay* UIManager::Tutorial() const {
    return panel_tutorial ? panel_tutorial->GetComponent<TutorialOverlay>() : nullptr;
}

void UIManager::ShowTutorial(int tutorialID) {
    if (TutorialOverlay* overlay = Tutorial()) overlay->ShowTutorial(tutorialID);
}

// Asks the panel itself rather than the overlay component, so the answer is right even for a panel
// without one.
bool UIManager::IsOpeningTutorialPanel() const {
    return panel_tutorial && panel_tutorial->activeSelf();
}

void UIManager::TapCloseTutorial() {
    if (TutorialOverlay* overlay = Tutorial()) overlay->TapCloseTutorial();
}

// ---- event hub handlers ----

void UIManager::ShowCoins(int value) {
    std::string text = std::to_string(value);
    if (text_coin) text_coin->text = text;
    if (ryText_Coin) ryText_Coin->text = text;
}

void UIManager::OnAddCoin(int value, bool playAnim) {
    if (playAnim) {
        // The balance may change again while the coin flies (a purchase); show the one at landing.
        engine::Ref<UIManager> self(this);
        PlayCoinAnim([self] {
            if (self) self->ShowCoins(PlayerData::Instance().Coin());
        });
    } else {
        // The value is shown as it is, so the event has to carry the new balance and not the
        // amount added.
        ShowCoins(value);
    }
    // The sound plays at once, even when the number changes only at the end of the animation.
    SoundSE(hv::AudioManager::SoundType::SYSTEM, 1);
}

// As with added coins, the value is the balance after the payment; it shows at once, without an
// animation.
void UIManager::OnConsumeCoin(int value) {
    ShowCoins(value);
    SoundSE(hv::AudioManager::SoundType::SYSTEM, 1);
}

// One place sets the look of all ad buttons, so they agree. A missing button or animation is
// skipped.
void UIManager::RefreshAdBtnStatus(bool adLoaded) {
    if (adLoaded) {
        if (anim_adCoin) anim_adCoin->Play();
        if (anim_RY_adCoin) anim_RY_adCoin->Play();
    } else {
        for (auto* anim : {anim_adCoin.Get(), anim_RY_adCoin.Get()}) {
            if (!anim) continue;
            anim->Stop();
            // Stopping can leave the button at whatever angle the animation had reached, so the
            // rotation is set back to zero.
            anim->transform().localEulerAngles = {};
        }
    }
    // The conditional gives a temporary string, and binding it to a const reference keeps it alive
    // to the end of the function. The empty one takes the gray off.
    const std::string& material = adLoaded ? std::string() : material_gray;
    SetMaterial(img_adCoin, material);
    SetMaterial(img_RY_adCoin, material);
    SetMaterial(btn_doubleReward, material);
    SetMaterial(btn_outAd, material);
}

// Makes a coin fly to the balance label and calls back after CoinFlySeconds. The delay is counted
// from the request, not from the coin's landing, so a template that fails to load still lets the
// balance update.
void UIManager::PlayCoinAnim(std::function<void()> callBack) {
    engine::Ref<UIManager> self(this);
    engine::Tween::Sequence()
        .AppendCallback([self] {
            if (!self) return;
            engine::Assets::InstantiateAsync(
                self->anim_coin, &self->gameObject(),
                [self](engine::GameObject* coin) {
                    if (!coin || !self) return;
                    auto& random = engine::Engine::Current().random();
                    // The upper bound is exclusive, so x falls in -80 to 79 and y in 0 to 79
                    // around the HUD's origin. Several coins then do not start from exactly the
                    // same spot.
                    int a = random.Range(-80, 80);
                    int b = random.Range(0, 80);
                    coin->transform.localPosition = {static_cast<float>(a), static_cast<float>(b), 0};
                    coin->transform.localScale = {0.8f, 0.8f, 0.8f};
                    // Without a label the coin's own position is the target: it stays where it is
                    // and is destroyed after the same time. That is why its local position is set
                    // before this is read.
                    engine::Vector3 to = self->text_coin ? self->text_coin->gameObject().WorldPosition()
                                                         : coin->WorldPosition();
                    engine::Ref<engine::GameObject> flying(coin);
                    // InBack draws the coin back a little before it speeds off to the target.
                    engine::Tween::Move(coin, to, CoinFlySeconds)
                        .SetEase(engine::Ease::InBack)
                        .OnComplete([flying] {
                            // The coin may have gone before its flight ends, so it is destroyed
                            // only if the Ref still holds it.
                            if (flying) engine::Destroy(flying.Get());
                        });
                },
                self);
        })
        .AppendInterval(CoinFlySeconds)
        .AppendCallback([callBack] {
            if (callBack) callBack();
        })
        .SetTarget(this);
}
