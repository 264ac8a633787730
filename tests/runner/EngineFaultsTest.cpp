/*
 * Checks that veru::EngineFault recognises error lines written by the engine and passes over those
 * of the game. Faults are provoked for real in a small engine and scene, ErrorsOf collects the
 * resulting error lines from the trace, and the answer is compared with the expected kind of
 * fault.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/runner/EngineFaults.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/reflect/PersistentCall.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"

namespace {

class FaultyRoutine : public engine::Component {
    ENGINE_COMPONENT(FaultyRoutine)
public:
    engine::Routine Throw() {
        // The wait puts the throw into a later frame, so a caller has to run one before the error
        // is logged.
        co_await engine::NextFrame();
        throw std::runtime_error("broken sequence");
    }
};
void FaultyRoutine::Describe(engine::ClassBuilder<FaultyRoutine>&) {}
ENGINE_REGISTER(FaultyRoutine, void, "EngineFaultsTestRoutine")

struct EngineFaultsTest : ::testing::Test {
    engine::Engine engine{engine::EngineOptions{.echoLog = false}};
    // Members are initialised in the order they are declared, so engine has to stay above scene.
    engine::Scene* scene = engine.scenes().CreateEmpty("T", engine::LoadSceneMode::Single);

    // The error lines that `provoke` makes the engine log.
    std::vector<engine::TraceLine> ErrorsOf(const std::function<void()>& provoke) {
        // Without this, lines left by the setup or by an earlier case would be counted as well.
        engine.trace().Clear();
        provoke();
        std::vector<engine::TraceLine> errors;
        // An error is a line of kind "log" whose details start with "error "; rfind with position
        // 0 tests just the start of the text.
        for (const auto& l : engine.trace().Lines())
            if (l.kind == "log" && l.details.rfind("error ", 0) == 0) errors.push_back(l);
        return errors;
    }
    void Load(const char* object) {
        auto doc = nlohmann::json::parse(std::string(R"({"objects": [)") + object + "]}");
        auto result = engine::LoadObjectsFromJson(doc, "Scenes/Fault.json");
        // The loaded roots are destroyed here, so one faulty object does not stay behind for the
        // next case.
        for (auto& root : result.roots) engine.DestroyTree(std::move(root));
    }
};

}  // namespace

// Each fault is provoked through the engine itself, so the list follows the texts the engine
// really writes.
TEST_F(EngineFaultsTest, TheEnginesOwnErrorsAreFaults) {
    struct Case {
        const char* name;
        // Kept as a function, so that the fault happens inside ErrorsOf, after the trace was
        // cleared, and not while the table is built.
        std::function<void()> provoke;
        const char* kind;
    };
    auto* holder = scene->CreateRoot("holder");
    auto* image = holder->AddComponent<engine::Image>();
    const std::vector<Case> cases = {
        {"unknown type", [&] { Load(R"({"components": [{"type": "NoSuchType"}]})"); },
         "an unknown component type"},
        {"unknown field", [&] { Load(R"({"components": [{"type": "Image", "noSuchField": 1}]})"); },
         "an unknown field"},
        {"reference to no object",
         [&] {
             Load(
                 R"({"components": [{"type": "Button", "onClick": [{"method": "M", "target": "Nowhere"}]}]})");
         },
         "a reference to no object"},
        {"binding to a missing method",
         [&] {
             Load(R"({"components": [{"type": "Image"}, {"type": "Button", "onClick": [{"method": "M"}]}]})");
         },
         "a call by name reaches no component with that method"},
        {"method by name", [&] { engine::InvokeMethod(*image, "NoSuchMethod", {}); },
         "a method called by name does not exist"},
        {"message to no method",
         [&] {
             engine::PersistentCall{holder, "NoSuchMethod", {}}.Invoke();
         },
         "a binding names a method no component has"},
        {"lost target",
         [&] {
             engine::PersistentCall call{scene->CreateRoot("gone"), "M", {}};
             engine::Destroy(call.target.Get());
             // Carries out the destruction at once, so the call is invoked with a target that no
             // longer exists.
             engine.ProcessDestroys();
             call.Invoke();
         },
         "a binding whose target has gone"},
        {"routine exception",
         [&] {
             auto* c = holder->AddComponent<FaultyRoutine>();
             c->StartCoroutine(c->Throw());
             engine.RunFrame();
         },
         "a routine ended on an exception"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto errors = ErrorsOf(c.provoke);
        // A case that logs nothing would skip the loop below and pass without having checked
        // anything.
        ASSERT_FALSE(errors.empty());
        for (const auto& e : errors) {
            auto fault = veru::EngineFault(e);
            ASSERT_TRUE(fault.has_value()) << e.details;
            EXPECT_EQ(*fault, c.kind) << e.details;
        }
    }
}

TEST_F(EngineFaultsTest, TheGamesOwnLinesAndOtherKindsAreNot) {
    auto errors = ErrorsOf([] {
        engine::Log::Error("余额不足：还差 3 个金币");
        engine::Log::Error("Stage 12 has no hint");
        engine::Log::Error("Scene \"Stage99\" not found (Scenes/Stage99.json)");
    });
    // Three lines must have come through, or the loop would prove nothing.
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& e : errors) EXPECT_FALSE(veru::EngineFault(e).has_value()) << e.details;
    // The same text as a warning, or in another kind of line, is no error.
    EXPECT_FALSE(veru::EngineFault({0, "log", "warning A routine ended on an exception"}));
    EXPECT_FALSE(veru::EngineFault({0, "toast", "error A routine ended on an exception"}));
}
