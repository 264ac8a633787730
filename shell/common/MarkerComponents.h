#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

// Components that only mark objects in scenes.
class LevelTip : public engine::Component {
    ENGINE_COMPONENT(LevelTip)
};

class AddItemStage20 : public engine::Component {
    ENGINE_COMPONENT(AddItemStage20)
};

// Marks an object that a room stage hides when it starts.
class ShowStageCtr : public engine::Component {
    ENGINE_COMPONENT(ShowStageCtr)
public:
    void Disable();
};
