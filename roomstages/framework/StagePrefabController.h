#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/BaseBehaviour.h"
#include "roomstages/framework/StageSceneController.h"
#include "roomstages/framework/ZamokoPrefabController.h"

// The base of every stage template's script: links the template to the scene controller, holds the
// objects every template shares, and runs the plain door with its clear and caught endings.
class StagePrefabController : public BaseBehaviour {
    ENGINE_COMPONENT(StagePrefabController)
public:
    engine::Ref<StageSceneController> stageSceneController;
    std::vector<engine::Ref<engine::GameObject>> items;
    engine::Ref<engine::GameObject> doorOpenGameObject;
    engine::Ref<engine::GameObject> doorCloseGameObject;
    engine::Ref<engine::GameObject> doorWrapGameObject;
    engine::Ref<engine::GameObject> centerRoomGameObject;
    engine::Ref<engine::GameObject> zamokoGameObject;
    engine::Ref<engine::GameObject> veruGameObject;
    engine::Ref<engine::GameObject> badVeruAndZamokoGameObject;
    engine::Ref<engine::GameObject> trapZoneGameObject;
    int trapSuccessItemId = 0;
    bool isTutorialStage = false;
    std::vector<int> combineItemIds;
    engine::Ref<engine::GameObject> trapItemGameObject;
    int trapItemId = 0;

    // No "Bootstrap" check: the scene controller has made sure of it.
    void Init() override;

    void OnClickItem(int itemId);
    void SetWornParent();
    void OnclickDoorButton();
    void DoorOpen();
    void ShowGameOver();
    void CombineItems() { CallbackCombineItems(); }
    void MoveRoom(int room) { CallbackMoveRoom(room); }

protected:
    virtual void TutorialStage() {}
    virtual void CallbackCombineItems() {}
    virtual void CallbackMoveRoom(int /*room*/) {}

    bool IsStageClear();
    engine::Routine StageFinish(bool isSuccess);
    engine::Routine BadEnd(engine::Ref<engine::GameObject> zamoko,
                           engine::Ref<ZamokoPrefabController> zamokoPrefabController);

    // A live copy of the rival's template under parent, keeping its local placement.
    ZamokoPrefabController* CloneZamoko(engine::GameObject* parent);
    static void InputLock(bool on);
};
