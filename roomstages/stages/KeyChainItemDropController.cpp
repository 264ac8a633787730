/*
 * Turns the id of a dropped item into a call on the key-chain script that the subclass supplies
 * through Template(). Ids outside the handled ones do nothing here.
 */
#include "roomstages/stages/KeyChainItemDropController.h"

#include "engine/reflect/ClassBuilder.h"

void KeyChainItemDropController::Describe(engine::ClassBuilder<KeyChainItemDropController>&) {}
ENGINE_REGISTER(KeyChainItemDropController, TemplateItemDropController, "KeyChainItemDropController")

void KeyChainItemDropController::DropItem(int itemId) {
    KeyChainTemplate* stage = Template();
    if (!stage) return;
    if (itemId == KeyChainTemplate::knifeItemId) {
        stage->ShowOnion();
    } else if (itemId >= KeyChainTemplate::firstKeyItemId && itemId <= KeyChainTemplate::lastKeyItemId) {
        // Item 80 becomes key 2 and item 85 becomes key 7.
        stage->OpenKey(itemId - 78);
    } else if (itemId == KeyChainTemplate::heartKeyItemId) {
        StartCoroutine(stage->OnDropKeyHeart());
    }
}
