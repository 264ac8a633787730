// A tiny puzzle for the explorer's own test: ring the bell before taking the key (an out), take the
// key and open the door (the clear), or drop the key down the well, after which no ending can be
// reached any more. The lamp only switches on and off.
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiQueries.h"
#include "shell/common/GameAutomation.h"

namespace demo {

using engine::Engine;

// The one item slot: shown while the key is held, dragged back home when let go.
class DemoItemIcon : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
    ENGINE_COMPONENT(DemoItemIcon)
public:
    int itemId = 1;

    void Awake() override {
        home_ = gameObject().transform.localPosition;
        auto& automation = GameAutomation();
        automation.itemSlot = [](int id) -> engine::GameObject* {
            auto* icon = engine::FindObjectOfType<DemoItemIcon>();
            return icon && icon->itemId == id ? &icon->gameObject() : nullptr;
        };
        automation.hasItem = [](int id) { return engine::FindObjectOfType<DemoItemIcon>() && id == 1; };
    }
    void OnBeginDrag(engine::PointerEventData&) override { SetHits(false); }
    void OnDrag(engine::PointerEventData& data) override {
        gameObject().transform.localPosition = {data.position.x - 360, data.position.y - 640, 0};
    }
    void OnEndDrag(engine::PointerEventData&) override {
        gameObject().transform.localPosition = home_;
        SetHits(true);
    }

private:
    void SetHits(bool on) {
        if (auto* g = gameObject().GetComponent<engine::Graphic>()) g->raycastTarget = on;
    }
    engine::Vector3 home_;
};

void DemoItemIcon::Describe(engine::ClassBuilder<DemoItemIcon>& c) {
    c.Field("itemId", &DemoItemIcon::itemId);
}
ENGINE_REGISTER(DemoItemIcon, void, "DemoItemIcon")

class DemoPuzzle;

// A place the key can be dropped on; it tells the puzzle which.
class DemoDropArea : public engine::Component, public engine::DropHandler {
    ENGINE_COMPONENT(DemoDropArea)
public:
    void OnDrop(engine::PointerEventData& data) override;
};

class DemoPuzzle : public engine::Component {
    ENGINE_COMPONENT(DemoPuzzle)
public:
    engine::Ref<engine::GameObject> key, icon, lamp, bell;

    void Tap_Key() {
        if (key) key->SetActive(false);
        if (bell) bell->SetActive(false);
        if (icon) icon->SetActive(true);
        Engine::Current().trace().Add("item", "get 1");
    }
    void Tap_Lamp() {
        if (lamp) lamp->SetActive(!lamp->activeSelf());
    }
    void Tap_Bell() { Engine::Current().trace().Add("out", "900 1"); }
    void Drop(const std::string& place) {
        if (place == "Door") {
            Engine::Current().trace().Add("clear", "900");
        } else if (place == "Well") {
            if (icon) icon->SetActive(false);
            Engine::Current().trace().Add("item", "use 1");
        }
    }
};

void DemoPuzzle::Describe(engine::ClassBuilder<DemoPuzzle>& c) {
    c.Field("key", &DemoPuzzle::key).Field("icon", &DemoPuzzle::icon).Field("lamp", &DemoPuzzle::lamp);
    c.Field("bell", &DemoPuzzle::bell);
    c.Method("Tap_Key", &DemoPuzzle::Tap_Key).Method("Tap_Lamp", &DemoPuzzle::Tap_Lamp);
    c.Method("Tap_Bell", &DemoPuzzle::Tap_Bell);
}
ENGINE_REGISTER(DemoPuzzle, void, "DemoPuzzle")

void DemoDropArea::OnDrop(engine::PointerEventData& data) {
    if (!data.pointerDrag || !data.pointerDrag->GetComponent<DemoItemIcon>()) return;
    if (auto* puzzle = engine::FindObjectOfType<DemoPuzzle>()) puzzle->Drop(gameObject().name);
}

void DemoDropArea::Describe(engine::ClassBuilder<DemoDropArea>&) {}
ENGINE_REGISTER(DemoDropArea, void, "DemoDropArea")

}  // namespace demo
