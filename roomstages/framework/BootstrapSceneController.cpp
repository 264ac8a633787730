/*
 * Runs the start-up work of the service scene as a coroutine and offers a reload of the stage
 * scene by name. The loader is a local that hands its data to the managers, so nothing is kept
 * here.
 */
#include "roomstages/framework/BootstrapSceneController.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/DataLoader.h"
#include "roomstages/framework/LocalizeManager.h"
#include "roomstages/framework/SceneConsts.h"
#include "shell/common/LoadSceneHelper.h"

void BootstrapSceneController::Describe(engine::ClassBuilder<BootstrapSceneController>& c) {
    c.Method("ReloadStageScene", &BootstrapSceneController::ReloadStageScene);
}
ENGINE_REGISTER(BootstrapSceneController, BaseBehaviour, "BootstrapSceneController")

void BootstrapSceneController::Init() {
    // The engine's log is always on (every line reaches the trace), so there is no switch to turn.
    engine::Log::Info("Boot Init");
    // The base Init is not called: it would ask for Bootstrap, the scene this component belongs
    // to.
    StartCoroutine(PreProcessing());
}

void BootstrapSceneController::ReloadStageScene() {
    // The unload is requested before the load, so that it applies to the old stage and not to the
    // new one.
    LoadSceneHelper::UnLoad(SceneConsts::Stage);
    LoadSceneHelper::Load(SceneConsts::Stage);
}

engine::Routine BootstrapSceneController::PreProcessing() {
    DataLoader loader;
    loader.LoadMasterData();
    if (auto* localize = LocalizeManager::Instance()) localize->SetLanguage();
    co_await engine::NextFrame();
}
