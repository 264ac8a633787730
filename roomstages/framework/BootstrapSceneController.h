#pragma once

#include "engine/routine/Routine.h"
#include "roomstages/framework/BaseBehaviour.h"

// The controller of the service scene "Bootstrap", on its root object of the same name: loads the
// master data and fixes the language each time the scene comes in.
class BootstrapSceneController : public BaseBehaviour {
    ENGINE_COMPONENT(BootstrapSceneController)
public:
    void Init() override;
    // Gives the stage scene a fresh start (the first tutorial's retry).
    void ReloadStageScene();

private:
    engine::Routine PreProcessing();
};
