#pragma once

#include "roomstages/stages/Stage05PrefabController.h"

// Template 23: the brother's door of template 05 with its own rooms, pictures and drop targets.
class Stage23PrefabController : public Stage05PrefabController {
    ENGINE_COMPONENT(Stage23PrefabController)
};
