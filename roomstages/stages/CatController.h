#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// On the cat's animated object: its walk eats the food, opens the door a little and slips out
// behind the wall piece at set frames.
class CatController : public engine::Component {
    ENGINE_COMPONENT(CatController)
public:
    engine::Ref<engine::GameObject> doorLittleOpen;
    engine::Ref<engine::GameObject> doorClose;
    engine::Ref<engine::GameObject> wall;
    engine::Ref<engine::GameObject> catFood01;
    engine::Ref<engine::GameObject> catFood02;

    void ActiveWall();
    void DisableWall();
    void ActiveDoorLittleOpen();
    void UpdateCatFood();
};
