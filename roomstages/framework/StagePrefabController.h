#pragma once

#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/BaseBehaviour.h"
#include "roomstages/framework/StageSceneController.h"
#include "roomstages/framework/VeruPrefabController.h"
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
    // The plain door; templates with a door of their own override it (and IsStageClear).
    virtual void OnclickDoorButton();
    void DoorOpen();
    void ShowGameOver();
    void CombineItems() { CallbackCombineItems(); }
    void MoveRoom(int room) { CallbackMoveRoom(room); }

protected:
    virtual void TutorialStage() {}
    virtual void CallbackCombineItems() {}
    virtual void CallbackMoveRoom(int /*room*/) {}

    virtual bool IsStageClear();
    engine::Routine StageFinish(bool isSuccess);
    engine::Routine BadEnd(engine::Ref<engine::GameObject> zamoko,
                           engine::Ref<ZamokoPrefabController> zamokoPrefabController);

    // A live copy of the rival's template under parent, keeping its local placement.
    ZamokoPrefabController* CloneZamoko(engine::GameObject* parent);
    static void InputLock(bool on);

    // ---- The endings every template builds from ----
    // One of the rival's or the boy's sequences, e.g. &ZamokoPrefabController::PlayLeave, or a
    // lambda for those that take arguments.
    using ZamokoSequence = std::function<engine::Routine(ZamokoPrefabController&)>;
    using VeruSequence = std::function<engine::Routine(VeruPrefabController&)>;
    static constexpr float kZamokoEntranceSeconds = 1.f;

    // The rival's entrance: his copy under parent (local placement kept) is in zamoko at once
    // (empty when the template lacks him), and the returned routine ends 1 s later. Await it.
    engine::Coroutine ZamokoEntrance(engine::GameObject* parent, engine::Ref<ZamokoPrefabController>& zamoko);
    // Runs one of the rival's sequences on his copy; await it. No copy: done at once.
    static engine::Coroutine PlayZamoko(const engine::Ref<ZamokoPrefabController>& zamoko,
                                        const ZamokoSequence& sequence);
    // The boy's walk-off: veruGameObject shown, his sequence run to its end, hidden again. Await it.
    engine::Coroutine VeruWalkOff(VeruSequence sequence = &VeruPrefabController::PlaySuccess);
    // The clear and game-over dialogs are modal: each releases the input lock as it opens.
    void ShowGameClearAndUnlock();
    void ShowGameOverAndUnlock();
    // The usual clear in one: the rival's entrance under parent, his sequence, the boy's
    // walk-off, the clear dialog.
    engine::Coroutine ClearEnding(engine::GameObject* parent, ZamokoSequence zamokoSequence,
                                  VeruSequence veruSequence = &VeruPrefabController::PlaySuccess);
    // The caught ending with the rival already in: the base's BadEnd, started and not awaited.
    void StartCaughtEnding(const engine::Ref<ZamokoPrefabController>& zamoko);
    // The rival's entrance under parent, then the caught ending. Await it or not.
    engine::Coroutine CaughtEnding(engine::GameObject* parent);
    // The rival falls into the dug hole: his falling copy and the hole shown, a second later the
    // boy, the rival's fall, the boy's walk-off, the clear dialog. Await it or not.
    engine::Coroutine FallIntoHoleEnding(engine::GameObject* zamokoFall, engine::GameObject* fallUnder);
    // A template's own bad end with the rival already in: his sequence to its end, the caught
    // picture (badVeruAndZamokoGameObject) and his copy destroyed, the game-over dialog.
    engine::Coroutine TakeAwayEnding(const engine::Ref<ZamokoPrefabController>& zamoko,
                                     ZamokoSequence zamokoSequence);

private:
    engine::Routine ClearEndingRoutine(engine::Ref<engine::GameObject> parent, ZamokoSequence zamokoSequence,
                                       VeruSequence veruSequence);
    engine::Routine CaughtEndingRoutine(engine::Ref<engine::GameObject> parent);
    engine::Routine VeruWalkOffRoutine(VeruSequence sequence);
    engine::Routine FallIntoHoleEndingRoutine(engine::Ref<engine::GameObject> zamokoFall,
                                              engine::Ref<engine::GameObject> fallUnder);
    engine::Routine TakeAwayEndingRoutine(engine::Ref<ZamokoPrefabController> zamoko,
                                          ZamokoSequence zamokoSequence);
};
