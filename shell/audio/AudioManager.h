#pragma once

#include <optional>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"

namespace hv {

// The shell's and the scene stages' music and sound effects, through one audio source: one track at
// a time and one-shots from three banks over it. The first instance survives scene loads; a later
// copy destroys its whole object, so its audio source never sounds. Every play is traced as
// "bgm TRACK" or "sound BANK INDEX".
class AudioManager : public engine::Component {
    ENGINE_COMPONENT(AudioManager)
public:
    enum class SoundType : int { SYSTEM = 0, STAGE = 1, RESULT = 2 };
    enum class BGMType : int { NO = 0, ST0 = 1, ST24 = 2, NORMAL = 3, RYGAME = 4, RYENDING = 5, END = 6 };

    // The kept instance. Never none: when no scene has brought one yet, one is made from the
    // manager's template (with a warning), so a caller never meets an empty manager.
    static AudioManager* Instance();
    // The template the title scene places and Instance falls back on.
    static constexpr const char* TemplatePath = "Prefabs/Shell/AudioManager";

    BGMType gMType = BGMType::NO;
    engine::AudioClip BGM;
    engine::AudioClip BGM_no;
    engine::AudioClip BGM_st0;
    engine::AudioClip BGM_st24;
    engine::AudioClip BGM_end;
    engine::AudioClip BGM_RyGame;
    engine::AudioClip BGM_RyEnding;
    std::vector<engine::AudioClip> systemSE;
    std::vector<engine::AudioClip> stageSE;
    std::vector<engine::AudioClip> resultSE;
    engine::Ref<engine::AudioSource> audioSource;

    bool IsPause() const { return isPause_; }

    // Records the track; unless muted, puts its clip on the source and plays it from its start (also
    // when it already plays). A value outside the tracks replays the clip the source holds.
    void ChangeBGM(BGMType bgm);
    // One clip of a bank over the music; nothing when muted or outside the bank.
    void SoundSE(SoundType soundType, int soundNo);
    // Muting stops everything; unmuting replays the clip the source holds from its start.
    void SoundPause(bool pause);
    float GetAudioVolume();
    void SetAudioVolume(float targetVolume);

    static const char* TrackName(BGMType bgm);
    static const char* BankName(SoundType type);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The audio source, taken on first need when a call comes before Start.
    engine::AudioSource* Source();
    const engine::AudioClip* ClipOf(BGMType bgm) const;
    const std::vector<engine::AudioClip>* BankOf(SoundType type) const;
    // Plays what the source holds from its start and traces the track it belongs to.
    void PlayHeld();

    bool isPause_ = false;
    // A scene that fades the music out leaves it down; the next scene gets this volume back.
    float startVolume_ = 1;
    const void* lastScene_ = nullptr;
    // Which track's clip the source holds; none until the first track was put on it.
    std::optional<BGMType> held_;
};

}  // namespace hv
