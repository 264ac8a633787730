// Small components for the scenario runner's own demo scenes.
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

namespace demo {

using engine::Engine;

// Writes "demo tick N" to the trace after 0.5 s, then every `period` seconds, `count` times.
class DemoTicker : public engine::Component {
    ENGINE_COMPONENT(DemoTicker)
public:
    float period = 1.0f;
    int count = 3;
    void Start() override { StartCoroutine(Tick()); }

private:
    engine::Routine Tick() {
        co_await engine::Wait(0.5);
        for (int i = 1; i <= count; ++i) {
            Engine::Current().trace().Add("demo", "tick " + std::to_string(i));
            co_await engine::Wait(period);
        }
    }
};

void DemoTicker::Describe(engine::ClassBuilder<DemoTicker>& c) {
    c.Field("period", &DemoTicker::period).Field("count", &DemoTicker::count);
}
ENGINE_REGISTER(DemoTicker, void, "DemoTicker")

// Tap handlers that say in the trace that they ran; one loads another scene.
class DemoHandlers : public engine::Component {
    ENGINE_COMPONENT(DemoHandlers)
public:
    void Tap_Demo() { Engine::Current().trace().Add("demo", "tapped " + gameObject().name); }
    void Tap_Load(std::string scene) { Engine::Current().scenes().LoadScene(scene); }
};

void DemoHandlers::Describe(engine::ClassBuilder<DemoHandlers>& c) {
    c.Method("Tap_Demo", &DemoHandlers::Tap_Demo).Method("Tap_Load", &DemoHandlers::Tap_Load);
}
ENGINE_REGISTER(DemoHandlers, void, "DemoHandlers")

}  // namespace demo
