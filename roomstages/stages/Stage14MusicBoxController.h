#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

// On the music box's animation: the input stays locked from the box's appearance until its
// animation calls MusicEnd, so the brother falls asleep undisturbed.
class Stage14MusicBoxController : public engine::Component {
    ENGINE_COMPONENT(Stage14MusicBoxController)
public:
    void OnEnable() override;
    void MusicStart();
    void MusicEnd();
};
