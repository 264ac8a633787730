#pragma once

// Offers the room stages' inventory icons and drop targets to the headless scenario runner
// (engine::GameAutomation: hasItem, itemSlot, dropTargetFor). Installed on first use by an icon or
// a drop target, so it wraps whatever the rest of the game registered at start-up: room-stage
// objects are looked for first, and the earlier entries answer when there are none.
class RoomStageAutomation {
public:
    static void Register();
};
