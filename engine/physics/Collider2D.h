#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// A 2D area on an object, for trigger overlaps and point queries (no simulation). Its tag is its
// object's tag, read whenever an overlap is reported. Transforms are 2D: mirroring and rotation
// apply, z plays no part; an area flattened by a scale of 0 touches nothing.
class Collider2D : public Component {
    ENGINE_COMPONENT(Collider2D)
public:
    bool isTrigger = false;
    Vector2 offset;  // centre of the shape in the object's own units

    const std::string& tag() const;
    // The shape on screen (world space is screen pixels) as a convex quad, counter-clockwise or
    // clockwise; false when it has no area.
    virtual bool WorldQuad(std::array<Vector2, 4>& quad) const = 0;
    // Whether a world point lies in the shape.
    virtual bool OverlapPoint(Vector2 world) const = 0;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
