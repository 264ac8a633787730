#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "roomstages/stages/Stage09PrefabController.h"

// On the carpet's animated object: the carpet's animation calls StageClear once the boy is hidden.
class ZamokoCarpetAnimation : public engine::Component {
    ENGINE_COMPONENT(ZamokoCarpetAnimation)
public:
    engine::Ref<Stage09PrefabController> stage09PrefabController;

    void StageClear();
};

// The same for template 26, whose field names its own script.
class ZamokoCarpetAnimation26 : public ZamokoCarpetAnimation {
    ENGINE_COMPONENT(ZamokoCarpetAnimation26)
};
