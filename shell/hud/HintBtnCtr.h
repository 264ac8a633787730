#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// A pair of buy buttons of which one shows: the video button while a rewarded video is ready,
// the coin button otherwise. Chosen once, when its scene starts.
class HintBtnCtr : public engine::Component {
    ENGINE_COMPONENT(HintBtnCtr)
public:
    engine::Ref<engine::GameObject> videoBtn;
    engine::Ref<engine::GameObject> consumeBtn;

    void Start() override;
};
