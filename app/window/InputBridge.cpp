#include "app/window/InputBridge.h"

#include "engine/testing/Automation.h"

namespace veru::window {

// Weak so that a test program can watch the pointer before the engine's pointer input is wired.
[[gnu::weak]] void DeliverPointer(PointerPhase phase, engine::Vector2 design) {
    // TODO: hand the point to engine::PointerInput (Press / Move / Release) once it exists.
    (void)phase;
    (void)design;
}

void DeliverBackKey() {
    auto& automation = engine::GameAutomation();
    if (automation.backKey) automation.backKey();
}

}  // namespace veru::window
