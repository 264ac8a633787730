#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

// The tutorial overlay of the HUD: a speech bubble and a pointing arrow placed from a row of the
// Tutorial table. The tutorial stages step it; a tap on the overlay closes it.
class TutorialOverlay : public engine::Component {
    ENGINE_COMPONENT(TutorialOverlay)
public:
    static constexpr float ArrowLoopSeconds = 1.3f;

    engine::Ref<engine::GameObject> panel_tutorial;
    engine::Ref<engine::GameObject> obj_log;
    engine::Ref<engine::Text> text_tutorial;
    engine::Ref<engine::GameObject> obj_arrow;

    // Shows one step; an id without a row logs and leaves the overlay as it was.
    void ShowTutorial(int tutorialID);
    bool IsOpeningTutorialPanel() const;
    void TapCloseTutorial();

private:
    void StopArrow();
};
