#pragma once

#include "engine/object/Transform.h"

namespace engine {
class Graphic;
}

namespace engine::render {

// One thing to draw this frame: an Image or a Text with its placement in design units.
// The pointer is valid only until the frame's objects change again.
struct DrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const Graphic* graphic = nullptr;
    // The object's local space (where its rectangle lives) to design units.
    Affine2D world;
};

}  // namespace engine::render
