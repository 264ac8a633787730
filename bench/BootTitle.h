#pragma once

#include "engine/Engine.h"
#include "shell/common/GameAutomation.h"

namespace bench {

// Boots the game as the program does (its title when the game is linked, else the data's "Title"
// scene) and runs the first frame.
inline void BootTitle(engine::Engine& engine) {
    auto& automation = GameAutomation();
    if (automation.boot) {
        automation.boot();
    } else {
        engine.scenes().LoadNow("Title");
    }
    engine.RunFrame();
}

}  // namespace bench
