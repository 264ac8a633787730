#pragma once

namespace veru::window {

// Called once SDL audio is up, so the game's sound plays through SDL_mixer instead of the
// silent backend that headless runs use.
void UseSdlAudio();

}  // namespace veru::window
