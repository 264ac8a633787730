/*
 * Locks the touch input each time the component is enabled, if a lock manager exists; the release
 * has to come from elsewhere.
 */
#include "roomstages/stages/Stage14TrapImageController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/NoTouchColliderManager.h"

void Stage14TrapImageController::Describe(engine::ClassBuilder<Stage14TrapImageController>&) {}
ENGINE_REGISTER(Stage14TrapImageController, void, "Stage14TrapImageController")

void Stage14TrapImageController::OnEnable() {
    if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(true);
}
