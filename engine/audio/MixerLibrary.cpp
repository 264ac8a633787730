/*
 * Opens SDL_mixer with dlopen and fills one static table with its function pointers, which Mixer()
 * hands out. The first call does the work.
 */
#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/DynamicSymbol.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

const MixerCalls* Open() {
    static MixerCalls m;
    // RTLD_NOW resolves the library's own symbols here, so one that cannot be resolved fails the
    // open instead of a later call.
    void* lib = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        Log::Error(std::string("Cannot open ") + LibraryName + " (" + dlerror() + "); playing silently");
        return nullptr;
    }
    // The chain stops at the first symbol not found, so the dlerror() text logged below is about
    // that one.
    bool ok = FindSymbol(lib, "Mix_Init", m.Init) && FindSymbol(lib, "Mix_Quit", m.Quit) &&
              FindSymbol(lib, "Mix_OpenAudio", m.OpenAudio) && FindSymbol(lib, "Mix_CloseAudio", m.CloseAudio) &&
              FindSymbol(lib, "Mix_AllocateChannels", m.AllocateChannels) && FindSymbol(lib, "Mix_LoadWAV", m.LoadWAV) &&
              FindSymbol(lib, "Mix_FreeChunk", m.FreeChunk) && FindSymbol(lib, "Mix_PlayChannel", m.PlayChannel) &&
              FindSymbol(lib, "Mix_HaltChannel", m.HaltChannel) && FindSymbol(lib, "Mix_Pause", m.Pause) &&
              FindSymbol(lib, "Mix_Resume", m.Resume) && FindSymbol(lib, "Mix_Volume", m.Volume);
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
    // A failure is kept as well: after a nullptr the open is not tried again in this process.
    static const MixerCalls* calls = Open();
    return calls;
}

}  // namespace engine
