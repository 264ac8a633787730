/*
 * Plays one music track and short effects through a single audio source, owned by one instance
 * that outlives scene changes. Awake claims the shared slot or destroys the copy, Start begins the
 * first track, and Update restores the volume when the active scene changes. ChangeBGM puts a clip
 * on the source and PlayHeld starts and traces it; unmuting goes through PlayHeld too. Callers
 * reach the manager through Instance, which builds one when the slot is empty, so calls may come
 * before Start has run.
 */
#include "shell/audio/AudioManager.h"

#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Templates.h"

namespace hv {

namespace {
// Kept in the engine's globals rather than in a C++ static, so the instance belongs to the current
// Engine and not to the whole process.
struct KeptInstance {
    engine::Ref<AudioManager> instance;
};

// Returns a reference to the slot itself, because Awake assigns through it.
engine::Ref<AudioManager>& Kept() {
    return engine::Engine::Current().Global<KeptInstance>().instance;
}

void TraceLine(const char* kind, std::string details) {
    engine::Engine::Current().trace().Add(kind, std::move(details));
}
}  // namespace

void AudioManager::Describe(engine::ClassBuilder<AudioManager>& c) {
    c.Field("gMType", &AudioManager::gMType)
        .Field("BGM", &AudioManager::BGM)
        .Field("BGM_no", &AudioManager::BGM_no)
        .Field("BGM_st0", &AudioManager::BGM_st0)
        .Field("BGM_st24", &AudioManager::BGM_st24)
        .Field("BGM_end", &AudioManager::BGM_end)
        .Field("BGM_RyGame", &AudioManager::BGM_RyGame)
        .Field("BGM_RyEnding", &AudioManager::BGM_RyEnding)
        .Field("systemSE", &AudioManager::systemSE)
        .Field("stageSE", &AudioManager::stageSE)
        .Field("resultSE", &AudioManager::resultSE)
        .Method("ChangeBGM", &AudioManager::ChangeBGM)
        .Method("SoundPause", &AudioManager::SoundPause)
        .Method("SetAudioVolume", &AudioManager::SetAudioVolume);
}
ENGINE_REGISTER(AudioManager, void, "hv.AudioManager")

AudioManager* AudioManager::Instance() {
    if (AudioManager* kept = Kept().Get()) return kept;
    engine::Log::Warning("hv.AudioManager: no music manager in the open scenes; one is made from " +
                         std::string(TemplatePath));
    engine::GameObject* made = nullptr;
    // Nothing here fills the slot. That is the job of Awake on the new component, so it has to run
    // before the final return reads the slot.
    if (const engine::GameObject* tpl = engine::LoadTemplate(TemplatePath)) made = engine::Instantiate(*tpl);
    // Without the template (a test's own asset folder) a silent manager with empty banks stands in.
    if (!made || !Kept()) {
        if (made) engine::Destroy(made);
        made = engine::CreateGameObject("AudioManager");
        // The source is added before the manager, so Source finds it and need not add one with a
        // warning.
        made->AddComponent<engine::AudioSource>()->playOnAwake = false;
        made->AddComponent<AudioManager>();
    }
    return Kept().Get();
}

void AudioManager::Awake() {
    auto& kept = Kept();
    // Comparing with this lets the kept instance pass if it is already in the slot; only a
    // different one leads to destruction.
    if (kept && kept.Get() != this) {
        // A copy in a later scene: the first one keeps playing untouched.
        engine::Destroy(&gameObject());
        return;
    }
    kept = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AudioManager::Start() {
    // Keeps a rejected copy from starting music, should its Start still run after Awake asked for
    // its destruction.
    if (Kept().Get() != this) return;
    audioSource = Source();
    // The volume at this moment becomes the level that Update returns to in each new scene.
    startVolume_ = audioSource->volume;
    // Noted here so that the first Update doesn't take the current scene for a new one.
    lastScene_ = engine::Engine::Current().scenes().ActiveScene();
    ChangeBGM(BGMType::RYGAME);
}

void AudioManager::Update() {
    if (Kept().Get() != this) return;
    // Used only as an identity to compare, never dereferenced, so a pointer to a scene that is
    // gone does no harm here.
    const void* active = engine::Engine::Current().scenes().ActiveScene();
    if (active == lastScene_) return;
    // Stored before the volume test, so each scene change is handled once even when there is
    // nothing to restore. With a start volume of 0.8 and a fade to 0, the next scene gets 0.8
    // back.
    lastScene_ = active;
    if (!audioSource || audioSource->volume == startVolume_) return;
    std::ostringstream line;
    line << "hv.AudioManager: volume back to " << startVolume_ << " (was " << audioSource->volume
         << ") for the new scene";
    engine::Log::Info(line.str());
    audioSource->volume = startVolume_;
}

engine::AudioSource* AudioManager::Source() {
    // The reference is cached after the first lookup. This lets volume, track and effect calls
    // work before Start.
    if (audioSource) return audioSource.Get();
    engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Warning("hv.AudioManager: its object has no audio source; one is added");
        source = gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        // An added source has to loop, or the music would end after one pass.
        source->loop = true;
    }
    audioSource = source;
    return source;
}

const char* AudioManager::TrackName(BGMType bgm) {
    switch (bgm) {
        case BGMType::NO:
            return "NO";
        case BGMType::ST0:
            return "ST0";
        case BGMType::ST24:
            return "ST24";
        case BGMType::NORMAL:
            return "NORMAL";
        case BGMType::RYGAME:
            return "RYGAME";
        case BGMType::RYENDING:
            return "RYENDING";
        case BGMType::END:
            return "END";
    }
    // Reached only by a value cast from outside the enum; the listed cases all return.
    return "?";
}

const char* AudioManager::BankName(SoundType type) {
    switch (type) {
        case SoundType::SYSTEM:
            return "SYSTEM";
        case SoundType::STAGE:
            return "STAGE";
        case SoundType::RESULT:
            return "RESULT";
    }
    return "?";
}

// Returns a pointer so that two cases stay apart: nullptr means the value is no track, while a
// pointer to an empty clip is a real choice, such as NO. NORMAL maps to the field BGM.
const engine::AudioClip* AudioManager::ClipOf(BGMType bgm) const {
    switch (bgm) {
        case BGMType::NO:
            return &BGM_no;
        case BGMType::ST0:
            return &BGM_st0;
        case BGMType::ST24:
            return &BGM_st24;
        case BGMType::NORMAL:
            return &BGM;
        case BGMType::RYGAME:
            return &BGM_RyGame;
        case BGMType::RYENDING:
            return &BGM_RyEnding;
        case BGMType::END:
            return &BGM_end;
    }
    return nullptr;
}

const std::vector<engine::AudioClip>* AudioManager::BankOf(SoundType type) const {
    switch (type) {
        case SoundType::SYSTEM:
            return &systemSE;
        case SoundType::STAGE:
            return &stageSE;
        case SoundType::RESULT:
            return &resultSE;
    }
    return nullptr;
}

void AudioManager::ChangeBGM(BGMType bgm) {
    // Recorded even when muted, so gMType is the last track asked for, while held_ is the one
    // whose clip is on the source. Ask for END while RYGAME is held and muted: gMType becomes END,
    // held_ stays RYGAME, and unmuting plays RYGAME.
    gMType = bgm;
    if (isPause_) return;
    engine::AudioSource* source = Source();
    // For an unknown value both the clip and held_ stay as they were, which keeps the trace in
    // step with what is played.
    if (const engine::AudioClip* clip = ClipOf(bgm)) {
        source->clip = *clip;
        held_ = bgm;
    }
    PlayHeld();
}

void AudioManager::PlayHeld() {
    engine::AudioSource* source = Source();
    source->Play();
    // "NO" holds no clip: the music stops, which is still a change of track worth tracing.
    if (held_) TraceLine("bgm", TrackName(*held_));
}

void AudioManager::SoundSE(SoundType soundType, int soundNo) {
    if (isPause_) return;
    const std::vector<engine::AudioClip>* bank = BankOf(soundType);
    // Valid numbers run from 0 to size minus 1: a bank of 12 takes 0 to 11. Casting the size to
    // int keeps the comparison signed.
    if (!bank || soundNo < 0 || soundNo >= static_cast<int>(bank->size())) return;
    const engine::AudioClip& clip = (*bank)[static_cast<std::size_t>(soundNo)];
    // An empty slot in a bank stays silent and leaves no trace line, so a traced sound always had
    // a clip.
    if (!clip) return;
    Source()->PlayOneShot(clip);
    TraceLine("sound", std::string(BankName(soundType)) + " " + std::to_string(soundNo));
}

void AudioManager::SoundPause(bool pause) {
    // Set before the source is touched. PlayHeld doesn't test the flag itself; its callers decide
    // whether playing is allowed.
    isPause_ = pause;
    if (pause) {
        Source()->Stop();
    } else {
        PlayHeld();
    }
}

float AudioManager::GetAudioVolume() {
    return Source()->volume;
}

void AudioManager::SetAudioVolume(float targetVolume) {
    // Leaves startVolume_ alone, so a level set after Start lasts until the active scene changes.
    // The value is passed on without clamping.
    Source()->volume = targetVolume;
}

}  // namespace hv
