#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"
#include "roomstages/stages/KeyChainTemplate.h"

// The last room stage (scene id 89): every key has its own place — the kitchen unit, the
// refrigerator, the chest, the robot, the sliding window with the cat that carries a key, the safe
// box — and the heart key opens the door to the set's ending, recording the clear on the way. The
// door gives way to nothing else, so the stage has no game over.
class Stage24PrefabController : public StagePrefabController, public KeyChainTemplate {
    ENGINE_COMPONENT(Stage24PrefabController)
public:
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::GameObject> onionGameObject;
    engine::Ref<engine::GameObject> onionCutGameObject;
    engine::Ref<engine::GameObject> onionKey;
    engine::Ref<engine::GameObject> windowRightOpenImage;
    engine::Ref<engine::GameObject> windowRightOpenImage2;
    engine::Ref<engine::GameObject> catKeyImage;
    engine::Ref<engine::GameObject> catImage;
    engine::Ref<engine::GameObject> safeboxClose;
    engine::Ref<engine::GameObject> safeboxOpen;
    engine::Ref<engine::GameObject> robot;
    engine::Ref<engine::GameObject> robotOpen;
    engine::Ref<engine::GameObject> kitchenCloseImage;
    engine::Ref<engine::GameObject> kitchenOpenImage;
    engine::Ref<engine::GameObject> refrigeratorCloseImage;
    engine::Ref<engine::GameObject> refrigeratorOpenImage;
    engine::Ref<engine::GameObject> chestTopDoorOpen;
    engine::Ref<engine::GameObject> chestTopDoorClose;

    Stage24PrefabController() : KeyChainTemplate(static_cast<StagePrefabController&>(*this)) {}

    void OnClickRobot();
    void OnClickDoor();
    void ShowOnion() override;

protected:
    void UseKey(int keyNum) override;
    bool IsLastRoomStage() const override { return true; }

private:
    engine::Routine OnDropKey6();
    void OnDropKey7();
};
