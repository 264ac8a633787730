#pragma once

// Offers the room stages' inventory icons and drop targets to the headless scenario runner
// (GameAutomation: hasItem, itemSlot, dropTargetFor). Room-stage objects are looked for
// first; the entries registered before answer when there are none. Installed at start-up and again
// on first use by an icon or a drop target, should a later registration have replaced it.
class RoomStageAutomation {
public:
    static void Register();
};
