#pragma once

#include <string>

// The one place that turns a destination into a scene name and loads it in place of every open
// scene (the load applies at the end of the frame). No state of its own.
class SceneMgr {
public:
    SceneMgr() = delete;

    static void GoToScene(const std::string& sceneName);
    static void GoToStageSelect();
    // A scene stage: "Stage{sceneID}".
    static void GoToStageBySceneID(int sceneID);
    // The room-stage scene again, on the template PlayerData.LevelWillIndex already names.
    static void GoToStageByRySceneID();
    // The room-stage scene on that template.
    static void GoToStageByRySceneID(int sceneID);
    // A stage by its player-facing id, through the Stage table: ids from 31 are scene stages, the
    // others room stages. An id without a row loads nothing.
    static void GoToStageByStageID(int stageID);
    static void GoToOpening();
    static void GoToEnding();
    static void GoToEnding2();
    static void GoToRyEnding();
    // The back key may leave the app only from the title and the stage select.
    static bool CanExistGame();
};
