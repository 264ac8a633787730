/*
 * Tracks each sound as a voice with an end time on the engine clock, while the backend makes the
 * noise. Starting adds a voice to the list, and the late update drops those past their end and
 * passes on volume changes. Pausing turns end times into time left, and resuming turns them back.
 * One voice at most is the main one, which a new Play replaces; one-shots run beside it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

namespace engine {

namespace {
double Now() {
    return Engine::Current().Time();
}
}  // namespace

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
    c.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}
ENGINE_REGISTER(AudioSource, void, "AudioSource")

float AudioSource::EffectiveVolume() const {
    return std::clamp(volume, 0.0f, 1.0f) * AudioSystem::Current().listenerVolume();
}

void AudioSource::StartVoice(const AudioClip& c, float scale, bool loops, bool oneShot) {
    auto& audio = AudioSystem::Current();
    VoiceId id = audio.NewVoice();
    double length = std::max(0.0f, c.length);
    double end = loops ? std::numeric_limits<double>::infinity() : Now() + length;
    // The time left is filled in at once for a voice started while paused: a 2 s one-shot asked
    // for at 10 and resumed at 15 ends at 17.
    voices_.push_back(Voice{id, scale, end, end - Now()});
    if (!oneShot) main_ = id;
    audio.backend().Start(VoiceStart{id, c, gameObject().name, EffectiveVolume() * scale, loops, oneShot});
    // A one-shot asked for while paused waits for UnPause like the rest.
    if (paused_) audio.backend().SetPaused(id, true);
}

void AudioSource::Play() {
    // Resumes the one-shots too; otherwise the new voice would start paused.
    if (paused_) UnPause();
    if (main_) {
        auto& backend = AudioSystem::Current().backend();
        backend.Stop(main_);
        std::erase_if(voices_, [this](const Voice& v) { return v.id == main_; });
        main_ = 0;
    }
    if (clip) StartVoice(clip, 1, loop, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot) return;
    StartVoice(oneShot, std::max(0.0f, volumeScale), false, true);
}

void AudioSource::Stop() {
    paused_ = false;
    main_ = 0;
    if (voices_.empty()) return;
    auto& backend = AudioSystem::Current().backend();
    for (auto& v : voices_) backend.Stop(v.id);
    voices_.clear();
}

void AudioSource::Pause() {
    if (paused_) return;
    double now = Now();
    // Must come before the flag is set, since retiring does nothing while paused. Voices left have
    // time remaining.
    Retire(now);
    paused_ = true;
    auto& backend = AudioSystem::Current().backend();
    for (auto& v : voices_) {
        v.remaining = v.end - now;
        backend.SetPaused(v.id, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    double now = Now();
    auto& backend = AudioSystem::Current().backend();
    for (auto& v : voices_) {
        // A voice due to end at 12, paused at 11 and resumed at 20, ends at 21.
        v.end = now + v.remaining;
        backend.SetPaused(v.id, false);
    }
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    double now = Now();
    return std::any_of(voices_.begin(), voices_.end(), [now](const Voice& v) { return now < v.end; });
}

void AudioSource::Retire(double now) {
    // End times are stale during a pause, so nothing may be dropped by them.
    if (paused_ || voices_.empty()) return;
    auto& backend = AudioSystem::Current().backend();
    std::erase_if(voices_, [&](const Voice& v) {
        if (now < v.end) return false;
        backend.Stop(v.id);
        if (v.id == main_) main_ = 0;
        return true;
    });
}

void AudioSource::LateUpdate() {
    Retire(Now());
    float effective = EffectiveVolume();
    if (effective == pushedVolume_ || voices_.empty()) return;
    pushedVolume_ = effective;
    auto& backend = AudioSystem::Current().backend();
    // Each voice keeps its own scale: an effective volume of 0.5 and a scale of 0.5 give 0.25.
    for (auto& v : voices_) backend.SetVolume(v.id, effective * v.scale);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
