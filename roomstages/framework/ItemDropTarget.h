#pragma once

// A room-stage drop target, as the headless scenario runner finds it: the generic DropController
// and the templates' own item drop targets (their dropItemIds) answer which item ids they take.
class ItemDropTarget {
public:
    virtual ~ItemDropTarget() = default;
    virtual bool AcceptsItem(int itemId) const = 0;
};
