#pragma once

#include <string>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
struct Transform;
struct TypeInfo;

// What a component is to the walks over every component of every object (drawing order,
// raycasts), so that they need no dynamic_cast for each.
enum class UiRole : unsigned char { None, Graphic, Canvas, CanvasGroup };

// A behaviour on a game object. Lifecycle, in the usual engine order: Awake (when its object is
// first active in the hierarchy), OnEnable, Start (before its first frame), FixedUpdate, Update,
// LateUpdate, OnDisable (explicit deactivation only), OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    virtual const TypeInfo& GetType() const;
    virtual UiRole GetUiRole() const { return UiRole::None; }

    // Starts a routine owned by this component: it runs at once up to its first wait and
    // stops when this component's object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine calls these only on components whose class overrides them: the base versions
    // note that they ran, and the component leaves that hook's list (Engine::RunHook).
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnabled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    unsigned char baseHooksRan_ = 0;  // bits by Engine::Hook
    std::size_t updateSlot_ = static_cast<std::size_t>(-1);
    std::size_t hookSlots_[3] = {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                 static_cast<std::size_t>(-1)};
};

using Behaviour = Component;

}  // namespace engine
