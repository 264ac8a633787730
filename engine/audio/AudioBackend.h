#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;

// One sound started by a source: its clip once or looping (Play), or once over it (PlayOneShot).
struct VoiceStart {
    VoiceId voice = 0;
    AudioClip clip;
    std::string source;  // the name of the source's object
    float volume = 1;    // already scaled by the source's volume (and the listener's)
    bool loop = false;
    bool oneShot = false;
};

// Where sources send their sounds. The sources keep time and state on the engine clock; a backend
// only makes (or records) the noise. Called on the main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(const VoiceStart& start) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Also called for a voice that has already ended on its own.
    virtual void Stop(VoiceId voice) = 0;
};

}  // namespace engine
