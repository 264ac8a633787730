/*
 * Passes window input on to the current engine's pointer and to the game's back-key handler.
 */
#include "app/window/InputBridge.h"

#include "engine/Engine.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Screen.h"
#include "shell/common/GameAutomation.h"

namespace veru::window {

// Design units have their origin at the centre; screen points start at the bottom-left corner.
void DeliverPointer(PointerPhase phase, engine::Vector2 design) {
    auto& engine = engine::Engine::Current();
    engine::Vector2 screen = engine.Global<engine::Screen>().Size();
    // Shifts by half the screen without scaling: on a screen of 720 x 1280, design (0, 0) becomes
    // (360, 640) and (-360, -640) becomes (0, 0).
    engine::Vector2 point{design.x + screen.x * 0.5f, design.y + screen.y * 0.5f};
    auto& pointer = engine.Global<engine::PointerInput>();
    switch (phase) {
        case PointerPhase::Press:
            pointer.Press(point);
            break;
        case PointerPhase::Move:
            pointer.Move(point);
            break;
        case PointerPhase::Release:
            pointer.Release(point);
            break;
    }
}

void DeliverBackKey() {
    auto& automation = GameAutomation();
    // With no handler set, the key does nothing.
    if (automation.backKey) automation.backKey();
}

}  // namespace veru::window
