#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// On the boy who catches the sun: the catch animation takes the sun out of the window.
class Stage16VeruSunController : public engine::Component {
    ENGINE_COMPONENT(Stage16VeruSunController)
public:
    engine::Ref<engine::GameObject> sun;

    void OnCatchSunFromAnimator();
};
