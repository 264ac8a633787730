#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// A background that repeats the title's choice of logo.
class TitleBg : public engine::Component {
    ENGINE_COMPONENT(TitleBg)
public:
    engine::Ref<engine::GameObject> ryLogo;
    engine::Ref<engine::GameObject> hvLogo;

    void Start() override;
};
