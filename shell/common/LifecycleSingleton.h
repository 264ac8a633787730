#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Registry.h"
#include "engine/ui/UiQueries.h"

// The empty arguments of a lifecycle singleton's InstanceReady.
struct SingletonEventArgs {};

// The single-instance base of scene components with a life cycle. The first T created registers
// itself (OnInitialize), a later one destroys its own object, and the registered one goes
// (OnFinalize) when it is destroyed or the application quits. Nothing here keeps the object
// across scene loads: a registered instance ends with its scene.
//
// A derived class that overrides Awake, OnDestroy or OnApplicationQuit calls the base first.
template <class T>
class LifecycleSingleton : public engine::Component {
public:
    // Raised once per registration, with no sender.
    using ReadyEvent = engine::Event<const engine::Object*, const SingletonEventArgs&>;

    // The registered instance. When none is registered and no active T is in the loaded scenes, a
    // root object named after the type is made with a T on it. None when that failed, or when an
    // active T exists but has not registered.
    static T* Instance() {
        State& s = Current();
        if (s.instance) return s.instance.Get();
        if (engine::FindObjectOfType<T>()) return s.instance.Get();
        const std::string& typeName = engine::TypeOf<T>().name;
        engine::GameObject* object = engine::CreateGameObject(typeName);
        object->AddComponent<T>();
        T* made = object->GetComponent<T>();
        if (!made) {
            engine::Log::Error("Problem during the creation of " + typeName);
            return nullptr;
        }
        Initialize(made);
        return s.instance.Get();
    }
    static bool Exists() { return static_cast<bool>(Current().instance); }
    static bool IsInstanceReady() { return Exists(); }
    static ReadyEvent& InstanceReady() { return Current().ready; }

    // Run once each: when this instance is registered, and when it goes away.
    virtual void OnInitialize() {}
    virtual void OnFinalize() {}

protected:
    LifecycleSingleton() = default;

    // The creation step registers the component.
    void Awake() override { Initialize(static_cast<T*>(this)); }
    void OnDestroy() override { Destroyed(static_cast<T*>(this)); }
    void OnApplicationQuit() override { Destroyed(static_cast<T*>(this)); }

private:
    // Per engine, so that each test starts with nothing registered.
    struct State {
        engine::Ref<T> instance;
        ReadyEvent ready;
    };
    static State& Current() { return engine::Engine::Current().Global<State>(); }

    static void Initialize(T* localInstance) {
        State& s = Current();
        if (!s.instance) {
            s.instance = localInstance;
            localInstance->OnInitialize();
            if (s.ready.HasSubscribers()) s.ready.Raise(nullptr, SingletonEventArgs{});
        } else if (s.instance.Get() != localInstance) {
            engine::Destroy(&localInstance->gameObject());
        }
    }
    static void Destroyed(T* localInstance) {
        State& s = Current();
        if (s.instance.Get() != localInstance) return;
        localInstance->OnFinalize();
        s.instance.Reset();
    }
};
