#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

// A stand-in stage for trying the HUD through real taps in the scene "HudProbe", which no routing
// reaches. It binds the HUD to the Stage row of `sceneID` when it starts (bringing the HUD itself
// when no title placed one) and ends the stage with a clear or an out on a tap.
class HudProbeStage : public engine::Component {
    ENGINE_COMPONENT(HudProbeStage)
public:
    static constexpr const char* HudTemplatePath = "Prefabs/UI/HUD";

    int sceneID = 0;
    engine::Ref<engine::GameObject> stage_background;

    void Start() override;
    void TapClear();
    // n: the out ending 1 to 3.
    void TapOut(int n);
};
