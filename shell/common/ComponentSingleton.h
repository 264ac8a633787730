#pragma once

#include "engine/Engine.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Registry.h"
#include "engine/ui/UiQueries.h"

// The single-instance base of scene components: the first active T in the loaded scenes, else a
// new root object named after the type carrying a T. A destroyed instance counts as none, so the
// next call finds or makes another. Keeping the object across scene loads is the derived class's
// business.
template <class T>
class ComponentSingleton : public engine::Component {
public:
    static T* Instance() {
        engine::Ref<T>& instance = Current().instance;
        if (instance) return instance.Get();
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject* object = engine::CreateGameObject(engine::TypeOf<T>().name);
            found = object->AddComponent<T>();
        }
        instance = found;
        return found;
    }

private:
    struct State {
        engine::Ref<T> instance;
    };
    static State& Current() { return engine::Engine::Current().Global<State>(); }
};
