#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

// The scene stages' opening cutscene: the background pans, the boss turns, three imagination
// pictures appear while two sweat drops blink, the poses change and a comic with the men sliding in
// follows. On a first open the next button comes at the end and opens stage 1; later it is there
// from the start and skips to the stage select.
class OpeningManager : public engine::Component {
    ENGINE_COMPONENT(OpeningManager)
public:
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::GameObject> buka48;
    engine::Ref<engine::GameObject> buka49;
    engine::Ref<engine::GameObject> buka59;
    engine::Ref<engine::GameObject> boss31;
    engine::Ref<engine::GameObject> boss32;
    engine::Ref<engine::GameObject> boss33;
    engine::Ref<engine::GameObject> comic;
    engine::Ref<engine::GameObject> mens;
    engine::Ref<engine::GameObject> imagine1;
    engine::Ref<engine::GameObject> imagine2;
    engine::Ref<engine::GameObject> imagine3;
    engine::Ref<engine::GameObject> sweat1;
    engine::Ref<engine::GameObject> sweat2;
    bool isFirstOpen = false;

    void TapNextBtn();

    void Start() override;

private:
    engine::Routine BackMove();
    engine::Routine Imagine();
    engine::Routine AfterImagine();

    // The button leaves once; a second tap while the next scene loads does nothing.
    bool leaving_ = false;
};
