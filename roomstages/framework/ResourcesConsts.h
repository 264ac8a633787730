#pragma once

// Where the room stages' sound clips live; the music folder is kept for completeness.
struct ResourcesConsts {
    static constexpr const char* AudioSEPath = "Sounds/SE/";
    static constexpr const char* AudioBGMPath = "Sounds/BGM/";
};
