#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// Slides its object from originPosX to endPosX at the height posY in one second once it is shown,
// hiding the sister object as it starts. The time is kept, so a second showing stays at the start.
class BrotherMove : public engine::Component {
    ENGINE_COMPONENT(BrotherMove)
public:
    float originPosX = 0;
    float posY = 0;
    float endPosX = 0;
    bool isActivate = false;
    float _time = 0;
    engine::Ref<engine::GameObject> sister;

    // x = originPosX + (endPosX - originPosX) * t with t the time clamped to 0..1; y = posY.
    void Move(float time);

    void OnEnable() override;
    void Update() override;
};
