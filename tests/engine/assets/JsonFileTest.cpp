#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/JsonFile.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Templates.h"
#include "tests/TempFolder.h"

using namespace engine;

namespace {

// What the engine's JSON library makes of the same text: the cached document must match it.
nlohmann::json LibraryParse(const std::string& text) {
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace

TEST(JsonFileTest, ReadsAsTheJsonLibraryDoesIncludingWhatTheFastParserRefuses) {
    TempFolder folder;
    const std::string texts[] = {
        R"({"b": [1, -2, 3.5, 1e2, 18446744073709551615, -9223372036854775808], "a": {"x": null, "y": true}})",
        R"({"k": 1, "k": 2})",       // the last of a repeated key
        "\xEF\xBB\xBF{\"bom\": 1}",  // a byte-order mark
        R"({"huge": 1e999, "long": 123456789012345678901234567890})",
        R"(["\u00e9\u0000", "", -0, 0.1])",
    };
    for (const auto& text : texts) {
        folder.Write("f.json", text);
        JsonFile file = JsonFile::Read(folder / "f.json");
        nlohmann::json want = LibraryParse(text);
        ASSERT_TRUE(file.found);
        if (want.is_discarded()) {
            EXPECT_EQ(file.doc, nullptr) << text;
            continue;
        }
        ASSERT_NE(file.doc, nullptr) << text;
        EXPECT_EQ(*file.doc, want) << text;
        EXPECT_EQ(file.doc->dump(), want.dump()) << text;  // also the kinds of the numbers
    }
}

TEST(JsonFileTest, ParsesOnceAndAgainOnlyWhenTheTextChanged) {
    TempFolder folder;
    folder.Write("t.json", R"({"v": 1})");
    auto first = JsonFile::Read(folder / "t.json");
    auto second = JsonFile::Read(folder / "t.json");
    ASSERT_NE(first.doc, nullptr);
    EXPECT_EQ(first.doc, second.doc);  // the same parsed document

    // Rewritten at once with text of the same length: still seen.
    folder.Write("t.json", R"({"v": 2})");
    auto rewritten = JsonFile::Read(folder / "t.json");
    ASSERT_NE(rewritten.doc, nullptr);
    EXPECT_EQ((*rewritten.doc)["v"], 2);

    folder.Write("t.json", R"({"v": )");
    auto broken = JsonFile::Read(folder / "t.json");
    EXPECT_TRUE(broken.found);
    EXPECT_EQ(broken.doc, nullptr);
    EXPECT_EQ(broken.text, R"({"v": )");  // for the caller's report

    EXPECT_FALSE(JsonFile::Read(folder / "missing.json").found);
}

// A file left alone for a while is vouched for by its size and times, without being read; a later
// write must still be seen, even one that keeps the length.
TEST(JsonFileTest, AFileRewrittenLongAfterItWasWrittenIsReadAgain) {
    TempFolder folder;
    folder.Write("old.json", R"({"v": 1})");
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    auto first = JsonFile::Read(folder / "old.json");
    auto unchanged = JsonFile::Read(folder / "old.json");
    ASSERT_NE(first.doc, nullptr);
    EXPECT_EQ(first.doc, unchanged.doc);

    folder.Write("old.json", R"({"v": 2})");
    auto rewritten = JsonFile::Read(folder / "old.json");
    ASSERT_NE(rewritten.doc, nullptr);
    EXPECT_EQ((*rewritten.doc)["v"], 2);

    std::filesystem::remove(folder / "old.json");
    EXPECT_FALSE(JsonFile::Read(folder / "old.json").found);
}

TEST(JsonFileTest, EachEngineBuildsItsOwnTemplateAndLogsItsOwnErrors) {
    TempFolder folder;
    folder.Write("Prefabs/Odd.json", R"({"object": {"name": "Odd", "colour": 1}})");
    for (int run = 0; run < 2; ++run) {
        EngineOptions options = TempFolder::Options(folder.Path());
        options.assetDir = folder.Path();
        Engine engine(options);
        const GameObject* odd = LoadTemplate("Prefabs/Odd");
        ASSERT_NE(odd, nullptr);
        int errors = 0;
        for (auto& line : engine.trace().Lines())
            if (line.kind == "log" &&
                line.details.find("Prefabs/Odd.json: /object/colour") != std::string::npos)
                ++errors;
        EXPECT_EQ(errors, 1) << "run " << run;
    }
}

// The loader reads simdjson's document itself; a file must still mean what the JSON library made of
// it: the last of a repeated key, errors in key order, and what the fast parser refuses.
TEST(JsonFileTest, ScenesReadAsTheJsonLibraryReadsThem) {
    struct Case {
        std::string text;
        std::string rootName;
        float x;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "zeta": 1, "pos": [1, 2], "name": "B", "alpha": 2}]})",
         "B",
         1,
         {"error Scenes/Read.json: /objects/0/alpha: unknown key \"alpha\"",
          "error Scenes/Read.json: /objects/0/zeta: unknown key \"zeta\""}},
        {R"({"object": {"zeta": 1, "name": "Z", "zeta": 2, "pos": [5, 0], "pos": [6, 0]}})",
         "Z",
         6,
         {"error Scenes/Read.json: /object/zeta: unknown key \"zeta\""}},
        {R"({"object": {"name": "C", "components": [{"zeta": 1, "type": "Image", "alpha": 2, "zeta": 3,
                                                      "enabled": 0, "alpha": 4}]}})",
         "C",
         0,
         {"error Scenes/Read.json: /object/components/0/alpha: unknown field \"alpha\" of Image",
          "error Scenes/Read.json: /object/components/0/enabled: expected true or false",
          "error Scenes/Read.json: /object/components/0/zeta: unknown field \"zeta\" of Image"}},
        {"\xEF\xBB\xBF{\"object\": {\"name\": \"Bom\", \"pos\": [3, 4]}}", "Bom", 3, {}},
        {R"({"object": {"name": "Far", "pos": [123456789012345678901234567890, 0], "rot": 1e39}})",
         "Far",
         1.2345679e29f,
         {"error Scenes/Read.json: /object/rot: number out of range"}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Write("Scenes/Read.json", c.text);
        EngineOptions options = TempFolder::Options(folder.Path());
        options.assetDir = folder.Path();
        Engine engine(options);
        LoadResult result = LoadObjectsFromFile("Scenes/Read.json");
        ASSERT_EQ(result.roots.size(), 1u);
        EXPECT_EQ(result.roots[0]->name, c.rootName);
        EXPECT_FLOAT_EQ(result.roots[0]->transform.localPosition.x, c.x);
        std::vector<std::string> errors;
        for (auto& line : engine.trace().Lines())
            if (line.kind == "log") errors.push_back(line.details);
        EXPECT_EQ(errors, c.errors);
    }
}
