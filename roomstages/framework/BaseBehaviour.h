#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

// The base of every room-stage component with a life of its own: the engine's creation, start,
// frame and destruction become four steps a class may override. By default the creation step pulls
// the set's service scene "Bootstrap" in beside whichever room-stage scene opened first.
class BaseBehaviour : public engine::Component {
    ENGINE_COMPONENT(BaseBehaviour)
public:
    virtual void Init();
    virtual void NotifyDestroy() {}

    void Awake() final { Init(); }
    void Start() final { StartView(); }
    void Update() final { UpateView(); }
    void OnDestroy() final { NotifyDestroy(); }

protected:
    virtual void StartView() {}
    virtual void UpateView() {}
};
