/*
 * Turns each destination into a scene name and passes it to LoadSceneHelper::LoadSingle, so
 * callers carry on until the frame ends. Scene stages each have their own scene, while room stages
 * share StageRy and are told apart by PlayerData's LevelWillIndex, which is therefore set before
 * the load is requested.
 */
#include "shell/boot/SceneMgr.h"

#include "engine/Engine.h"
#include "shell/common/LoadSceneHelper.h"
#include "shell/data/PlayerData.h"
#include "shell/data/StageStaticData.h"

void SceneMgr::GoToScene(const std::string& sceneName) {
    LoadSceneHelper::LoadSingle(sceneName);
}

void SceneMgr::GoToStageSelect() {
    LoadSceneHelper::LoadSingle("StageSelect");
}

void SceneMgr::GoToStageBySceneID(int sceneID) {
    LoadSceneHelper::LoadSingle("Stage" + std::to_string(sceneID));
}

void SceneMgr::GoToStageByRySceneID() {
    LoadSceneHelper::LoadSingle("StageRy");
}

void SceneMgr::GoToStageByRySceneID(int sceneID) {
    PlayerData::Instance().LevelWillIndex = sceneID;
    LoadSceneHelper::LoadSingle("StageRy");
}

void SceneMgr::GoToStageByStageID(int stageID) {
    int sceneID = StageStaticData::Instance().GetSceneIDByStageID(stageID);
    if (sceneID == -1) return;
    // With scene id 5 from the table, stage 31 loads "Stage5", while stage 30 stores 5 in
    // LevelWillIndex and loads "StageRy".
    if (stageID >= 31) {
        GoToStageBySceneID(sceneID);
    } else {
        GoToStageByRySceneID(sceneID);
    }
}

void SceneMgr::GoToOpening() {
    LoadSceneHelper::LoadSingle("Start");
}

void SceneMgr::GoToEnding() {
    LoadSceneHelper::LoadSingle("Ending");
}

void SceneMgr::GoToEnding2() {
    LoadSceneHelper::LoadSingle("Ending2");
}

void SceneMgr::GoToRyEnding() {
    LoadSceneHelper::LoadSingle("RyEnding");
}

bool SceneMgr::CanExistGame() {
    std::string active = engine::Engine::Current().scenes().ActiveSceneName();
    return active == "StageSelect" || active == "Title";
}
