#pragma once

#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioBackend.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Plays a clip, once or looping, and one-shots over it. Timing runs on the engine clock, so a sound
// (placeholders too) is playing for exactly its length, headless or not. The volume is read every
// frame and scales the one-shots as well, so fading it fades everything the source plays.
class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;  // read when Play starts
    bool playOnAwake = true;

    // Plays clip from its start, replacing what Play played before; no clip plays nothing.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays, at volume × volumeScale; no clip plays nothing.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    // Something of this source is sounding (paused counts as not).
    bool isPlaying() const;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        VoiceId id;
        float scale;
        double end;        // engine time when it ends on its own (infinite for a loop)
        double remaining;  // while paused
    };
    void StartVoice(const AudioClip& c, float scale, bool loops, bool oneShot);
    void Retire(double now);
    float EffectiveVolume() const;
    VoiceId main_ = 0;
    std::vector<Voice> voices_;
    bool paused_ = false;
    float pushedVolume_ = -1;
};

}  // namespace engine
