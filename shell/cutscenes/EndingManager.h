#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

// The scene "Ending", played after the chained episode of scenes 55 to 59. Its exit records that
// episode's clear (stage 83) and goes on with stage 84, or to the stage select when 84 is cleared.
class EndingManager : public engine::Component {
    ENGINE_COMPONENT(EndingManager)
public:
    // The Stage table's id of the episode that this ending closes.
    static constexpr int EpisodeStageID = 83;

    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> buka42;
    engine::Ref<engine::GameObject> buka43;
    engine::Ref<engine::GameObject> buka44;
    engine::Ref<engine::GameObject> buka45;
    engine::Ref<engine::GameObject> buka46;
    engine::Ref<engine::GameObject> bossSerif;
    engine::Ref<engine::GameObject> game1;
    engine::Ref<engine::GameObject> game2;
    engine::Ref<engine::GameObject> exitBtn;

    void TapExitBtn();

    void Start() override;

private:
    engine::Routine BeforeMove();
    engine::Routine AfterMove();

    // The exit records the clear once; a second tap while the next scene loads does nothing.
    bool leaving_ = false;
};
