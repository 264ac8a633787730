#pragma once

#include <string>

// Scene loading by name; every call returns at once and the load applies at the end of the frame.
class LoadSceneHelper {
public:
    static void Load(const std::string& sceneName);        // additively, beside the open scenes
    static void LoadSingle(const std::string& sceneName);  // in place of all open scenes
    static void UnLoad(const std::string& sceneName);
    static bool IsLoadedScene(const std::string& sceneName);
};
