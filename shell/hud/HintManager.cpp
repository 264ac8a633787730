/*
 * Shows and sells a stage's hint and answer. Init binds the stage and loads what is already
 * bought, and has to come before opening. A tap goes to Buy, which either spends coins at once or
 * starts a video whose reward callback finishes the purchase later; both ways end in Show, which
 * displays the text and stores the flag. The last known ad state decides which price is shown and
 * which way a tap takes.
 */
#include "shell/hud/HintManager.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/common/ShowHide.h"
#include "shell/data/LanguageStaticData.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "shell/hud/ToastManager.h"
#include "shell/services/AdManager.h"

void HintManager::Describe(engine::ClassBuilder<HintManager>& c) {
    c.Field("btn_hint", &HintManager::btn_hint);
    c.Field("obj_hintCoin", &HintManager::obj_hintCoin);
    c.Field("obj_hintAd", &HintManager::obj_hintAd);
    c.Field("obj_hintLog", &HintManager::obj_hintLog);
    c.Field("text_hint", &HintManager::text_hint);
    c.Field("btn_answer", &HintManager::btn_answer);
    c.Field("obj_answerCoin", &HintManager::obj_answerCoin);
    c.Field("obj_answerAd", &HintManager::obj_answerAd);
    c.Field("obj_answerLog", &HintManager::obj_answerLog);
    c.Field("text_answer", &HintManager::text_answer);
    c.Field("text_tip", &HintManager::text_tip);
    c.Method("OpenPanel", &HintManager::OpenPanel);
    c.Method("OpenPanelWithHintOrAnswer", &HintManager::OpenPanelWithHintOrAnswer);
    c.Method("TapGetHintBtn", &HintManager::TapGetHintBtn);
    c.Method("TapGetAnswerBtn", &HintManager::TapGetAnswerBtn);
    c.Method("TapCloseBtn", &HintManager::TapCloseBtn);
    c.Method("ClosePanel", &HintManager::ClosePanel);
}
ENGINE_REGISTER(HintManager, void, "HintManager")

void HintManager::OnEnable() {
    // The handler tests this reference before use, so an event raised after the component is gone
    // does nothing.
    engine::Ref<HintManager> self(this);
    adLoaded_ = GlobalEventHandle::OnAdLoaded().Subscribe([self](bool adLoaded) {
        if (self) self->OnRefreshBtnStatus(adLoaded);
    });
}

void HintManager::OnDisable() {
    // Ad events go unheard from here on, which is why ShowPanel asks for the ad state afresh.
    adLoaded_.Reset();
}

void HintManager::Init(int stageID, const std::string& hint, const std::string& answer) {
    curStageID = stageID;
    hintCode = hint;
    answerCode = answer;
    // Both flags are reloaded for the new stage; otherwise the last stage's purchases would count
    // for this one.
    getHint = PreferencesManager::IsGotHint(stageID);
    getAnswer = PreferencesManager::IsGotAnswer(stageID);
    ClosePanel();
}

void HintManager::ShowPanel() {
    gameObject().SetActive(true);
    isAdLoaded = AdManager::Instance()->CheckVideo();
    RefreshTip();
}

void HintManager::RefreshTip() {
    if (text_tip)
        text_tip->text = LanguageStaticData::GetLanguageByCode(isAdLoaded ? "UI_HintTip" : "UI_HintTip2");
}

void HintManager::OpenPanel() {
    ShowPanel();
    if (getHint) {
        // False means the text is already owned: it is displayed and no flag is written.
        ShowHint(false);
    } else {
        SetShown(btn_hint, true);
        SetShown(obj_hintLog, false);
        RefreshHintBtnStatus(isAdLoaded);
    }
    if (getAnswer) {
        ShowAnswer(false);
    } else {
        SetShown(btn_answer, true);
        SetShown(obj_answerLog, false);
        RefreshAnswerBtnStatus(isAdLoaded);
    }
}

void HintManager::OpenPanelWithHintOrAnswer() {
    ShowPanel();
    if (getHint) {
        ShowHint(false);
        // The hint is owned, so the paid video goes to the answer. If that is owned too, the
        // argument is false and both texts are just shown.
        ShowAnswer(!getAnswer);
    } else {
        ShowHint(true);
        if (!getAnswer) {
            // The panel may still show the answer of the stage bound before; offer this one's.
            SetShown(btn_answer, true);
            SetShown(obj_answerLog, false);
            RefreshAnswerBtnStatus(isAdLoaded);
        } else {
            ShowAnswer(false);
        }
    }
}

void HintManager::TapGetHintBtn() {
    Buy(Kind::Hint);
}

void HintManager::TapGetAnswerBtn() {
    Buy(Kind::Answer);
}

void HintManager::Buy(Kind which) {
    // A text already bought is only shown again, never paid for twice.
    if (which == Kind::Hint ? getHint : getAnswer) return Show(which, false);
    // Uses the state the buttons were drawn from, so the player pays the way the panel offered.
    // Nothing is granted yet; that waits for the reward callback.
    if (isAdLoaded) {
        AdManager::Instance()->ShowVideo(RewardFor(this, curStageID, which));
        return;
    }
    // With 2 coins the toast appears and nothing changes; with exactly 3 the purchase goes through
    // and leaves 0.
    if (PlayerData::Instance().Coin() < Price) {
        ToastManager::Show("UI_NoCoin");
        return;
    }
    PlayerData::Instance().ConsumeCoin(Price);
    Show(which, true);
    // Comes last so that the spent coins and the bought flag reach the disk together. Saving
    // before Show would leave the payment on disk without the text.
    PreferencesManager::Save();
}

std::function<void()> HintManager::RewardFor(engine::Ref<HintManager> panel, int stageID, Kind which) {
    // The stage id is captured by value because Init may rebind the panel while the video plays.
    return [panel, stageID, which] {
        // A panel bound to another stage must not be touched: Show would display that stage's text
        // and store the flag under its id.
        if (panel && panel->curStageID == stageID) return panel->Show(which, true);
        if (which == Kind::Hint) {
            PreferencesManager::SetGotHint(stageID);
        } else {
            PreferencesManager::SetGotAnswer(stageID);
        }
    };
}

void HintManager::TapCloseBtn() {
    ClosePanel();
}

void HintManager::ClosePanel() {
    gameObject().SetActive(false);
}

void HintManager::ShowHint(bool isFirstShow) {
    Show(Kind::Hint, isFirstShow);
}

void HintManager::ShowAnswer(bool isFirstShow) {
    Show(Kind::Answer, isFirstShow);
}

// Display and purchase share this path. The button gives way to the text each time, but the flag
// is set only on a first show, in memory for this visit and in the store for later ones. A code
// with no message row leaves the text empty.
void HintManager::Show(Kind which, bool isFirstShow) {
    bool hint = which == Kind::Hint;
    SetShown(hint ? btn_hint : btn_answer, false);
    SetShown(hint ? obj_hintLog : obj_answerLog, true);
    auto& text = hint ? text_hint : text_answer;
    if (text) text->text = LanguageStaticData::GetLanguageByCode(hint ? hintCode : answerCode);
    if (!isFirstShow) return;
    if (hint) {
        getHint = true;
        PreferencesManager::SetGotHint(curStageID);
    } else {
        getAnswer = true;
        PreferencesManager::SetGotAnswer(curStageID);
    }
}

void HintManager::RefreshHintBtnStatus(bool showAd) {
    SetShown(obj_hintAd, showAd);
    SetShown(obj_hintCoin, !showAd);
}

void HintManager::RefreshAnswerBtnStatus(bool showAd) {
    SetShown(obj_answerAd, showAd);
    SetShown(obj_answerCoin, !showAd);
}

// Bought texts stay as they are; only the tip and the ad and coin marks follow the new state.
void HintManager::OnRefreshBtnStatus(bool adLoaded) {
    isAdLoaded = adLoaded;
    RefreshTip();
    RefreshHintBtnStatus(isAdLoaded);
    RefreshAnswerBtnStatus(isAdLoaded);
}
