// The ways the headless runner and the window start the game and reach a stage, registered once
// when the program starts.
#include <cstdio>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInSdk.h"
#include "shell/boot/SceneMgr.h"
#include "shell/common/GameAutomation.h"
#include "shell/data/PlayerData.h"
#include "shell/data/StageStaticData.h"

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

// Scene stages are scenes of their own; room stages are templates opened in the room-stage scene.
std::string StageFile(int stageId) {
    const Stage* row = StageStaticData::Instance().GetStageByStageID(stageId);
    if (!row) return {};
    if (row->StageID > 30) return "Scenes/Stage" + std::to_string(row->SceneID) + ".json";
    char name[48];
    std::snprintf(name, sizeof name, "Prefabs/Stages/Stage%02d.json", row->SceneID);
    return name;
}

void OpenRoom(int sceneId) {
    SceneMgr::GoToStageByRySceneID(sceneId);
}

const bool registered = [] {
    auto& automation = GameAutomation();
    automation.boot = Boot;
    automation.goToStage = GoToStage;
    automation.openRoom = OpenRoom;
    automation.stageFile = StageFile;
    return true;
}();

}  // namespace
