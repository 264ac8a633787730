#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "roomstages/framework/BaseBehaviour.h"

class TopSceneController;
// The member below carries the class's own name, so its type is named once out here.
using TopSceneControllerRef = engine::Ref<TopSceneController>;

// One stage button of the top menu: a first tap selects its stage, a second starts it.
class TopStageSelectPrefabController : public BaseBehaviour {
    ENGINE_COMPONENT(TopStageSelectPrefabController)
public:
    engine::Ref<engine::GameObject> disableGameObject;
    engine::Ref<engine::GameObject> selectTextGameObject;
    engine::Ref<engine::GameObject> selectedImageGameObject;
    bool IsSelect = false;
    int StageId = 0;
    TopSceneControllerRef TopSceneController;
    engine::Ref<engine::Animator> selectedImageAnimator;

    void InitializePrefab();
    void OnClickFirstSelect();
    void OnClickSecondSelect();
};
