/*
 * Shows the sign-in dialog in today's state and pays the day's coins. Open copies today's table
 * row into todaySign and SetSign pays from that copy, so Open has to run before a claim. Both
 * reward buttons end in SetSign: the plain one at once, the doubled one from the reward callback
 * of the video.
 */
#include "shell/select/UISign.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/audio/AudioManager.h"
#include "shell/common/ShowHide.h"
#include "shell/data/PlayerData.h"
#include "shell/data/PreferencesManager.h"
#include "shell/data/SignStaticData.h"
#include "shell/hud/ToastManager.h"
#include "shell/hud/UIManager.h"
#include "shell/select/UISignItem.h"
#include "shell/services/AdManager.h"

void UISign::Describe(engine::ClassBuilder<UISign>& c) {
    c.Field("list_items", &UISign::list_items)
        .Field("btn_get", &UISign::btn_get)
        .Field("btn_doubleGet", &UISign::btn_doubleGet)
        .Field("img_doubleGet", &UISign::img_doubleGet)
        .Field("obj_tip", &UISign::obj_tip);
    c.Method("Open", &UISign::Open)
        .Method("Close", &UISign::Close)
        .Method("TapGetRewardBtn", &UISign::TapGetRewardBtn)
        .Method("TapGetDoubleRewardBtn", &UISign::TapGetDoubleRewardBtn)
        .Method("TapCloseBtn", &UISign::TapCloseBtn);
}
ENGINE_REGISTER(UISign, void, "UISign")

void UISign::Open() {
    PlayerData& player = PlayerData::Instance();
    int today = player.TodaySignID();
    bool claimed = player.IsSign();

    // Drops the row of an earlier opening, so a day without a row cannot pay that older reward.
    todaySign.reset();
    if (const Sign* row = SignStaticData::Instance().GetSignByID(today)) {
        todaySign = *row;
    } else {
        engine::Log::Error("No Sign row for today's day " + std::to_string(today) +
                           "; nothing can be claimed");
    }

    // Status follows from the day's place relative to today. With today 3 and unclaimed, days 1
    // and 2 are Signed, day 3 is CanSign and later days are UnSign; once claimed, day 3 is Signed
    // too.
    for (int i = 0; i < static_cast<int>(list_items.size()); ++i) {
        int day = i + 1;
        SignStatus status = day > today                ? SignStatus::UnSign
                            : day == today && !claimed ? SignStatus::CanSign
                                                       : SignStatus::Signed;
        if (UISignItem* item = list_items[i].Get()) item->Open(day, status);
    }

    SetShown(btn_get, !claimed);
    if (btn_doubleGet) btn_doubleGet->gameObject().SetActive(!claimed);
    SetShown(obj_tip, claimed);
    // Gray is only a look: a tap still reaches ShowVideo, which answers with a toast if no video
    // is ready. CheckVideo also starts a load when it returns false, and clearing the material
    // undoes the gray of an earlier opening.
    if (!claimed && img_doubleGet) {
        if (AdManager::Instance()->CheckVideo()) {
            img_doubleGet->material.clear();
        } else if (UIManager* hud = UIManager::Instance()) {
            img_doubleGet->material = hud->GetGrayMat();
        }
    }
    gameObject().SetActive(true);
}

void UISign::Close() {
    gameObject().SetActive(false);
}

void UISign::TapGetRewardBtn() {
    SetSign(false);
}

void UISign::TapGetDoubleRewardBtn() {
    // The reward comes later, when this dialog may be gone, so the callback holds a Ref it can
    // test instead of a bare this.
    engine::Ref<UISign> self(this);
    AdManager::Instance()->ShowVideo(
        [self] {
            if (self) self->SetSign(true);
        },
        this);
}

void UISign::TapCloseBtn() {
    Close();
}

void UISign::SetSign(bool isDouble) {
    PlayerData& player = PlayerData::Instance();
    if (player.IsSign()) {
        engine::Log::Warning("Sign-in: today's reward is already claimed");
        return;
    }
    if (!todaySign) {
        engine::Log::Error("Sign-in: no Sign row for today's day " + std::to_string(player.TodaySignID()));
        return;
    }
    // The claim is marked and the coins added before Save, so the save covers both. A RewardValue
    // of 50 pays 100 when doubled, and the toast shows that same amount.
    player.SetSign();
    int value = isDouble ? todaySign->RewardValue * 2 : todaySign->RewardValue;
    player.AddCoin(value, false);
    PreferencesManager::Save();
    ToastManager::ShowCoinToast(value);
    hv::AudioManager::Instance()->SoundSE(hv::AudioManager::SoundType::SYSTEM, 1);
    Close();
}
