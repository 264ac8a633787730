#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"

// The konnyaku room: a konnyaku hung over the door, once the cat has opened it a little, sends the
// rival off; the door without it lets him catch the boy. Cat food in the bowl lures the cat in
// through the left room's window; the kitchen sink hides the rival. Serves template 25 as well,
// whose kitchen holds a dog that dog food lets out (the kitchen fields below).
class Stage11PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage11PrefabController)
public:
    engine::Ref<engine::GameObject> connyakuDoorGameObject;
    engine::Ref<engine::GameObject> doorkonnyakugameobject;
    engine::Ref<engine::GameObject> doorkonnyakuopengameobject;
    engine::Ref<engine::GameObject> doorLittleOpenGameObject;
    engine::Ref<engine::GameObject> catLeftGameObject;
    engine::Ref<engine::GameObject> catCenterGameObject;
    engine::Ref<engine::GameObject> leftCloseWindowGameObject;  // template data
    engine::Ref<engine::GameObject> leftRightOpenWindowGameObject;
    engine::Ref<engine::GameObject> catFoodGameObject;
    engine::Ref<engine::GameObject> zamokoSinkGameObject;
    engine::Ref<engine::GameObject> zamokoOrigGameObject;
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    // Template 25 only.
    engine::Ref<engine::GameObject> kitchenOpenImage;
    engine::Ref<engine::GameObject> kitchenCloseImage;
    engine::Ref<engine::GameObject> dog;
    engine::Ref<engine::GameObject> dogWalk;

    void OpenWindow();
    void OnClickKitchenButtom();
    void OnClickDoorOpenKonnyaku();
    void OnClickDoorBad();

    // Started by the bowl's drop target.
    engine::Routine DropCatFood();
    void DropDogFood();

private:
    engine::Routine playCatAnimation();
    engine::Routine PlayZamokoBad();
    engine::Routine StageFinishForKonnyaku(bool isSuccess);
    engine::Routine BadEndForKonnyaku();
    engine::Routine Openkitchen();
};

// Template 25: the same room with the dog in the kitchen.
class Stage25PrefabController : public Stage11PrefabController {
    ENGINE_COMPONENT(Stage25PrefabController)
};
