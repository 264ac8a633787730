#pragma once

#include "engine/reflect/Reflect.h"
#include "shell/common/LifecycleSingleton.h"

// The room stages' input lock: a full-screen image above the rooms that takes every tap while it is
// enabled. It is one flag, not a count: one release undoes any number of takes.
class NoTouchColliderManager : public LifecycleSingleton<NoTouchColliderManager> {
    ENGINE_COMPONENT(NoTouchColliderManager)
public:
    void Show(bool isActive);
    // Whether the lock is on.
    bool IsShown() const;
};
