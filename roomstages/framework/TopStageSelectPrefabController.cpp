/*
 * Shows one stage's number and picture and reports taps to the TopSceneController that made it.
 * The menu fills in StageId, IsSelect and the link back to itself, then calls InitializePrefab.
 * OnClickFirstSelect puts the stage into the menu's shared picture and SelectStageId, and
 * OnClickSecondSelect starts it. StageId counts from 0, and 1 is added wherever a number is
 * displayed or passed to the menu.
 */
#include "roomstages/framework/TopStageSelectPrefabController.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roomstages/framework/StageImageConsts.h"
#include "roomstages/framework/TopSceneController.h"
#include "shell/common/ShowHide.h"

void TopStageSelectPrefabController::Describe(engine::ClassBuilder<TopStageSelectPrefabController>& c) {
    c.Field("disableGameObject", &TopStageSelectPrefabController::disableGameObject)
        .Field("selectTextGameObject", &TopStageSelectPrefabController::selectTextGameObject)
        .Field("selectedImageGameObject", &TopStageSelectPrefabController::selectedImageGameObject)
        .Field("IsSelect", &TopStageSelectPrefabController::IsSelect)
        .Field("StageId", &TopStageSelectPrefabController::StageId)
        .Field("TopSceneController", &TopStageSelectPrefabController::TopSceneController)
        .Field("selectedImageAnimator", &TopStageSelectPrefabController::selectedImageAnimator)
        .Method("InitializePrefab", &TopStageSelectPrefabController::InitializePrefab)
        .Method("OnClickFirstSelect", &TopStageSelectPrefabController::OnClickFirstSelect)
        .Method("OnClickSecondSelect", &TopStageSelectPrefabController::OnClickSecondSelect);
}
ENGINE_REGISTER(TopStageSelectPrefabController, BaseBehaviour, "TopStageSelectPrefabController")

void TopStageSelectPrefabController::InitializePrefab() {
    if (IsSelect) {
        SetShown(selectTextGameObject, true);
    } else if (disableGameObject) {
        disableGameObject->SetActive(true);
    }
    // StageId 0 shows as 1, and the same number ends the sprite name below, as in
    // button_stageselect1.
    std::string number = std::to_string(StageId + 1);
    // Both holders get the number, whichever of them is shown; a missing holder, child or Text is
    // skipped.
    for (auto* holder : {selectTextGameObject.Get(), disableGameObject.Get()}) {
        engine::GameObject* child = holder ? holder->Find("Text") : nullptr;
        if (auto* text = child ? child->GetComponent<engine::Text>() : nullptr) text->text = number;
    }
    if (selectedImageGameObject) {
        if (auto* image = selectedImageGameObject->GetComponent<engine::Image>())
            image->sprite =
                engine::Resources::LoadSprite("Sprite/TopStageNumberImage/button_stageselect" + number)
                    .address;
        // OnClickFirstSelect plays its animation through this reference; while it is unset, that
        // method shows the image without playing anything.
        selectedImageAnimator = selectedImageGameObject->GetComponent<engine::Animator>();
    }
}

void TopStageSelectPrefabController::OnClickFirstSelect() {
    auto* top = TopSceneController.Get();
    if (top && top->StageIconImage) {
        engine::Sprite sprite = engine::Resources::LoadSprite(StageImageConsts::GetStageImagePath(StageId));
        top->StageIconImage->sprite = sprite.address;
        // The picture takes the new sprite's own size only if the sprite loaded; otherwise the old
        // size stays.
        if (sprite) top->StageIconImage->transform().size = sprite.nativeSize;
    }
    if (top) {
        // The menu counts stages from 1, so StageId 4 is stored as 5, ready for
        // OnClickStageSelect.
        top->SelectStageId = StageId + 1;
        // This resets the selectable buttons, which can include this one, so it has to run before
        // the selected image is shown below.
        top->DisableSelectIcon();
    }
    SetShown(selectedImageGameObject, true);
    if (selectedImageAnimator) selectedImageAnimator->Play("Show");
}

// Starts this button's own stage directly, without reading SelectStageId; with no menu linked, the
// tap does nothing.
void TopStageSelectPrefabController::OnClickSecondSelect() {
    if (auto* top = TopSceneController.Get()) top->OnClickStageSelect(StageId + 1);
}
