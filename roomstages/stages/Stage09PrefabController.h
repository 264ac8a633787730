#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/StagePrefabController.h"

class VeruPrefabController;

// The cloth room: the boy hides against the wall under a cloth of the wall's colour (the carpet),
// whose animation reports success. Any other cloth gives him away; no cloth at all lets the rival
// catch him. The laundry pile hides the rival under three layers, and the brother's room holds an
// angry brother. Serves template 26 as well, which hides one cloth under the laundry (item43But).
class Stage09PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage09PrefabController)
public:
    enum class LaundryStep { Step1 = 0, Step2 = 1, Step3 = 2 };

    engine::Ref<engine::GameObject> angryBrotherGameObject;
    engine::Ref<engine::GameObject> scaredVeruGameObject;
    engine::Ref<engine::Animator> angryBrotherAnimator;
    engine::Ref<VeruPrefabController> veruPrefabController;
    engine::Ref<engine::GameObject> veruEscapeGameObject;  // template data
    engine::Ref<DropController> dropController;            // template data
    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::Image> veruStandingImage;
    engine::Ref<engine::Animator> zamokoLaundryAnimator;
    engine::Ref<engine::GameObject> laundry01GameObject;
    engine::Ref<engine::GameObject> laundry02GameObject;
    engine::Ref<engine::GameObject> laundry03GameObject;
    bool IsSuccessFlg = false;
    engine::Ref<engine::Button> item43But;  // template 26 only: shown when the second layer goes
    LaundryStep laundryStep = LaundryStep::Step1;

    void OnClickAngryBrother();
    void OnClickZamokoLaundry();
    void OnClickDoorOpen();

private:
    bool checkClothBad(bool isSuccess);
    engine::Routine ShowAngryBrother();
    engine::Routine landryBadEnd();
    engine::Routine StageFinishForCloth(bool isSuccess, bool isClothBad);
};

// Template 26: the same room, with the item button under the laundry.
class Stage26PrefabController : public Stage09PrefabController {
    ENGINE_COMPONENT(Stage26PrefabController)
};
