#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

template <typename Call>
bool Find(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

const MixerCalls* Open() {
    static MixerCalls m;
    void* lib = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        Log::Error(std::string("Cannot open ") + LibraryName + " (" + dlerror() + "); playing silently");
        return nullptr;
    }
    bool ok = Find(lib, "Mix_Init", m.Init) && Find(lib, "Mix_Quit", m.Quit) &&
              Find(lib, "Mix_OpenAudio", m.OpenAudio) && Find(lib, "Mix_CloseAudio", m.CloseAudio) &&
              Find(lib, "Mix_AllocateChannels", m.AllocateChannels) && Find(lib, "Mix_LoadWAV", m.LoadWAV) &&
              Find(lib, "Mix_FreeChunk", m.FreeChunk) && Find(lib, "Mix_PlayChannel", m.PlayChannel) &&
              Find(lib, "Mix_HaltChannel", m.HaltChannel) && Find(lib, "Mix_Pause", m.Pause) &&
              Find(lib, "Mix_Resume", m.Resume) && Find(lib, "Mix_Volume", m.Volume);
    if (!ok) {
        Log::Error(std::string("Cannot use ") + LibraryName + " (" + dlerror() + "); playing silently");
        dlclose(lib);
        return nullptr;
    }
    // Never closed: the audio thread SDL runs calls back into it until the process ends.
    return &m;
}

}  // namespace

const MixerCalls* Mixer() {
    static const MixerCalls* calls = Open();
    return calls;
}

}  // namespace engine
