#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"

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
        engine.trace().Clear();
        auto doc = nlohmann::json::parse(std::string(R"({"objects": [)") + c.object + "]}");
        LoadResult result = LoadObjectsFromJson(doc, "bad.json");
        EXPECT_EQ(result.errors, 1);
        ASSERT_EQ(result.roots.size(), 1u);
        ASSERT_FALSE(engine.trace().Lines().empty());
        EXPECT_EQ(engine.trace().Lines().back().details, std::string("error ") + c.error);
        for (auto& root : result.roots) engine.DestroyTree(std::move(root));
    }
}
