#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "roomstages/framework/BaseBehaviour.h"

// The set's own top menu "Top": thirty stage buttons, the big picture of the selected stage and a
// menu of links; a stage starts by loading "Stage" beside it.
class TopSceneController : public BaseBehaviour {
    ENGINE_COMPONENT(TopSceneController)
public:
    engine::Ref<engine::GameObject> menuDialogGameObject;
    engine::Ref<engine::GameObject> wrapListGameObject;
    engine::Ref<engine::GameObject> stageNumberGameObject;
    engine::Ref<engine::GameObject> recipitErrorDialog;
    engine::Ref<engine::GameObject> stageDebugDialog;
    engine::Ref<engine::GameObject> clearDialog;
    int debugClick = 0;
    engine::Ref<engine::Image> StageIconImage;
    int SelectStageId = 0;

    void Init() override;
    void DisableSelectIcon();
    void OnClickStageImage();
    void OnFirst();
    void OnClickStageSelect(int stageId);
    void OnClickTutorialButton();
    void OnClickMenuButton();
    void OnClickDialogCloseButton();
    void OnClickPraivacyLink();
    void OnClickTermLink();
    void OnClickMenuPerlwick();
    void OnClickMenuRecipit();
    void OnClickTwitterButton();

private:
    void SetStageNumber();
    void LoadStage(int stageId);
};
