/*
 * Registers several small components with the reflection system and defines what little behaviour
 * they have. The markers expose no fields, since their presence on an object is all they carry;
 * LanguageTranslator fills in a text at start, and ShowStageCtr can switch its object off.
 */
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Text.h"
#include "shell/common/LanguageTranslator.h"
#include "shell/common/MarkerComponents.h"
#include "shell/common/SceneObjectEvents.h"
#include "shell/common/TextUtils.h"
#include "shell/data/LanguageStaticData.h"

void SceneObjectEvents::Describe(engine::ClassBuilder<SceneObjectEvents>&) {}
ENGINE_REGISTER(SceneObjectEvents, void, "SceneObjectEvents")

void LanguageTranslator::Describe(engine::ClassBuilder<LanguageTranslator>& c) {
    c.Field("languageCode", &LanguageTranslator::languageCode);
}
ENGINE_REGISTER(LanguageTranslator, void, "LanguageTranslator")

void LanguageTranslator::Start() {
    auto* text = gameObject().GetComponent<engine::Text>();
    // Without a text component or a code, whatever the scene already shows is kept.
    if (!text || languageCode.empty()) return;
    // The message is looked up once, so a language change after Start does not reach this text.
    text->text = ExpandLineBreaks(LanguageStaticData::GetLanguageByCode(languageCode));
}

void LevelTip::Describe(engine::ClassBuilder<LevelTip>&) {}
ENGINE_REGISTER(LevelTip, void, "LevelTip")

void AddItemStage20::Describe(engine::ClassBuilder<AddItemStage20>&) {}
ENGINE_REGISTER(AddItemStage20, void, "AddItemStage20")

void ShowStageCtr::Describe(engine::ClassBuilder<ShowStageCtr>& c) {
    c.Method("Disable", &ShowStageCtr::Disable);
}
ENGINE_REGISTER(ShowStageCtr, void, "ShowStageCtr")

void ShowStageCtr::Disable() {
    // This deactivates the whole object, not just the marker.
    gameObject().SetActive(false);
}
