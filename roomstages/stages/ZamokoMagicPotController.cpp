/*
 * Takes the input lock when the pot is enabled and passes ShowBadEnd on to the stage script's game
 * over. Nothing here releases the lock, so prefabController has to be set for the play to go on.
 */
#include "roomstages/stages/ZamokoMagicPotController.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/NoTouchColliderManager.h"
#include "roomstages/stages/Stage06PrefabController.h"

void ZamokoMagicPotController::Describe(engine::ClassBuilder<ZamokoMagicPotController>& c) {
    c.Field("prefabController", &ZamokoMagicPotController::prefabController)
        .Method("ShowBadEnd", &ZamokoMagicPotController::ShowBadEnd);
}
ENGINE_REGISTER(ZamokoMagicPotController, void, "ZamokoMagicPotController")

void ZamokoMagicPotController::OnEnable() {
    // Done in OnEnable so that the lock is taken each time the pot is shown, not just the first
    // time.
    if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(true);
}

void ZamokoMagicPotController::ShowBadEnd() {
    // The base's game over opens the dialog, which releases the lock.
    if (prefabController) prefabController->ShowGameOver();
}
