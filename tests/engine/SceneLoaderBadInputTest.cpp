/*
 * Checks how the loaders treat malformed data and names that lead out of the asset folder. The
 * first test feeds LoadObjectsFromJson one bad value at a time and compares the logged text; the
 * second places real files beside a temporary asset folder and asks several loaders for them. Both
 * read the engine's trace to see what was reported.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "shell/data/BaseStaticData.h"
#include "tests/TempFolder.h"

using namespace engine;

// Values of the wrong type or out of range are reported with their JSON path and skipped; the
// rest of the object is still built.
TEST(SceneLoaderBadInputTest, WrongTypesAndOverflowsAreReportedNotThrown) {
    EngineOptions options;
    options.echoLog = false;
    Engine engine(options);
    struct Case {
        const char* object;
        const char* error;
    };
    // The numbers are valid JSON and fit a double, so parsing succeeds and the refusal has to come
    // from the loader. A bad element of pos is reported against the whole list, without its index.
    const std::vector<Case> cases = {
        {R"({"name": 5})", "bad.json: /objects/0/name: expected a string"},
        {R"({"rot": 1e300})", "bad.json: /objects/0/rot: number out of range"},
        {R"({"pos": [1e300, 0]})", "bad.json: /objects/0/pos: expected a list of 2 to 3 numbers"},
        {R"({"components": [{"type": "Text", "fontSize": 6e61}]})",
         "bad.json: /objects/0/components/0/fontSize: number out of range: 6e+61"},
        {R"({"components": [{"type": "Text", "fontSize": -3000000000}]})",
         "bad.json: /objects/0/components/0/fontSize: number out of range: -3000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        // Emptied for each case, so the last line read below belongs to this one.
        engine.trace().Clear();
        auto doc = nlohmann::json::parse(std::string(R"({"objects": [)") + c.object + "]}");
        LoadResult result = LoadObjectsFromJson(doc, "bad.json");
        EXPECT_EQ(result.errors, 1);
        // The object must survive its bad value. The two ASSERTs also guard the calls to back and
        // the loop that follow.
        ASSERT_EQ(result.roots.size(), 1u);
        ASSERT_FALSE(engine.trace().Lines().empty());
        EXPECT_EQ(engine.trace().Lines().back().details, std::string("error ") + c.error);
        // The caller owns the returned roots and has to hand them back for destruction.
        for (auto& root : result.roots) engine.DestroyTree(std::move(root));
    }
}

// Names read from data (a scene to load, a template, an animator controller, a table) follow the
// rule of sprite addresses, so a tampered asset cannot reach a file outside the asset folder.
TEST(SceneLoaderBadInputTest, NamesThatLeaveTheAssetFolderAreRefused) {
    TempFolder root;
    const std::string scene = R"({"objects": [{"name": "Outsider"}]})";
    // These files exist and are well formed, so an empty result below cannot be put down to a
    // missing or broken file.
    root.Write("outside/Evil.json", scene);
    root.Write("outside/Table.json", "[]");
    root.Write("outside/Ctrl.json", R"({"states": [{"name": "Idle", "length": 1}]})");
    root.Write("assets/Scenes/Tampered.json", R"({"objects": [{"name": "Thing",
        "components": [{"type": "Animator", "controller": "../../outside/Ctrl"}]}]})");
    EngineOptions options = TempFolder::Options(root / "data");
    options.assetDir = root / "assets";
    Engine engine(options);

    EXPECT_EQ(LoadTemplate("../outside/Evil"), nullptr);
    EXPECT_EQ(LoadTemplate("/" + root.Path() + "/outside/Evil"), nullptr);
    // From assets/Scenes, two levels up is the folder that holds outside. A refused scene still
    // comes back as a scene, only without roots.
    Scene* climbed = engine.scenes().LoadNow("../../outside/Evil");
    ASSERT_NE(climbed, nullptr);
    EXPECT_TRUE(climbed->roots().empty());
    EXPECT_EQ(AnimatorController::Load("../../outside/Ctrl"), nullptr);
    nlohmann::json rows;
    EXPECT_FALSE(LoadTableArray("../../outside/Table", rows));
    engine.scenes().LoadNow("Tampered");
    engine.RunFrame();

    int refused = 0;
    for (const auto& line : engine.trace().Lines())
        if (line.details.find("is not a relative path") != std::string::npos) ++refused;
    // Five of the six bad names are checked by their results above; this lower bound looks for the
    // logged reason.
    EXPECT_GE(refused, 4);
    EXPECT_EQ(FindObjectByName("Outsider"), nullptr);
}
