#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

class HintDialogController;
class StageSceneController;

// The confirmation after a hint video: the room sounds come back and the dialog closes.
class HintConfirmDialogController : public engine::Component {
    ENGINE_COMPONENT(HintConfirmDialogController)
public:
    engine::Ref<HintDialogController> hintDialogController;
    engine::Ref<engine::GameObject> adStirMovieRewardManager;
    engine::Ref<StageSceneController> stageSceneController;
    engine::Ref<engine::GameObject> networkErrorDialog;
    engine::Ref<engine::GameObject> adwErrorDialog;
    bool isAdstirStarted = false;
    bool isClicked = false;

    void OnClickOk();
};
