#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/StagePrefabController.h"

// The cat: set into its food box it eats when the food is there, and a strange light on the eating
// cat makes it swell up and frighten the rival off. The magic stick turns the cat into the rival,
// the bat only makes it angry, and the door itself always ends in the rival catching the boy.
class Stage18PrefabController : public StagePrefabController {
    ENGINE_COMPONENT(Stage18PrefabController)
public:
    static constexpr int magicStickItemId = 65;
    static constexpr int catItemId = 66;
    static constexpr int lightItemId = 67;
    static constexpr int batItemId = 68;

    engine::Ref<engine::GameObject> zamokoWrapGameObject;
    engine::Ref<engine::GameObject> windowCat;
    engine::Ref<engine::GameObject> windowCatClickZone;
    engine::Ref<engine::Animator> zamokoSurprize;
    engine::Ref<engine::Animator> zamokoNekoVeru;
    engine::Ref<engine::GameObject> catFoodBox;
    engine::Ref<engine::GameObject> catFoodBoxInCatFood;
    engine::Ref<engine::Animator> catEating;
    engine::Ref<engine::GameObject> veruBat;
    engine::Ref<engine::GameObject> veruSitdown;
    engine::Ref<engine::GameObject> catZoom;
    engine::Ref<engine::GameObject> catDropZoom;

    void OnClickDoor();

    // The drops' sequences; the drop target starts them on itself.
    engine::Routine OnDropMagicStickToCat();
    engine::Routine OnDropCatToCatFoodBox();
    engine::Routine OnDropLightToZoomCat();
    engine::Routine OnDropBatToCat();

private:
    engine::Routine BadEnd();
};
