#pragma once

#include <string>

#include "engine/reflect/Fields.h"

namespace engine {

// A sound known to the asset catalogue. An empty path means "none". A placeholder has no sound
// file: it plays silently for its length, so timing and isPlaying behave as with real sound.
struct AudioClip {
    std::string name;  // the last part of the path ("door_gacha")
    std::string path;  // "Sounds/SE/door_gacha"
    std::string file;  // full path of the .ogg or .wav; empty for a placeholder
    float length = 0;  // seconds
    bool placeholder = false;

    explicit operator bool() const { return !path.empty(); }
    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.path == b.path; }
};

// In a scene file a clip is its resource path (or null for none), looked up when the file is read.
template <>
struct FieldCodec<AudioClip> {
    static void Load(AudioClip& v, JsonValue j, LoadContext& ctx, const JsonPath& path);
    static void Copy(AudioClip& d, const AudioClip& s, const CloneMap&) { d = s; }
};

}  // namespace engine
