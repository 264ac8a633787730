#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

class Stage08PrefabController;

// The prince's animation events: trying on the glass shoe, and running out through the door.
class PrinceController : public engine::Component {
    ENGINE_COMPONENT(PrinceController)
public:
    engine::Ref<Stage08PrefabController> prefabController;

    void ToBadEndGlassShoes();
    void ToBadEndDoorOpen();
    void DoorOpen();
};
