/*
 * Sets the Text component on its own object once, in Init, from the table entry that
 * localizeTextEnum picks and the language LocalizeManager reports. Init makes sure the Text exists
 * before it calls ChangeForLocalize, which uses it unchecked.
 */
#include "roomstages/framework/TextManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Text.h"
#include "roomstages/framework/LocalizeManager.h"
#include "roomstages/framework/LocalizeTextConsts.h"

void TextManager::Describe(engine::ClassBuilder<TextManager>& c) {
    c.Field("localizeTextEnum", &TextManager::localizeTextEnum);
}
ENGINE_REGISTER(TextManager, BaseBehaviour, "TextManager")

void TextManager::Init() {
    // This return guards the dereference in ChangeForLocalize; without it an object with no Text
    // would crash there.
    if (!gameObject().GetComponent<engine::Text>()) {
        engine::Log::Warning("テキストがアタッチされていません");
        return;
    }
    ChangeForLocalize();
}

void TextManager::ChangeForLocalize() {
    std::string language = LocalizeManager::Instance() ? LocalizeManager::Instance()->GetLanguage() : "";
    // Get may give null, which is tested before the forms are indexed.
    const auto* forms = LocalizeTextConsts::Get(localizeTextEnum);
    // The English form is never chosen: anything but Japanese shows Chinese.
    gameObject().GetComponent<engine::Text>()->text = !forms                   ? ""
                                                      : language == "Japanese" ? (*forms)[0]
                                                                               : (*forms)[2];
}
