// What the window test's title scene reports through files in the data folder: that its button
// was clicked, and that the quit hook reached the scene.
#include <fstream>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

namespace demo {

using engine::Engine;

class WindowProbe : public engine::Component {
    ENGINE_COMPONENT(WindowProbe)
public:
    void Tap_Start() { Mark("clicked.txt", gameObject().name); }
    void OnApplicationQuit() override { Mark("quit-hook.txt", "quit"); }

private:
    static void Mark(const std::string& file, const std::string& text) {
        std::ofstream(Engine::Current().DataPath(file), std::ios::app) << text << "\n";
    }
};

void WindowProbe::Describe(engine::ClassBuilder<WindowProbe>& c) {
    c.Method("Tap_Start", &WindowProbe::Tap_Start);
}
ENGINE_REGISTER(WindowProbe, void, "WindowProbe")

}  // namespace demo
