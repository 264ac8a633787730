/*
 * Swaps the cat scene's objects between their before and after looks when the walk calls one of
 * the four methods. Describe binds them by name for that purpose. They share no state, and each
 * sets fixed visibility, so calling one twice changes nothing more.
 */
#include "roomstages/stages/CatController.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"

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

void CatController::ActiveWall() {
    SetShown(wall, true);
}

void CatController::DisableWall() {
    SetShown(wall, false);
    // This switches off the cat's own object too, so the call belongs at the end of the walk,
    // after the door and food changes.
    gameObject().SetActive(false);
}

void CatController::ActiveDoorLittleOpen() {
    SetShown(doorClose, false);
    SetShown(doorLittleOpen, true);
}

void CatController::UpdateCatFood() {
    SetShown(catFood01, false);
    SetShown(catFood02, true);
}
