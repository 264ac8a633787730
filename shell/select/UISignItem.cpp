/*
 * Draws one day's cell of the sign-in dialog from the day number and status that UISign::Open
 * passes in. The number gives the title and finds the coin amount in the Sign table, while the
 * status alone picks the background and the mask.
 */
#include "shell/select/UISignItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"
#include "shell/common/TextUtils.h"
#include "shell/data/LanguageStaticData.h"
#include "shell/data/SignStaticData.h"

void UISignItem::Describe(engine::ClassBuilder<UISignItem>& c) {
    c.Field("obj_bgLight", &UISignItem::obj_bgLight)
        .Field("obj_bgDark", &UISignItem::obj_bgDark)
        .Field("text_title", &UISignItem::text_title)
        .Field("img_rewardIcon", &UISignItem::img_rewardIcon)
        .Field("text_rewardValue", &UISignItem::text_rewardValue)
        .Field("obj_mask", &UISignItem::obj_mask);
}
ENGINE_REGISTER(UISignItem, void, "UISignItem")

void UISignItem::Open(int signID, UISign::SignStatus status) {
    const Sign* row = SignStaticData::Instance().GetSignByID(signID);
    if (text_title)
        text_title->text =
            FormatMessage(LanguageStaticData::GetLanguageByCode("UI_SignTitle"), std::to_string(signID));
    // Without a row the amount is emptied, so no earlier text stays in the cell; title and status
    // are still drawn.
    if (text_rewardValue) {
        text_rewardValue->text = row ? FormatMessage(LanguageStaticData::GetLanguageByCode("UI_CoinReward"),
                                                     std::to_string(row->RewardValue))
                                     : std::string();
    }
    if (!row) engine::Log::Error("No Sign row for day " + std::to_string(signID));
    // Exactly one background is on: Signed gives light with the mask, CanSign light without it,
    // UnSign dark without it.
    SetShown(obj_bgLight, status != UISign::SignStatus::UnSign);
    SetShown(obj_bgDark, status == UISign::SignStatus::UnSign);
    SetShown(obj_mask, status == UISign::SignStatus::Signed);
}
