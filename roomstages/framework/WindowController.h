#pragma once

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

// A sliding window: each tap slides it by slideWidth, open to the left, closed to the right, each
// move measured from where it stands. The input lock is held while it moves.
class WindowController : public engine::Component {
    ENGINE_COMPONENT(WindowController)
public:
    int slideWidth = 250;
    bool isWindowOpen = false;

    void OnClickWindow();
    void Open();
    void Close();
    // Slides aside for good (the bath room's window); takes no lock and no taps from then on.
    void OpenBathRoom();

private:
    engine::Routine moveWindow(int slideWidth, engine::Vector3 localPosition);
};
