#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudioBackend.h"

namespace engine {

// The engine's sound output, one per engine (Engine::Global): the backend every source plays
// through (headless by default; the window installs SDL_mixer) and a global listener volume.
// The game fades its sources' own volumes and never touches the listener's, which stays at 1.
class AudioSystem {
public:
    AudioSystem();
    static AudioSystem& Current();

    AudioBackend& backend() { return *backend_; }
    // Install before anything plays; voices of the previous backend are forgotten.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The recording backend, or none when another one is installed.
    HeadlessAudioBackend* headless() { return dynamic_cast<HeadlessAudioBackend*>(backend_.get()); }

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    VoiceId NewVoice() { return ++lastVoice_; }

private:
    std::unique_ptr<AudioBackend> backend_;
    float listenerVolume_ = 1;
    VoiceId lastVoice_ = 0;
};

}  // namespace engine
