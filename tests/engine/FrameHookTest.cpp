#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

// A service made on first use installs its hook from inside another hook; the list of hooks grows
// (and moves) while the outer hook runs.
TEST(FrameHookTest, HookMayAddHooksWhileRunning) {
    EngineOptions options;
    options.echoLog = false;
    Engine e{options};
    int added = 0;
    int runs = 0;
    // Small captures: the hook lives inside the list's own storage, which the growth frees.
    e.AddFrameHook(FramePhase::Input, [&e, &added] {
        for (int i = 0; i < 64; ++i) e.AddFrameHook(FramePhase::Render, [] {});
        added += 64;
    });
    e.AddFrameHook(FramePhase::Render, [&runs] { ++runs; });
    e.RunFrame();
    e.RunFrame();
    EXPECT_EQ(added, 128);
    EXPECT_EQ(runs, 2);
}
