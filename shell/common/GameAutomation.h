#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// What the game offers to the headless scenario runner, the random-input soak and the window: the
// ways a player reaches a stage, and what a check needs to read. The game registers them once at
// start-up; an entry left empty makes the scenario lines that need it fail with a clear message.
struct Automation {
    std::function<void()> boot;                                    // start at the title
    std::function<void(int stageId)> goToStage;                    // as the stage select does, rank mode off
    std::function<void(int sceneId)> openRoom;                     // the room-stage scene on that template
    std::function<std::optional<int>()> coins;                     // the coin balance
    std::function<bool(int itemId)> hasItem;                       // the item bar or inventory holds it
    std::function<engine::GameObject*(int itemId)> itemSlot;       // the object a player drags for that item
    std::function<engine::GameObject*(int itemId)> dropTargetFor;  // the active drop target that takes it
    std::function<void()> backKey;                                 // the Android back key
    std::function<void(std::string baseUrl)> rankServer;           // where the ranking client posts
};

// One per process. Header-only, so the runner built on its demo scenes (without the game) still
// links: there every entry stays empty.
inline Automation& GameAutomation() {
    static Automation automation;
    return automation;
}
