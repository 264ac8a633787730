#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// Pops its panel in whenever it is enabled: from half size to 1.1 in 0.2 s, then to 1 in 0.1 s.
class UIPanelAnim : public engine::Component {
    ENGINE_COMPONENT(UIPanelAnim)
public:
    engine::Ref<engine::GameObject> obj_target;
    void OnEnable() override;
};
