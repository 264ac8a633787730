/*
 * Holds the touch lock from the moment the component is enabled until MusicEnd is called through
 * its registered name. Both calls do nothing when there is no lock manager.
 */
#include "roomstages/stages/Stage14MusicBoxController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/NoTouchColliderManager.h"

void Stage14MusicBoxController::Describe(engine::ClassBuilder<Stage14MusicBoxController>& c) {
    c.Method("MusicStart", &Stage14MusicBoxController::MusicStart)
        .Method("MusicEnd", &Stage14MusicBoxController::MusicEnd);
}
ENGINE_REGISTER(Stage14MusicBoxController, void, "Stage14MusicBoxController")

void Stage14MusicBoxController::OnEnable() {
    // Runs on each enable, so showing the box again locks again and needs another MusicEnd.
    MusicStart();
}

void Stage14MusicBoxController::MusicStart() {
    if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(true);
}

void Stage14MusicBoxController::MusicEnd() {
    if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(false);
}
