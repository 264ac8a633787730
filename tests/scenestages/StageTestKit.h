#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/StandInSdk.h"
#include "engine/ui/UiQueries.h"
#include "scenestages/base/BaseStageManager.h"
#include "shell/data/PlayerData.h"
#include "shell/hud/UIManager.h"
#include "shell/services/AdManager.h"
#include "tests/TempFolder.h"

// The game's own data, HUD and scenes on a fresh profile, for the scene-stage tests.
struct StageKit {
    TempFolder dir;
    engine::Engine engine{TempFolder::Options(dir.Path())};
    engine::StandInSdk& sdk = engine.Global<engine::StandInSdk>();

    // Start-up as the title does it, adverts loaded, then a clean trace.
    StageKit() {
        engine.SetTargetFrameRate(45);
        PlayerData::Instance().Init();
        AdManager::Instance()->Init();
        engine.RunFor(1.1);
        engine.trace().Clear();
    }

    // Loads a stage scene and runs its first frames: its script has started.
    template <class T>
    T* Load(const std::string& sceneName) {
        engine.scenes().LoadScene(sceneName);
        engine.RunFrame();
        engine.RunFrame();
        return engine::FindObjectOfType<T>();
    }
    UIManager& Hud() { return *UIManager::Instance(); }

    // Trace lines as "KIND DETAILS".
    std::vector<std::string> Lines(const std::string& kind = "") {
        std::vector<std::string> out;
        for (auto& l : engine.trace().Lines())
            if (kind.empty() || l.kind == kind) out.push_back(l.kind + " " + l.details);
        return out;
    }
    int Count(const std::string& line) {
        int n = 0;
        for (auto& l : Lines()) n += l == line;
        return n;
    }
    bool Traced(const std::string& line) { return Count(line) > 0; }
};

// A drop that a stage's table does not list.
struct RefusedDrop {
    const char* scene;
    int item;
    const char* tag;
};

// Each drop, on a fresh load of its scene, is answered no and starts nothing: no sound, no blocker.
inline void ExpectDropsRefused(std::initializer_list<RefusedDrop> drops) {
    for (const RefusedDrop& c : drops) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.item) + " " + c.tag);
        StageKit k;
        auto* stage = k.Load<StageManager::BaseStageManager>(c.scene);
        ASSERT_TRUE(stage);
        k.engine.trace().Clear();
        EXPECT_FALSE(stage->Swipe(c.item, c.tag));
        k.engine.RunFor(0.5);
        EXPECT_TRUE(k.Lines("sound").empty());
        EXPECT_FALSE(k.Hud().panel_block->activeSelf());
    }
}
