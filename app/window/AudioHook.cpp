/*
 * Hands ownership of a newly made SDL backend to the current audio system.
 */
#include "app/window/AudioHook.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"

namespace veru::window {

void UseSdlAudio() {
    engine::AudioSystem::Current().SetBackend(std::make_unique<engine::SdlAudioBackend>());
}

}  // namespace veru::window
