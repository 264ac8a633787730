#pragma once

#include "engine/object/Ref.h"
#include "roomstages/stages/KeyChainTemplate.h"
#include "roomstages/stages/Stage14PrefabController.h"

// The music-box room of template 14 with a key chain (scene id 80): the knife cuts the onion, the
// keys only sound in their locks, and the heart key opens the door straight to the set's ending.
// Everything else is template 14's, except that the shelf's top door also takes the knife and the
// onion away with it.
class Stage21PrefabController : public Stage14PrefabController, public KeyChainTemplate {
    ENGINE_COMPONENT(Stage21PrefabController)
public:
    engine::Ref<engine::GameObject> onionGameObject;
    engine::Ref<engine::GameObject> onionCutGameObject;
    engine::Ref<engine::GameObject> knife;

    Stage21PrefabController() : KeyChainTemplate(static_cast<StagePrefabController&>(*this)) {}

    void OnClickShelfTop() override;
    void ShowOnion() override;

protected:
    void UseKey(int keyNum) override;
};
