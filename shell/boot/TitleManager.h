#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"

// The title scene: the app's start-up, the logo and more-games button the publisher asks for, the
// loading panel, and the start button that leaves for the stage select or, on a first run, for the
// room-stage opening.
class TitleManager : public engine::Component {
    ENGINE_COMPONENT(TitleManager)
public:
    engine::Ref<engine::GameObject> panel_loading;
    engine::Ref<engine::Button> btn_more;
    // Developer switch: the start button opens the stage select or testStage instead.
    bool testMode = false;
    bool gotoStageSelect = false;
    int testStage = 0;
    // Fixed steps counted since the scene started, up to the step that hides the loading panel.
    float waitTime = 0;
    bool timeCountCancel = false;
    engine::Ref<engine::GameObject> ryLogo;
    engine::Ref<engine::GameObject> hvLogo;

    void TapStartBtn();
    void ShowLoading(bool show);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine StartGame();
    // The room-stage save flag set once the opening has been seen; false when never written.
    static bool CheckOpening();

    // The start button leaves once; a second tap while the next scene loads does nothing.
    bool starting_ = false;
};
