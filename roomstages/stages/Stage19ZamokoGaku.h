#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// On the rival who carries the framed boy away: his animation takes the picture off the wall.
class Stage19ZamokoGaku : public engine::Component {
    ENGINE_COMPONENT(Stage19ZamokoGaku)
public:
    engine::Ref<engine::GameObject> gakuVeru;
    engine::Ref<engine::GameObject> gakuNikuVeru;

    void DisableGakuVeru();
};
