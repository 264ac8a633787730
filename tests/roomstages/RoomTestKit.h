#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/StandInSdk.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiQueries.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/ItemPrefabController.h"
#include "roomstages/framework/NoTouchColliderManager.h"
#include "roomstages/framework/StageSceneController.h"
#include "shell/data/PlayerData.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

namespace roomtest {

// Lines of one kind in the trace, as "KIND DETAILS".
inline std::vector<std::string> TraceOf(engine::Engine& e, const std::string& kind) {
    return TraceDetails(e, kind);
}

inline bool Logged(engine::Engine& e, const std::string& details) {
    for (auto& line : TraceOf(e, "log"))
        if (line == details) return true;
    return false;
}

// A copy of the game's assets with the test animator controllers beside them.
inline std::string CopyGameAssets(const TempFolder& folder) {
    namespace fs = std::filesystem;
    fs::copy(fs::path(VERU_TEST_DATA) / ".." / ".." / "assets", folder.Path(), fs::copy_options::recursive);
    for (const char* name : {"TestDropTarget.json"})
        fs::copy_file(fs::path(VERU_TEST_DATA) / "Animations" / name,
                      fs::path(folder.Path()) / "Animations" / name, fs::copy_options::overwrite_existing);
    return folder.Path();
}

// Quiet engine options on a copy of the game's assets and a temporary data folder.
inline engine::EngineOptions RoomOptions(const TempFolder& assets, const TempFolder& data) {
    engine::EngineOptions options = TempFolder::Options(data.Path());
    options.assetDir = CopyGameAssets(assets);
    return options;
}

// A fresh engine on the game's own assets with a temporary data folder, a room-stage scene holding
// a room canvas, the input lock over it, and pointer helpers that go through the real routing.
struct RoomFixture : ::testing::Test {
    TempFolder assets;
    TempFolder data;
    engine::Engine engine{RoomOptions(assets, data)};
    engine::Scene* stage = engine.scenes().CreateEmpty("StageRy", engine::LoadSceneMode::Single);
    engine::PointerInput& input = engine.Global<engine::PointerInput>();
    engine::GameObject* canvas = nullptr;
    engine::GameObject* bar = nullptr;
    engine::Image* lockImage = nullptr;

    void SetUp() override {
        engine.SetTargetFrameRate(45);
        canvas = stage->CreateRoot("Canvas");
        auto* c = canvas->AddComponent<engine::Canvas>();
        c->referenceResolution = {1080, 1920};
        c->Apply();
        bar = Rect("ItemList", canvas, {0, -800}, {1080, 200});
        // The lock lies over everything, as it does in the stage scene.
        engine::GameObject* lock = Rect("NoTouchCollider", canvas, {0, 0}, {1080, 1920});
        lock->AddComponent<engine::Canvas>()->sortingOrder = 100;
        lockImage = lock->GetComponent<engine::Image>();
        lockImage->SetEnabled(false);
        lock->AddComponent<NoTouchColliderManager>();
    }

    bool Locked() const { return lockImage->enabled(); }

    static engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                    engine::Vector2 size) {
        engine::GameObject* g = engine::CreateGameObject(name, parent);
        g->transform.localPosition = {pos.x, pos.y, 0};
        g->transform.size = size;
        g->AddComponent<engine::Image>();
        return g;
    }

    // An inventory icon as the scene controller makes one, in the bar unless told otherwise.
    ItemPrefabController* Icon(int itemId, engine::Vector2 pos, engine::GameObject* parent = nullptr) {
        engine::GameObject* g = Rect("item", parent ? parent : bar, pos, {150, 150});
        auto* icon = g->AddComponent<ItemPrefabController>();
        icon->itemImage = g->GetComponent<engine::Image>();
        icon->itemId = itemId;
        icon->Initialize();
        return icon;
    }

    // Press on one object, move onto the other in steps across frames, release there.
    void Drag(const engine::GameObject& from, const engine::GameObject& to) {
        engine::Vector2 a = engine::ScreenPointOf(from), b = engine::ScreenPointOf(to);
        input.Press(a);
        engine.RunFrame();
        for (int i = 1; i <= 6; ++i) {
            float t = static_cast<float>(i) / 6;
            input.Move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            engine.RunFrame();
        }
        input.Release(b);
        engine.RunFrame();
    }

    void Tap(const engine::GameObject& g) {
        engine::Vector2 p = engine::ScreenPointOf(g);
        input.Press(p);
        input.Release(p);
        engine.RunFrame();
    }

    void RunUntil(double time) {
        while (engine.Time() < time) engine.RunFrame();
    }
};

// The real room-stage scene on the game's assets, opened without the shell's title.
struct StageScene {
    TempFolder assets;
    TempFolder data;
    engine::Engine engine{RoomOptions(assets, data)};
    StageSceneController* controller = nullptr;

    explicit StageScene(int sceneId) {
        engine.SetTargetFrameRate(45);
        engine.Global<engine::StandInSdk>();
        PlayerData::Instance().Init();
        PlayerData::Instance().LevelWillIndex = sceneId;
        engine.scenes().LoadNow("StageRy");
        engine.RunFrame();
        controller = engine::FindObjectOfType<StageSceneController>();
    }
    engine::GameObject* Find(const std::string& path) const { return engine::FindObjectByPath(path, true); }
    bool Active(const std::string& path) const {
        auto* g = Find(path);
        return g && g->activeInHierarchy();
    }
    std::vector<std::string> Lines(const std::string& kind) { return TraceOf(engine, kind); }
    int Count(const std::string& kind, const std::string& details) {
        auto lines = Lines(kind);
        return static_cast<int>(std::count(lines.begin(), lines.end(), details));
    }
    void RunFor(double seconds) {
        double end = engine.Time() + seconds;
        while (engine.Time() < end) engine.RunFrame();
    }
    // A template of the test's own under the holder, as a scene-placed template would be.
    template <class T>
    T* PlaceTemplate() {
        engine::GameObject* g = engine::CreateGameObject("Probe", controller->stageGameObject.Get());
        T* script = g->AddComponent<T>();
        controller->stagePrefabStageGameObject = g;
        return script;
    }
    void Take(int itemId) {
        controller->ItemGetDialog(itemId);
        controller->OnClickDialogOkButton();
    }
    // Takes an item and drops its new icon straight on a target, as the pointer routing would.
    engine::Ref<engine::GameObject> TakeAndDrop(int itemId, DropController& target) {
        Take(itemId);
        engine::Ref<engine::GameObject> icon = controller->UserItems.back();
        engine::PointerEventData drop;
        drop.pointerDrag = icon;
        target.OnDrop(drop);
        engine.RunFrame();
        return icon;
    }
};

}  // namespace roomtest
