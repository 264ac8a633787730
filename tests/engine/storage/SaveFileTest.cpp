/*
 * Checks a keyed save file in which each changing Save reaches save.json before the call returns.
 * Reopen replaces the engine on the same folder to play the next run, so later loads show what was
 * on disk. Values go in as C++ types or JSON records, pass through the file's text and come back
 * through a typed Load, which gives nothing and logs an error when the type does not match. The
 * .bak copy is one write older than the file, and the tests use it both to check recovery and to
 * detect whether a write took place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFile.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

using engine::Engine;
using engine::OrderedJson;
using engine::SaveFile;

namespace {

struct SaveFileTest : ::testing::Test {
    TempFolder dir;
    // Optional so that the run can be ended before a test changes the files under it.
    std::optional<Engine> engine;

    void SetUp() override { Reopen(); }
    void Reopen(const std::string& dataDir = {}) {
        engine.reset();
        engine.emplace(TempFolder::Options(dataDir.empty() ? dir.Path() : dataDir));
    }
    SaveFile& Save() { return engine->Global<SaveFile>(); }
    std::string MainFile() const { return dir / "save.json"; }

    std::vector<std::string> Details(const std::string& kind) { return TraceDetails(*engine, kind); }
    // Cuts off the leading "error ", six characters, so that tests compare the message alone.
    std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (const auto& d : Details("log"))
            if (d.rfind("error ", 0) == 0) out.push_back(d.substr(6));
        return out;
    }
};

// A record as the game builds it: members in declaration order, which is not alphabetical.
OrderedJson HintRecord() {
    // A plain nlohmann::json sorts its members and would put stageId before stageOpenIndex. With
    // insertion order kept, comparing dumps reveals any step that reorders them.
    OrderedJson status = OrderedJson::object();
    status["stageOpenIndex"] = 1;
    status["stageId"] = 3;
    OrderedJson record = OrderedJson::object();
    record["hintOpenStatusList"] = OrderedJson::array({status});
    record["comment"] = "last";
    return record;
}

}  // namespace

TEST_F(SaveFileTest, EveryTypeRoundTripsThroughTheDisk) {
    EXPECT_FALSE(Save().FileExists());
    EXPECT_TRUE(Save().Save("CheckOpening", true));
    Save().Save("StageId", -12);
    // The float must be traced as 0.1; widened to double it would print as 0.10000000149011612.
    // The whole number below keeps its ".0", so the text still shows a float.
    Save().Save("Volume", 0.1f);
    Save().Save("Whole", 3.0f);
    // A string literal converts to bool by a built-in conversion, which C++ prefers over making a
    // std::string. The trace and the later load show that it is stored as text.
    Save().Save("Localize", "Chinese");
    Save().Save("Quote", std::string("a \"b\"，c"));
    Save().Save("HintOpen", HintRecord());
    Save().Save("Plain", nlohmann::json::array({1, "x", nullptr}));
    EXPECT_EQ(Details("save"),
              (std::vector<std::string>{
                  "CheckOpening true", "StageId -12", "Volume 0.1", "Whole 3.0", "Localize \"Chinese\"",
                  "Quote \"a \\\"b\\\"，c\"",
                  R"(HintOpen {"hintOpenStatusList":[{"stageOpenIndex":1,"stageId":3}],"comment":"last"})",
                  R"(Plain [1,"x",null])"}));

    Reopen();  // written at once: nothing else needed
    auto& s = Save();
    EXPECT_TRUE(s.FileExists());
    EXPECT_EQ(s.Load<bool>("CheckOpening"), true);
    EXPECT_EQ(s.Load<int>("StageId"), -12);
    EXPECT_EQ(s.Load<float>("Volume"), 0.1f);
    EXPECT_EQ(s.Load<float>("Whole"), 3.0f);
    EXPECT_EQ(s.Load<float>("StageId"), -12.0f);  // an int reads as a float too
    EXPECT_EQ(s.Load<std::string>("Localize"), "Chinese");
    EXPECT_EQ(s.Load<std::string>("Quote"), "a \"b\"，c");
    // Stops the test on an empty result, since the next line dereferences it.
    ASSERT_TRUE(s.Load<OrderedJson>("HintOpen"));
    EXPECT_EQ(s.Load<OrderedJson>("HintOpen")->dump(), HintRecord().dump());
    EXPECT_EQ(s.Load<nlohmann::json>("Plain"), nlohmann::json::array({1, "x", nullptr}));
    EXPECT_FALSE(s.Load<int>("Never"));
    EXPECT_TRUE(Errors().empty());
    // Keys stay where they were first saved.
    std::string text = TempFolder::ReadFile(MainFile());
    EXPECT_LT(text.find("\"CheckOpening\""), text.find("\"StageId\""));
    EXPECT_LT(text.find("\"stageOpenIndex\""), text.find("\"stageId\""));
}

TEST_F(SaveFileTest, ReplacingAnElementKeepsMemberOrder) {
    Save().Save("HintOpen", HintRecord());
    // auto makes a copy, so the edits below do not touch the store until the record is saved
    // again.
    auto record = *Save().Load<OrderedJson>("HintOpen");
    record["hintOpenStatusList"][0]["stageOpenIndex"] = 2;
    record["hintOpenStatusList"].push_back(HintRecord()["hintOpenStatusList"][0]);
    Save().Save("HintOpen", record);
    Reopen();
    EXPECT_EQ(Save().Load<OrderedJson>("HintOpen")->dump(),
              R"({"hintOpenStatusList":[{"stageOpenIndex":2,"stageId":3},{"stageOpenIndex":1,"stageId":3}],)"
              R"("comment":"last"})");
}

TEST_F(SaveFileTest, ValueOfAnotherTypeReadsAsMissingWithAnError) {
    Save().Seed("Flag", true);
    Save().Seed("Number", 5);
    Save().Seed("Ratio", 0.5);
    Save().Seed("Text", "5");
    Save().Seed("Record", OrderedJson::object());
    // This is an integer, but above the int limit of 2147483647. Its error therefore names the
    // value instead of a type.
    Save().Seed("Huge", 5000000000LL);
    struct Case {
        const char* key;
        const char* asked;
        // The type asked for is a template argument and cannot be kept as data, so each row wraps
        // its own Load call.
        std::function<bool()> load;  // true when the load gave a value
        const char* found;
    };
    auto& s = Save();
    const std::vector<Case> cases = {
        {"Flag", "int", [&] { return s.Load<int>("Flag").has_value(); }, "bool"},
        {"Number", "bool", [&] { return s.Load<bool>("Number").has_value(); }, "int"},
        {"Number", "string", [&] { return s.Load<std::string>("Number").has_value(); }, "int"},
        {"Ratio", "int", [&] { return s.Load<int>("Ratio").has_value(); }, "float"},
        {"Text", "int", [&] { return s.Load<int>("Text").has_value(); }, "string"},
        {"Text", "float", [&] { return s.Load<float>("Text").has_value(); }, "string"},
        {"Record", "string", [&] { return s.Load<std::string>("Record").has_value(); }, "object"},
        {"Huge", "int", [&] { return s.Load<int>("Huge").has_value(); },
         "an integer out of range (5000000000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " as " + c.asked);
        // Drops the lines of earlier rows, so the comparison below also fails if one load logs two
        // errors.
        engine->trace().Clear();
        EXPECT_FALSE(c.load());
        // The first row gives: save.json: key "Flag": expected int, found bool; treated as
        // missing.
        EXPECT_EQ(Errors(),
                  (std::vector<std::string>{std::string("save.json: key \"") + c.key + "\": expected " +
                                            c.asked + ", found " + c.found + "; treated as missing"}));
    }
    // A mismatch does not touch the stored value.
    EXPECT_EQ(s.Load<bool>("Flag"), true);
    EXPECT_TRUE(Details("save").empty());  // seeding is silent
}

TEST_F(SaveFileTest, DeleteRemovesTheKeyOrTheWholeFileAtOnce) {
    Save().Save("StageId", 2);
    Save().Save("Stage01From", "Method");
    Save().Delete("StageId");
    // Deleting a key that was never saved is allowed and leaves the other keys alone.
    Save().Delete("NotThere");
    Reopen();
    EXPECT_FALSE(Save().Exists("StageId"));
    EXPECT_TRUE(Save().Exists("Stage01From"));

    EXPECT_TRUE(Save().DeleteFile());
    EXPECT_FALSE(Save().FileExists());
    EXPECT_FALSE(Save().Exists("Stage01From"));
    // A copy left behind could bring the deleted values back in a later run.
    EXPECT_FALSE(std::filesystem::exists(MainFile() + ".bak"));
    // The trace belongs to the current engine, so the deletes before Reopen are not in it.
    // Deleting the file is traced as a delete of the one key it still held.
    EXPECT_EQ(Details("save"), (std::vector<std::string>{"delete Stage01From"}));
    Reopen();
    EXPECT_FALSE(Save().Exists("Stage01From"));
}

TEST_F(SaveFileTest, SaveCutAtAnyByteKeepsTheOldOrTheNewState) {
    // Each of these four calls changes something and so writes. After the last one .bak holds the
    // third state: StageId 2, ClearStageId 0 and no HintOpen.
    Save().Save("StageId", 1);
    Save().Save("ClearStageId", 0);
    Save().Save("StageId", 2);
    Save().Save("HintOpen", HintRecord());
    const std::string newBytes = TempFolder::ReadFile(MainFile());
    const std::string oldBytes = TempFolder::ReadFile(MainFile() + ".bak");
    // The loop below counts on this newline as the one byte that can be lost while the JSON stays
    // complete.
    ASSERT_EQ(newBytes.back(), '\n');

    auto stateNow = [this] {
        auto& s = Save();
        auto hint = s.Load<OrderedJson>("HintOpen");
        return std::to_string(s.Load<int>("StageId").value_or(-1)) + "|" +
               std::to_string(s.Load<int>("ClearStageId").value_or(-1)) + "|" +
               (hint ? hint->dump() : "none");
    };
    const std::string oldState = "2|0|none";
    const std::string newState = "2|0|" + HintRecord().dump();
    for (std::size_t cut = 0; cut <= newBytes.size(); ++cut) {
        engine.reset();
        std::filesystem::remove(MainFile() + ".corrupt");
        TempFolder::WriteFile(MainFile(), newBytes.substr(0, cut));
        TempFolder::WriteFile(MainFile() + ".bak", oldBytes);
        Reopen();
        // Both states begin with 2|0, so the last part decides: the record means the new file was
        // read, "none" means the copy.
        EXPECT_EQ(stateNow(), cut + 1 >= newBytes.size() ? newState : oldState) << "cut at " << cut;
    }
}

TEST_F(SaveFileTest, CorruptFileIsSetAsideAndThePreviousCopyMadeTheFileAgain) {
    Save().Save("CheckOpening", true);
    Save().Save("StageId", 4);
    Reopen();
    // The file is damaged after Reopen but before the store is first used, so this relies on the
    // store reading it only at that first use.
    TempFolder::WriteFile(MainFile(), R"({"version":1,"values":{"CheckOpening":tru)");
    EXPECT_EQ(Save().Load<bool>("CheckOpening"), true);
    EXPECT_FALSE(Save().Exists("StageId"));  // the copy is one save older
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors()[0].rfind("save.json: ", 0), 0u) << Errors()[0];
    EXPECT_NE(Errors()[0].find("set aside as save.json.corrupt"), std::string::npos) << Errors()[0];
    EXPECT_TRUE(std::filesystem::exists(MainFile() + ".corrupt"));
    // The file is whole again without waiting for the next save.
    std::string reason;
    // Parsing the main file directly shows that the repair reached the disk and not just the
    // values in memory.
    EXPECT_TRUE(SaveFile::Parse(TempFolder::ReadFile(MainFile()), &reason)) << reason;
}

TEST_F(SaveFileTest, UnwritableFolderFailsTheSaveAndKeepsTheValue) {
    TempFolder::WriteFile(dir / "plain", "x");
    Reopen(dir / "plain/data");
    EXPECT_FALSE(Save().Save("StageId", 3));
    // The value stays in memory although the write failed, so the current run goes on with it.
    EXPECT_EQ(Save().Load<int>("StageId"), 3);
    EXPECT_FALSE(Save().FileExists());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].rfind("Data folder ", 0), 0u) << Errors()[0];
    // Besides the logged error, the failure leaves exactly one notice with the DataFolder.
    EXPECT_EQ(engine->Global<engine::DataFolder>().TakeNotices(),
              std::vector<std::string>{engine::DataFolder::ReadOnlyNotice});
}

// A save that leaves the values as they are (the room stages save the language at every start)
// is traced and answered as saved but writes nothing, in the run that wrote the file and in the next
// one; a save that changes them writes as ever. Where nothing can be written, the same save fails
// every time.
TEST_F(SaveFileTest, ASaveThatChangesNothingWritesNothing) {
    Save().Save("Localize", "Chinese");
    Save().Save("StageId", 2);
    // The file now holds both keys and the copy only Localize. Writing the same values again would
    // leave the main file's bytes unchanged, so the copy is what would give a needless write away.
    const std::string file = TempFolder::ReadFile(MainFile());
    const std::string copy = TempFolder::ReadFile(MainFile() + ".bak");  // a write would make it `file`
    EXPECT_TRUE(Save().Save("Localize", "Chinese"));
    Reopen();
    EXPECT_TRUE(Save().Save("Localize", "Chinese"));
    EXPECT_EQ(Details("save"), std::vector<std::string>{"Localize \"Chinese\""});
    EXPECT_EQ(TempFolder::ReadFile(MainFile()), file);
    EXPECT_EQ(TempFolder::ReadFile(MainFile() + ".bak"), copy);

    EXPECT_TRUE(Save().Save("StageId", 3));
    // A real change writes again and turns the former file, with StageId 2, into the copy.
    EXPECT_EQ(TempFolder::ReadFile(MainFile() + ".bak"), file);
    Reopen();
    EXPECT_EQ(Save().Load<int>("StageId"), 3);

    TempFolder::WriteFile(dir / "plain", "x");
    Reopen(dir / "plain/data");
    // The first call already leaves 3 in memory. The second must still fail, so equality with the
    // value in memory is not enough to answer that it is saved.
    EXPECT_FALSE(Save().Save("StageId", 3));
    EXPECT_FALSE(Save().Save("StageId", 3));
}

TEST_F(SaveFileTest, ValuesThatCouldNotBeReadBackAreRefused) {
    Save().Save("Volume", 0.5f);
    OrderedJson deep = 1;
    // Wraps the number in MaxJsonDepth arrays. In the file these sit inside the outer object and
    // its values object, so the whole text would be nested deeper than the limit.
    for (int i = 0; i < engine::MaxJsonDepth; ++i) deep = OrderedJson::array({deep});
    // A discarded value is what a failed parse returns; its dump is not valid JSON.
    OrderedJson discarded(OrderedJson::value_t::discarded);

    // JSON has no NaN or infinity, and nlohmann::json writes both as null, which would not load as
    // a float.
    EXPECT_FALSE(Save().Save("Volume", std::nanf("")));
    EXPECT_FALSE(Save().Save("Volume", INFINITY));
    EXPECT_FALSE(Save().Save("Deep", deep));
    EXPECT_FALSE(Save().Save("Gone", discarded));
    EXPECT_EQ(Errors().size(), 4u);
    // A refused value is not traced and does not replace the old one, so the next run still finds
    // 0.5.
    EXPECT_EQ(Details("save"), (std::vector<std::string>{"Volume 0.5"}));
    Reopen();
    EXPECT_EQ(Save().Load<float>("Volume"), 0.5f);
    EXPECT_TRUE(Errors().empty());
}
