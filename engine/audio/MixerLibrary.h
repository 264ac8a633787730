#pragma once

#include <SDL_mixer.h>

namespace engine {

// SDL_mixer's calls the sound backend makes. The library, with the synthesiser, codec and sound
// server libraries it pulls in, is opened when the first sound plays rather than at start, which
// it would slow by a third; headless runs never open it.
struct MixerCalls {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV) LoadWAV;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_Volume) Volume;
};

// The calls; nullptr when SDL_mixer cannot be opened, which is logged once.
const MixerCalls* Mixer();

}  // namespace engine
