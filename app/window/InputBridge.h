#pragma once

#include "engine/core/Math.h"

namespace veru::window {

enum class PointerPhase { Press, Move, Release };

// Where the window hands its input to the engine: one pointer (mouse or first finger) in design
// units, and the Android back key. Moves are sent only while the pointer is down, as on a phone.
void DeliverPointer(PointerPhase phase, engine::Vector2 design);
void DeliverBackKey();

}  // namespace veru::window
