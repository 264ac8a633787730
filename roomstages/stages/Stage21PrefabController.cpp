/*
 * Joins the music-box room to the key chain by overriding a few steps of each. The shelf click and
 * the onion step extend the inherited behaviour, while UseKey only picks a sound for the key
 * number.
 */
#include "roomstages/stages/Stage21PrefabController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/stages/TemplateProps.h"
#include "shell/common/ShowHide.h"

using TemplateProps::Sound;

void Stage21PrefabController::Describe(engine::ClassBuilder<Stage21PrefabController>& c) {
    c.Field("onionGameObject", &Stage21PrefabController::onionGameObject)
        .Field("onionCutGameObject", &Stage21PrefabController::onionCutGameObject)
        .Field("knife", &Stage21PrefabController::knife)
        .Field("openKeyCount", &Stage21PrefabController::openKeyCount)
        .Method("GetKey", &Stage21PrefabController::GetKey)
        .Method("ShowKeyLock", &Stage21PrefabController::ShowKeyLock);
}
ENGINE_REGISTER(Stage21PrefabController, Stage14PrefabController, "Stage21PrefabController")

void Stage21PrefabController::OnClickShelfTop() {
    // Both are hidden before the inherited handler runs, and that handler still does the rest of
    // the shelf's work.
    SetShown(knife, false);
    SetShown(onionGameObject, false);
    Stage14PrefabController::OnClickShelfTop();
}

void Stage21PrefabController::ShowOnion() {
    // The shared onion step runs first; CutOnion then gets this room's own whole and cut onion.
    KeyChainTemplate::ShowOnion();
    CutOnion(onionGameObject, onionCutGameObject);
}

void Stage21PrefabController::UseKey(int keyNum) {
    // The locks here change nothing on screen; key 5 makes no sound, key 6 the closing one.
    switch (keyNum) {
        case 2:
        case 3:
        case 4:
        case 7:
            Sound(AudioStageEnums::Common, 5);
            break;
        case 6:
            Sound(AudioStageEnums::Common, 8);
            break;
        // Key 5 ends up here, as does any number not listed, so it is accepted in silence.
        default:
            break;
    }
}
