#include "roomstages/stages/CatController.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

void CatController::Describe(engine::ClassBuilder<CatController>& c) {
    c.Field("doorLittleOpen", &CatController::doorLittleOpen)
        .Field("doorClose", &CatController::doorClose)
        .Field("wall", &CatController::wall)
        .Field("catFood01", &CatController::catFood01)
        .Field("catFood02", &CatController::catFood02)
        .Method("ActiveWall", &CatController::ActiveWall)
        .Method("DisableWall", &CatController::DisableWall)
        .Method("ActiveDoorLittleOpen", &CatController::ActiveDoorLittleOpen)
        .Method("UpdateCatFood", &CatController::UpdateCatFood);
}
ENGINE_REGISTER(CatController, void, "CatController")

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void CatController::ActiveWall() {
    Show(wall, true);
}

void CatController::DisableWall() {
    Show(wall, false);
    gameObject().SetActive(false);
}

void CatController::ActiveDoorLittleOpen() {
    Show(doorClose, false);
    Show(doorLittleOpen, true);
}

void CatController::UpdateCatFood() {
    Show(catFood01, false);
    Show(catFood02, true);
}
