#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiGeometry.h"

namespace uitest {

// Notes "object.What" in a shared journal; Tap and TapWith are callable by name from bindings.
class Tapper : public engine::Component {
    ENGINE_COMPONENT(Tapper)
public:
    static std::vector<std::string>* journal;
    std::string label;  // defaults to the object's name

    void Tap() { Note("Tap"); }
    void TapWith(int n) { Note("Tap(" + std::to_string(n) + ")"); }
    void Note(const std::string& what) {
        if (journal) journal->push_back((label.empty() ? gameObject().name : label) + "." + what);
    }
};

// Takes every pointer and trigger event and notes it.
class Recorder : public Tapper,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler,
                 public engine::DropHandler,
                 public engine::TriggerHandler2D {
    ENGINE_COMPONENT(Recorder)
public:
    bool cancelDrag = false;

    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(engine::PointerEventData& d) override {
        Note("BeginDrag");
        if (cancelDrag) d.CancelDrag();
    }
    void OnDrag(engine::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(engine::PointerEventData& d) override {
        Note("Drop(" + (d.pointerDrag ? d.pointerDrag->name : std::string("none")) + ")");
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

inline engine::EngineOptions QuietOptions() {
    engine::EngineOptions options;
    options.echoLog = false;
    return options;
}

// A fresh engine with one stage scene holding a 720 x 1280 canvas, and helpers that make
// rectangles and feed the pointer through the real routing.
struct UiFixture : ::testing::Test {
    std::vector<std::string> lines;
    engine::Engine engine{QuietOptions()};
    engine::Scene* stage = engine.scenes().CreateEmpty("Stage", engine::LoadSceneMode::Single);
    engine::GameObject* canvas = nullptr;
    engine::PointerInput& input = engine.Global<engine::PointerInput>();

    void SetUp() override {
        Tapper::journal = &lines;
        canvas = MakeCanvas(*stage, "Canvas", 0);
    }
    void TearDown() override { Tapper::journal = nullptr; }

    static engine::GameObject* MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder,
                                          engine::Vector2 reference = {720, 1280}) {
        engine::GameObject* root = scene.CreateRoot(name);
        auto* c = root->AddComponent<engine::Canvas>();
        c->referenceResolution = reference;
        c->sortingOrder = sortingOrder;
        c->Apply();
        return root;
    }
    // An image of a size at a local position (canvas units, origin at the parent's pivot).
    static engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                    engine::Vector2 size) {
        engine::GameObject* g = engine::CreateGameObject(name, parent);
        g->transform.localPosition = {pos.x, pos.y, 0};
        g->transform.size = size;
        g->AddComponent<engine::Image>();
        return g;
    }
    static Recorder* Record(engine::GameObject* g) { return g->AddComponent<Recorder>(); }

    void Tap(engine::Vector2 p) {
        input.Press(p);
        input.Release(p);
        engine.RunFrame();
    }
    void Tap(const engine::GameObject& g) { Tap(engine::ScreenPointOf(g)); }
    // Press on one point, move there in steps over frames, release; the release may share the
    // last move's frame.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4, bool releaseWithLastMove = false) {
        input.Press(from);
        engine.RunFrame();
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / steps;
            input.Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            if (i < steps || !releaseWithLastMove) engine.RunFrame();
        }
        input.Release(to);
        engine.RunFrame();
    }
};

}  // namespace uitest
