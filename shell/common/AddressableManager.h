#pragma once

#include <functional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

// Assets by address from the engine's catalogue.
class AddressableManager {
public:
    // Starts the load and returns at once; afterLoadAction gets the asset in a later frame, or
    // none (an empty one) when the load failed. With an owner, nothing is called once it is gone.
    // T is engine::Sprite or engine::AudioClip.
    template <class T>
    static void LoadAssetAsync(const std::string& key, std::function<void(T)> afterLoadAction,
                               engine::Component* owner = nullptr) {
        engine::Assets::LoadAssetAsync<T>(key, std::move(afterLoadAction),
                                          engine::Ref<engine::Component>(owner));
    }
};
