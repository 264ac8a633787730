#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Real sound through SDL_mixer, for the window. The device opens with the first sound that has a
// file; when it cannot open, one warning is logged and everything stays silent.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Start(const VoiceStart& start) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;

    bool DeviceOpen() const { return open_; }

private:
    bool EnsureDevice();
    Mix_Chunk* Chunk(const std::string& file);
    // The channel still playing that voice, or -1 once the mixer gave the channel to another.
    int ChannelOf(VoiceId voice) const;
    enum class Device { Untried, Open, Failed };
    Device device_ = Device::Untried;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> badFiles_;
    std::map<VoiceId, int> channels_;
    std::vector<VoiceId> channelOwner_;
};

}  // namespace engine
