#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/reflect/Fields.h"

namespace engine {

// A picture known to the asset catalogue. An empty address means "none" (a failed load, an unset
// field). A placeholder has no picture file: the renderer draws a labelled box of its native size.
struct Sprite {
    std::string name;     // the last part of the address, as the game compares it ("UIMask")
    std::string address;  // "Sprite/ItemImage/item_3"
    std::string file;     // full path of the picture; empty for a placeholder
    Vector2 nativeSize;
    bool placeholder = false;

    explicit operator bool() const { return !address.empty(); }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.address == b.address; }
};

// In a scene file a sprite is its address (or null for none), looked up when the file is read.
template <>
struct FieldCodec<Sprite> {
    static void Load(Sprite& v, JsonValue j, LoadContext& ctx, const JsonPath& path);
    static void Copy(Sprite& d, const Sprite& s, const CloneMap&) { d = s; }
};

}  // namespace engine
