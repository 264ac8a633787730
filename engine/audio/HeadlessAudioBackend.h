#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Silent; keeps what was played, for tests. The game's own managers write the trace.
class HeadlessAudioBackend : public AudioBackend {
public:
    struct Played {
        std::string clip;  // the clip's path
        std::string source;
        float volume;
        double time;
        bool loop;
        bool oneShot;
    };
    struct Voice {
        float volume;
        bool paused;
    };

    void Start(const VoiceStart& start) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;

    const std::vector<Played>& Plays() const { return plays_; }
    // Voices started and not stopped yet (a finished one-shot is stopped by its source).
    const std::map<VoiceId, Voice>& Voices() const { return voices_; }
    void Clear() { plays_.clear(); }

private:
    std::vector<Played> plays_;
    std::map<VoiceId, Voice> voices_;
};

}  // namespace engine
