#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"

// The sun and the cloud: the boy catches the sun from the window with mittens and sets it before the
// door, where the rival who opens it is dazzled off; a cloud there only brings his wind. Without
// mittens the sun burns the boy; the microwave, and the rival inside it, end the stage.
// Template 28 is this one with a moving floor (Stage28PrefabController).
class Stage16PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage16PrefabController)
public:
    static constexpr int mitonItemId = 60;
    static constexpr int sunItemId = 58;
    static constexpr int cloudItemId = 59;

    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::Animator> zamokoMicrowave;
    engine::Ref<engine::Animator> veruMiton;
    engine::Ref<engine::Animator> veruNoMiton;
    engine::Ref<engine::GameObject> microwaveClose;
    engine::Ref<engine::GameObject> microwaveOpen;
    engine::Ref<engine::GameObject> sun;
    engine::Ref<engine::GameObject> cloud;
    engine::Ref<engine::GameObject> windowSun;
    engine::Ref<engine::GameObject> centerHanger;
    bool isSun = false;
    bool isCloud = false;

    // The room callback does not run for the first room, so the hanger is set here.
    void Init() override;

    void OnClickDoor();
    void OnClickSun();
    void OnClickMicrowave();
    void OnClickMicrowaveInZamoko();

    // The drop target's two items.
    void OnDropCloud();
    void OnDropSun();

protected:
    void CallbackMoveRoom(int room) override;

private:
    engine::Routine SuccessEnd();
    engine::Routine BadEnd();
    void showGameOver();
    engine::Routine PlaySunMiton();
    engine::Routine PlaySunNoMiton();
    engine::Routine PlayZamokoBurn();
    engine::Routine PlayZamokoNoBurn();
    // The mittens' icon in the item bar, else in the worn-item bar; null without them.
    engine::GameObject* FindMiton() const;
};
