// What the window test's title scene reports through files in the data folder: clicks on its
// button, application pause and resume, the back key, and the quit hook.
#include <fstream>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/storage/PreferencesStore.h"
#include "shell/common/GameAutomation.h"

namespace demo {

using engine::Engine;

class WindowProbe : public engine::Component {
    ENGINE_COMPONENT(WindowProbe)
public:
    void Tap_Start() { Mark("clicked.txt", gameObject().name); }
    // Like the HUD, flushes the preferences when the app quits.
    void OnApplicationQuit() override {
        Mark("quit-hook.txt", "quit");
        auto& prefs = Engine::Current().Global<engine::PreferencesStore>();
        prefs.SetInt("WindowProbeQuit", 1);
        prefs.Save();
    }
    void OnApplicationPause(bool paused) override { Mark("pause.txt", paused ? "pause" : "resume"); }
    void Awake() override {
        GameAutomation().backKey = [] { Mark("back.txt", "back"); };
    }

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
