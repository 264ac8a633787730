#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class StageSceneController;

// What the three tutorial templates share: showing and hiding the scene's menu button, item bar and
// arrows (looked up by name once when the controller does not hold them yet), and placing a step
// overlay under the tutorial layer with its tap bound to one handler.
class TutorialStepHelper {
public:
    static void ToggleMenuButton(StageSceneController* scene, bool isActive);
    static void ToggleItemList(StageSceneController* scene, bool isActive);
    // Sets whether the arrow's pointer trigger takes taps.
    static void ToggleArrow(StageSceneController* scene, bool left, bool isActive);
    // The overlay at path, placed under the tutorial layer; none when the resource is absent.
    static engine::GameObject* PlaceStep(StageSceneController* scene, const std::string& path);
    // The object's tap calls handler's method; no object, no binding.
    static void Bind(engine::GameObject* target, engine::Component& handler, const std::string& method);
};
