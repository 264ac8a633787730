// The ways the headless runner and the window start the game and reach a stage, registered once
// when the program starts.
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInSdk.h"
#include "shell/boot/SceneMgr.h"
#include "shell/common/GameAutomation.h"
#include "shell/data/PlayerData.h"

namespace {

void Boot() {
    auto& engine = engine::Engine::Current();
    // Off a device the desktop stand-in plays the publisher's SDK, as the platform would offer it.
    if (!engine::Platform::IsAndroid()) engine.Global<engine::StandInSdk>();
    engine.scenes().LoadNow("Title");
}

void GoToStage(int stageId) {
    PlayerData::IsRankLevel() = false;
    SceneMgr::GoToStageByStageID(stageId);
}

void OpenRoom(int sceneId) {
    SceneMgr::GoToStageByRySceneID(sceneId);
}

const bool registered = [] {
    auto& automation = GameAutomation();
    automation.boot = Boot;
    automation.goToStage = GoToStage;
    automation.openRoom = OpenRoom;
    return true;
}();

}  // namespace
