#pragma once

#include "roomstages/framework/TemplateItemDropController.h"
#include "roomstages/stages/KeyChainTemplate.h"

// A lock or the onion of a key-chain template: item 79 cuts the onion, keys 80 to 85 are tried in
// OpenKey (keys 2 to 7), the heart key 86 opens the door. Every listed item is used up, a refused
// key as well. Each template's target names its script in a field of its own.
class KeyChainItemDropController : public TemplateItemDropController {
    ENGINE_COMPONENT(KeyChainItemDropController)
protected:
    void DropItem(int itemId) override;
    virtual KeyChainTemplate* Template() const = 0;
};
