/*
 * Passes the prince's animation events on. One plays the next state on his own animator; the other
 * two call into Stage08PrefabController and do nothing when that reference is unset.
 */
#include "roomstages/stages/PrinceController.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/stages/Stage08PrefabController.h"

void PrinceController::Describe(engine::ClassBuilder<PrinceController>& c) {
    c.Field("prefabController", &PrinceController::prefabController)
        .Method("ToBadEndGlassShoes", &PrinceController::ToBadEndGlassShoes)
        .Method("ToBadEndDoorOpen", &PrinceController::ToBadEndDoorOpen)
        .Method("DoorOpen", &PrinceController::DoorOpen);
}
ENGINE_REGISTER(PrinceController, void, "PrinceController")

void PrinceController::ToBadEndGlassShoes() {
    // The string is passed on exactly as spelled, so it has to match the name of the state in the
    // animator.
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play("GalassShoesEnd");
}

void PrinceController::ToBadEndDoorOpen() {
    // Takes the door button's handler, whereas DoorOpen below calls the stage's DoorOpen directly.
    if (prefabController) prefabController->OnclickDoorButton();
}

void PrinceController::DoorOpen() {
    if (prefabController) prefabController->DoorOpen();
}
