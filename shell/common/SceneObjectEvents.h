#pragma once

#include <functional>

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

// Relays its object's activation, deactivation and destruction to callbacks set by other code.
class SceneObjectEvents : public engine::Component {
    ENGINE_COMPONENT(SceneObjectEvents)
public:
    std::function<void()> ActiveCallback;
    std::function<void()> DisableCallback;
    std::function<void()> DestoryCallback;

    void OnEnable() override {
        if (ActiveCallback) ActiveCallback();
    }
    void OnDisable() override {
        if (DisableCallback) DisableCallback();
    }
    void OnDestroy() override {
        if (DestoryCallback) DestoryCallback();
    }
};
