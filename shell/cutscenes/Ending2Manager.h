#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

// The scene "Ending2", played after the chained episode of scenes 30 and 31. Its exit records the
// clear of stage 84, the book's last stage, which opens rank mode, and returns to the stage select.
class Ending2Manager : public engine::Component {
    ENGINE_COMPONENT(Ending2Manager)
public:
    static constexpr int EpisodeStageID = 84;

    engine::Ref<engine::GameObject> buka42;
    engine::Ref<engine::GameObject> bossB7;
    engine::Ref<engine::GameObject> youngBoss4;
    engine::Ref<engine::GameObject> bossSerif;
    engine::Ref<engine::GameObject> game1;
    engine::Ref<engine::GameObject> exitBtn;
    engine::Ref<engine::GameObject> dialog;

    void TapExitBtn();

    void Start() override;

private:
    engine::Routine BeforeMove();

    // The exit records the clear once; a second tap while the stage select loads does nothing.
    bool leaving_ = false;
};
