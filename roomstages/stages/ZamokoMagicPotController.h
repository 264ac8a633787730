#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

class Stage06PrefabController;

// The rival's magic pot: shown, it holds the input until its animation calls ShowBadEnd.
class ZamokoMagicPotController : public engine::Component {
    ENGINE_COMPONENT(ZamokoMagicPotController)
public:
    engine::Ref<Stage06PrefabController> prefabController;

    void OnEnable() override;
    void ShowBadEnd();
};
