/*
 * Plays voices on a fixed set of mixer channels. Start opens the device if needed, takes the
 * clip's chunk from a cache and lets the mixer pick a channel; later calls find that channel
 * through ChannelOf. Two tables are kept in step for this: channels_ from voice to channel, and
 * channelOwner_ from channel to its latest voice.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int ChannelCount = 32;

// Maps 0..1 to the mixer's integer scale, whose maximum is 128: 0.5 gives 64, and 1.7 is clamped
// to 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
    if (!open_) return;
    // Channels are halted before the chunks are freed, as a playing channel still reads its chunk.
    Mixer()->HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mixer()->FreeChunk(chunk);
    Mixer()->CloseAudio();
    Mixer()->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::EnsureDevice() {
    if (device_ != Device::Untried) return open_;
    // Set before the attempt, so each early return below leaves the device marked as failed and it
    // is not tried again.
    device_ = Device::Failed;
    if (!Mixer()) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device, playing silently: ") + SDL_GetError());
        return false;
    }
    Mixer()->Init(MIX_INIT_OGG);
    if (Mixer()->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Mix_GetError is SDL's own SDL_GetError under another name, so it needs no entry in the
        // call table.
        Log::Warning(std::string("No audio device, playing silently: ") + Mix_GetError());
        Mixer()->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mixer()->AllocateChannels(ChannelCount);
    // 0 means no owner; AudioSystem::NewVoice counts from 1.
    channelOwner_.assign(ChannelCount, 0);
    device_ = Device::Open;
    open_ = true;
    return true;
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    if (badFiles_.count(file)) return nullptr;
    Mix_Chunk* chunk = Mixer()->LoadWAV(file.c_str());
    if (!chunk) {
        Log::Warning("Cannot play \"" + file + "\": " + Mix_GetError());
        // Remembered so that a bad file is loaded and warned about once, not at each play.
        badFiles_.insert(file);
        return nullptr;
    }
    chunks_[file] = chunk;
    return chunk;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return -1;
    int channel = it->second;
    return channelOwner_[channel] == voice ? channel : -1;
}

void SdlAudioBackend::Start(const VoiceStart& start) {
    if (start.clip.file.empty() || !EnsureDevice()) return;
    Mix_Chunk* chunk = Chunk(start.clip.file);
    if (!chunk) return;
    int channel = Mixer()->PlayChannel(-1, chunk, start.loop ? -1 : 0);
    if (channel < 0 || channel >= ChannelCount) return;  // every channel busy: this one is dropped
    // Volume belongs to the channel, so without this the sound would play at the level its
    // predecessor left.
    Mixer()->Volume(channel, MixVolume(start.volume));
    channelOwner_[channel] = start.voice;
    channels_[start.voice] = channel;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mixer()->Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) {
        Mixer()->Pause(channel);
    } else {
        Mixer()->Resume(channel);
    }
}

void SdlAudioBackend::Stop(VoiceId voice) {
    // Looked up before the erase, which removes the entry ChannelOf needs. If another voice has
    // the channel by now, only the entry goes and that sound plays on.
    int channel = ChannelOf(voice);
    channels_.erase(voice);
    if (channel < 0) return;
    Mixer()->HaltChannel(channel);
    channelOwner_[channel] = 0;
}

}  // namespace engine
