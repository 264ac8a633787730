#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// The clear dialog's bar: the next-stage button appears when its animation ends.
class StageClearBarController : public engine::Component {
    ENGINE_COMPONENT(StageClearBarController)
public:
    engine::Ref<engine::GameObject> nextStageButton;

    void EndAnimation();
};
