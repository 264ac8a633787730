/*
 * Runs the stage selection screen: it opens the cells from the saved unlock range, keeps the page
 * controls in step with the book, and starts stages, replays, dialogs and rank requests. A cell's
 * tap arrives as a place on the page through the global event; OnSelectStage turns it into a stage
 * id and compares it with unlockStage to enter the stage, offer a video or refuse. unlockStage is
 * the working copy of the stored range, so StageProgressionCheck must load it before taps are
 * judged, and UnlockByVideo updates both.
 */
#include "shell/select/StageSelectManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/common/ShowHide.h"
#include "shell/common/TextUtils.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "shell/hud/ToastManager.h"
#include "shell/hud/UIManager.h"
#include "shell/select/Book.h"
#include "shell/select/StageItem.h"
#include "shell/select/UISign.h"
#include "shell/services/AdManager.h"
#include "shell/services/BackController.h"

void StageSelectManager::Describe(engine::ClassBuilder<StageSelectManager>& c) {
    c.Field("btn_left", &StageSelectManager::btn_left)
        .Field("btn_right", &StageSelectManager::btn_right)
        .Field("text_page", &StageSelectManager::text_page)
        .Field("panel_setting", &StageSelectManager::panel_setting)
        .Field("panel_sign", &StageSelectManager::panel_sign)
        .Field("soundBtn", &StageSelectManager::soundBtn)
        .Field("soundOn", &StageSelectManager::soundOn)
        .Field("soundOff", &StageSelectManager::soundOff)
        .Field("items_stage", &StageSelectManager::items_stage)
        .Field("bookController", &StageSelectManager::bookController)
        .Field("obj_lastPage", &StageSelectManager::obj_lastPage)
        .Field("text_level", &StageSelectManager::text_level)
        .Field("text_rank", &StageSelectManager::text_rank)
        .Field("obj_sync1", &StageSelectManager::obj_sync1)
        .Field("obj_sync2", &StageSelectManager::obj_sync2)
        .Field("btn_rank", &StageSelectManager::btn_rank)
        .Field("opening", &StageSelectManager::opening)
        .Field("findMemory", &StageSelectManager::findMemory);
    c.Method("StageProgressionCheck", &StageSelectManager::StageProgressionCheck)
        .Method("OnPageChanged", &StageSelectManager::OnPageChanged)
        .Method("ShowRank", &StageSelectManager::ShowRank)
        .Method("OnSelectStage", &StageSelectManager::OnSelectStage)
        .Method("ShowLastPage", &StageSelectManager::ShowLastPage)
        .Method("OnPageTurned", &StageSelectManager::OnPageTurned)
        .Method("TapRightBtn", &StageSelectManager::TapRightBtn)
        .Method("TapLeftBtn", &StageSelectManager::TapLeftBtn)
        .Method("TapRankBtn", &StageSelectManager::TapRankBtn)
        .Method("TapOpeningBtn", &StageSelectManager::TapOpeningBtn)
        .Method("TapFindMemoryBtn", &StageSelectManager::TapFindMemoryBtn)
        .Method("TapSignBtn", &StageSelectManager::TapSignBtn)
        .Method("TapSetBtn", &StageSelectManager::TapSetBtn)
        .Method("TapSetCancel", &StageSelectManager::TapSetCancel)
        .Method("TapSoundBtn", &StageSelectManager::TapSoundBtn)
        .Method("TapSyncBtn", &StageSelectManager::TapSyncBtn)
        .Method("TapRandomLevel", &StageSelectManager::TapRandomLevel);
}
ENGINE_REGISTER(StageSelectManager, void, "StageSelectManager")

namespace {

// The replay button shows the room-stage ending from this page on, once the ending has been reached
// (stage 31 unlocked).
constexpr int MemoryFromPage = 6;
constexpr int MemoryFromUnlock = 31;
constexpr float LastPageDelay = 0.2f;

void SetSprite(const engine::Ref<engine::Image>& image, const engine::Sprite& sprite) {
    if (image) image->sprite = sprite.address;
}

void SystemSound(int index) {
    hv::AudioManager::Instance()->SoundSE(hv::AudioManager::SoundType::SYSTEM, index);
}

}  // namespace

// ---- lifecycle ----

void StageSelectManager::Start() {
    // The cells and page come first, as the later steps read the current page. OnPageChanged is
    // called outright because the book raises nothing when asked for the page it already shows, as
    // with page 0 on a fresh book.
    AddEvents();
    StageProgressionCheck();
    OnPageChanged();
    ShowRank();
    if (UIManager* hud = UIManager::Instance()) {
        hud->DisableSageAreaPanel();
        hud->DisableCionTxtObj();
    }
    if (!PlayerData::Instance().IsSign() && panel_sign) panel_sign->Open();
    AdManager::Instance()->ShowInterstitial();
}

void StageSelectManager::OnDestroy() {
    RemoveEvents();
}

void StageSelectManager::AddEvents() {
    // The handlers hold a Ref and test it, so an event that reaches them after this component is
    // gone does nothing.
    engine::Ref<StageSelectManager> self(this);
    selectStageSub_ = GlobalEventHandle::OnSelectStage().Subscribe([self](int stageID) {
        if (self) self->OnSelectStage(stageID);
    });
    getRankSub_ = GlobalEventHandle::OnGetRank().Subscribe([self] {
        if (self) self->ShowRank();
    });
}

void StageSelectManager::RemoveEvents() {
    selectStageSub_.Reset();
    getRankSub_.Reset();
}

// ---- the book ----

StageItem* StageSelectManager::Item(int position) const {
    // Positions count from 0 while stage ids count from 1, so stage 12 sits at position 11.
    // Callers must also expect null for an unset cell.
    if (position < 0 || position >= static_cast<int>(items_stage.size())) return nullptr;
    return items_stage[position].Get();
}

int StageSelectManager::CurrentPage() const {
    // Without a book the screen acts as if it stood on the first page.
    return bookController ? bookController->CurrentPage() : 0;
}

void StageSelectManager::StageProgressionCheck() {
    unlockStage = PreferencesManager::GetUnlockStage();
    // Stage 1 is always open: a stored value below it would lock the whole book.
    if (unlockStage < 1) {
        engine::Log::Error("UnlockStage " + std::to_string(unlockStage) +
                           " is below 1; the book opens with stage 1");
        unlockStage = 1;
    }
    for (int i = 0; i < static_cast<int>(items_stage.size()); ++i) {
        // Position i holds stage i + 1. With unlockStage 12, positions 0 to 11 (stages 1 to 12)
        // are open, position 12 (stage 13) is the one a video unlocks, and the rest are locked.
        StageStatus status = i < unlockStage    ? StageStatus::Unlock
                             : i == unlockStage ? StageStatus::AdLock
                                                : StageStatus::Lock;
        if (StageItem* item = Item(i)) item->Open(i + 1, status);
    }
    // Opens the page holding the newest open stage, or the rank page once the last stage is
    // cleared. Subtracting 1 keeps stage PAGE_NUM on page 0; stage PAGE_NUM + 1 is the first on
    // page 1.
    int page = PreferencesManager::IsStageClear(LastStageID) ? RankPage : (unlockStage - 1) / PAGE_NUM;
    // A stored value outside the book still opens a page of it.
    page = std::clamp(page, 0, RankPage);
    if (bookController) bookController->SetCurrentPage(page);
}

void StageSelectManager::OnPageChanged() {
    // The book sets its current page before it raises the change, so this already reads the target
    // page while the turn is still moving.
    int p = CurrentPage();
    SetShown(btn_left, p != 0);
    SetShown(btn_right, p + 1 != MAX_PAGE);
    // "{0}/{1}" with the page from 1.
    if (text_page) text_page->text = std::to_string(p + 1) + "/" + std::to_string(MAX_PAGE);
    // p counts from 0, so the page test passes from index 5. Both conditions must hold: on page 6
    // with stage 30 as the newest unlocked, the opening button stays. The range is read from
    // storage, not from unlockStage.
    bool memory = p + 1 >= MemoryFromPage && PreferencesManager::GetUnlockStage() >= MemoryFromUnlock;
    SetShown(opening, !memory);
    SetShown(findMemory, memory);
    if (p + 1 == MAX_PAGE) {
        // A wait left from an earlier visit is stopped, or leaving and coming back within 0.2 s
        // would let the old one show the object too early.
        StopCoroutine(lastPageRoutine_);
        lastPageRoutine_ = StartCoroutine(ShowLastPage());
    } else {
        SetShown(obj_lastPage, false);
    }
}

engine::Routine StageSelectManager::ShowLastPage() {
    co_await engine::Wait(LastPageDelay);
    // The player may have turned away from the rank page meanwhile.
    if (CurrentPage() == RankPage) SetShown(obj_lastPage, true);
}

void StageSelectManager::OnPageTurned() {}

void StageSelectManager::TapRightBtn() {
    // The current page moves at once, so quick taps add up during a turn: two taps from page 1
    // lead to page 3.
    int p = CurrentPage();
    if (p >= RankPage) return;
    if (bookController) bookController->SetCurrentPage(p + 1);
}

void StageSelectManager::TapLeftBtn() {
    int p = CurrentPage();
    if (p < 1) return;
    if (bookController) bookController->SetCurrentPage(p - 1);
}

void StageSelectManager::TapRankBtn() {
    if (CurrentPage() + 1 == MAX_PAGE) return;
    if (bookController) bookController->SetCurrentPage(RankPage);
}

// ---- stage cells ----

void StageSelectManager::OnSelectStage(int stageID) {
    SystemSound(0);
    int p = CurrentPage();
    // The rank page accepts no stage choice, though the tap sound has already played.
    if (p == RankPage) return;
    if (stageID < 1 || stageID > PAGE_NUM) {
        engine::Log::Error("Stage cell place " + std::to_string(stageID) + " is not on a page of " +
                           std::to_string(PAGE_NUM));
        return;
    }
    // Reverses StageItem::PlaceOnPage using the page's index: place 3 on page index 2 is stage 2 *
    // PAGE_NUM + 3.
    int actualStageID = p * PAGE_NUM + stageID;
    // With unlockStage 12, stage 12 is entered, stage 13 offers a video and stage 14 only shows
    // the locked message.
    if (actualStageID <= unlockStage) {
        // The rank flag is set before the scene change on every path into a stage, since an
        // earlier rank game may have left it true.
        PlayerData::IsRankLevel() = false;
        SceneMgr::GoToStageByStageID(actualStageID);
    } else if (actualStageID == unlockStage + 1) {
        engine::Ref<StageSelectManager> self(this);
        // The stage id is captured by value, so the reward goes to the stage that was tapped. It
        // only unlocks the stage; entering it takes another tap.
        AdManager::Instance()->ShowVideo(
            [self, actualStageID] {
                if (self) self->UnlockByVideo(actualStageID);
            },
            this);
    } else {
        ToastManager::Show("UI_StageLock");
    }
}

void StageSelectManager::UnlockByVideo(int stageID) {
    // A reward for a stage already unlocked pays nothing more and never lowers the range.
    if (stageID <= unlockStage) return;
    // Raised first, so a repeated reward for the same stage stops at the test above.
    unlockStage = stageID;
    if (StageItem* item = Item(stageID - 1)) item->SetUnlock();
    // Position stageID is the following stage: unlocking 13 clears the locks at position 12 and
    // puts the video mark on position 13, stage 14. After the last cell there is no next one to
    // mark.
    if (stageID < static_cast<int>(items_stage.size()))
        if (StageItem* next = Item(stageID)) next->SetAdLock();
    // Storage must follow the working copy, because OnPageChanged and the next
    // StageProgressionCheck read the range from there.
    PreferencesManager::SetUnlockStage(stageID);
    PreferencesManager::Save();
}

// ---- rank page ----

void StageSelectManager::ShowRank() {
    // Draws whatever PlayerData holds now. It runs at start, on each rank event and as the
    // fallback of TapSyncBtn, so it must work before a rank has arrived; Rank is read only when
    // InRank is true.
    PlayerData& player = PlayerData::Instance();
    if (text_level) text_level->text = FormatMessage("当前关卡：{0}", std::to_string(player.StageRank));
    if (text_rank)
        text_rank->text =
            player.InRank ? FormatMessage("全服排名：{0}", std::to_string(player.Rank)) : "全服排名：未上榜";
    SetShown(obj_sync1, player.IsGetRank);
    SetShown(obj_sync2, !player.IsGetRank);
}

void StageSelectManager::TapSyncBtn() {
    // The marks switch before the request goes out, so if the rank event comes during GetRank,
    // ShowRank still has the last word on them.
    SetShown(obj_sync1, true);
    SetShown(obj_sync2, false);
    if (BackController* client = BackController::Instance()) {
        client->GetRank();
    } else {
        // Without the ranking client no reply will come; show the state as it stands.
        engine::Log::Warning("Rank sync: no ranking client");
        ShowRank();
    }
}

void StageSelectManager::TapRandomLevel() {
    // Rank play opens only once the last stage is cleared, and then picks a stage at random. Until
    // then the button continues with the newest open stage as an ordinary game.
    if (PreferencesManager::IsStageClear(LastStageID)) {
        PlayerData::IsRankLevel() = true;
        SceneMgr::GoToStageByStageID(engine::Engine::Current().random().Range(1, LastStageID + 1));
    } else {
        PlayerData::IsRankLevel() = false;
        SceneMgr::GoToStageByStageID(unlockStage);
    }
}

// ---- replay buttons ----

void StageSelectManager::TapOpeningBtn() {
    // The flag is set before the scene change, and without the client the opening still plays.
    if (BackController* client = BackController::Instance()) client->TitleVideo = true;
    SceneMgr::GoToOpening();
}

void StageSelectManager::TapFindMemoryBtn() {
    if (BackController* client = BackController::Instance()) client->TitleVideo = true;
    SceneMgr::GoToRyEnding();
}

// ---- dialogs ----

void StageSelectManager::TapSignBtn() {
    if (panel_sign) panel_sign->Open();
}

void StageSelectManager::TapSetBtn() {
    // The icon is matched to the current mute state before the panel appears, so it never opens
    // with a stale one.
    SetSprite(soundBtn, hv::AudioManager::Instance()->IsPause() ? soundOff : soundOn);
    SetShown(panel_setting, true);
    AdManager::Instance()->ShowInterstitial();
}

void StageSelectManager::TapSetCancel() {
    SetShown(panel_setting, false);
}

void StageSelectManager::TapSoundBtn() {
    hv::AudioManager* audio = hv::AudioManager::Instance();
    // The state is read before it is switched: a paused player is resumed and gets the on icon, a
    // playing one is paused and gets the off icon.
    if (audio->IsPause()) {
        audio->SoundPause(false);
        SetSprite(soundBtn, soundOn);
        // Unmuting replays the clip held before the mute; the track asked for since may differ.
        audio->ChangeBGM(audio->gMType);
    } else {
        audio->SoundPause(true);
        SetSprite(soundBtn, soundOff);
    }
}
