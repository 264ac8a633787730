/*
 * Switches the scene's controls and places step overlays for the tutorial templates. It keeps no
 * state of its own: each call is given what it works on, and objects found by name are stored back
 * in the StageSceneController. A null scene or a missing object ends a call quietly, so the result
 * of PlaceStep can go straight to Bind.
 */
#include "roomstages/stages/TutorialStepHelper.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/StageSceneController.h"

namespace {
// The reference is the controller's own field, so a hit is kept there and later calls skip the
// search; after a miss the next call searches again.
engine::GameObject* Lookup(engine::Ref<engine::GameObject>& held, const char* name) {
    if (!held) held = engine::FindObjectByName(name, true);
    return held.Get();
}
}  // namespace

void TutorialStepHelper::ToggleMenuButton(StageSceneController* scene, bool isActive) {
    if (!scene) return;
    if (auto* g = Lookup(scene->MenuButtonGameObject, "MenuButton")) g->SetActive(isActive);
}

void TutorialStepHelper::ToggleItemList(StageSceneController* scene, bool isActive) {
    if (!scene) return;
    if (auto* g = Lookup(scene->ItemListGameObject, "ItemListContents")) g->SetActive(isActive);
}

// Unlike the two toggles above, this leaves the arrow object active and switches only its trigger,
// so a disabled arrow does not vanish.
void TutorialStepHelper::ToggleArrow(StageSceneController* scene, bool left, bool isActive) {
    if (!scene) return;
    engine::GameObject* arrow =
        left ? Lookup(scene->LeftButton, "LeftButton") : Lookup(scene->RightButton, "RightButton");
    if (!arrow) return;
    if (auto* trigger = arrow->GetComponent<engine::EventTrigger>()) trigger->SetEnabled(isActive);
}

engine::GameObject* TutorialStepHelper::PlaceStep(StageSceneController* scene, const std::string& path) {
    if (!scene || !scene->tutorialGameObject) return nullptr;
    const engine::GameObject* prefab = engine::LoadTemplate(path);
    if (!prefab) return nullptr;
    return engine::Instantiate(*prefab, scene->tutorialGameObject.Get());
}

// A target that has no button gets one here, so an overlay need not carry its own.
void TutorialStepHelper::Bind(engine::GameObject* target, engine::Component& handler,
                              const std::string& method) {
    if (!target) return;
    auto* button = target->GetComponent<engine::Button>();
    if (!button) button = target->AddComponent<engine::Button>();
    button->AddListener(handler, method);
}
