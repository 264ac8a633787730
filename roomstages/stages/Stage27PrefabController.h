#pragma once

#include "roomstages/stages/Stage13PrefabController.h"

// The second trap template (scene id 85): the first one's script under its own name; the two
// differ only in their template data.
class Stage27PrefabController : public Stage13PrefabController {
    ENGINE_COMPONENT(Stage27PrefabController)
};
