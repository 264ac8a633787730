/*
 * Records each start twice: in a list of plays that Stop leaves alone and Clear empties, and in a
 * map of live voices.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include "engine/Engine.h"

namespace engine {

void HeadlessAudioBackend::Start(const VoiceStart& start) {
    plays_.push_back(Played{start.clip.path, start.source, start.volume, Engine::Current().Time(), start.loop,
                            start.oneShot});
    voices_[start.voice] = Voice{start.volume, false};
}

void HeadlessAudioBackend::SetVolume(VoiceId voice, float volume) {
    // Looked up with find, because voices_[voice] would bring a stopped voice back as a new entry.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void HeadlessAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void HeadlessAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

}  // namespace engine
