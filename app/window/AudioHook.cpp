#include "app/window/AudioHook.h"

namespace veru::window {

void UseSdlAudio() {
    // TODO: select the SDL_mixer backend of engine/audio here once it exists.
}

}  // namespace veru::window
