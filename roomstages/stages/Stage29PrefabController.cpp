/*
 * Supplies what this template changes in its base: the make-up routine is run on dresserVeru2, and
 * the frame on the wall is a different object.
 */
#include "roomstages/stages/Stage29PrefabController.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

void Stage29PrefabController::Describe(engine::ClassBuilder<Stage29PrefabController>& c) {
    c.Field("dresserVeru2", &Stage29PrefabController::dresserVeru2);
}
ENGINE_REGISTER(Stage29PrefabController, Stage19PrefabController, "Stage29PrefabController")

engine::Routine Stage29PrefabController::OnDropMagicToMirrorGizmos() {
    return MakeUp(dresserVeru2, "Magic", nullptr, true);
}

// Gives the parent of gakuGameObject, not the object itself, so that what the base does to the
// frame reaches its holder too; null when the reference is empty.
engine::GameObject* Stage29PrefabController::FrameOnWall() const {
    return gakuGameObject ? gakuGameObject->parent() : nullptr;
}
