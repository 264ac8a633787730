/*
 * Checks how values are saved, read back, deleted and defaulted through DataManager, and how the
 * hint record travels as JSON text inside one of those values. A test can replace the engine while
 * keeping the same temporary folder, which stands for quitting and starting again. What the
 * manager did is read from the trace: "save" lines for writes, a fixed log line for reads that
 * fell back to a default, and error lines for values that could not be used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "roomstages/framework/DataManager.h"
#include "roomstages/framework/HintOpenStatusList.h"
#include "roomstages/framework/SaveFileKeyConsts.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

namespace {

struct DataManagerTest : ::testing::Test {
    TempFolder data;
    std::unique_ptr<engine::Engine> e;

    void SetUp() override { e = Start(); }

    std::unique_ptr<engine::Engine> Start() {
        // The old engine has to be gone before the next one opens the same folder, so that the new
        // run sees only what was really written.
        e.reset();
        auto engine = std::make_unique<engine::Engine>(TempFolder::Options(data.Path()));
        engine->scenes().CreateEmpty("Stage", engine::LoadSceneMode::Single);
        return engine;
    }
    // Looked up on each call instead of being kept, so that a test does not hold on to a manager
    // from before a restart.
    DataManager& Data() { return *DataManager::Instance(); }
    int Defaults() {
        int n = 0;
        // Adds 1 for each line where both conditions hold. The text must match exactly, and only
        // the current engine's trace is read.
        for (auto& l : e->trace().Lines()) n += l.kind == "log" && l.details == "info デフォ";
        return n;
    }
    std::vector<std::string> Saves() {
        std::vector<std::string> out;
        for (auto& l : e->trace().Lines())
            if (l.kind == "save") out.push_back(l.details);
        return out;
    }
};

}  // namespace

TEST_F(DataManagerTest, MissingKeysReadAsTheTypesDefaultWithOneLineEach) {
    EXPECT_FALSE(Data().GetData<bool>(SaveFileKeyConsts::CheckOpening));
    EXPECT_EQ(Data().GetData<int>(SaveFileKeyConsts::StageId), 0);
    EXPECT_EQ(Data().GetData<std::string>(SaveFileKeyConsts::HintOpen), "");
    // One line for each of the three reads; a missing key is a normal case and logs no error.
    EXPECT_EQ(Defaults(), 3);
    EXPECT_TRUE(LoggedErrors(*e).empty());
}

TEST_F(DataManagerTest, ValuesAreWrittenAtOnceAndOutliveTheRun) {
    Data().SaveData(SaveFileKeyConsts::CheckOpening, true);
    Data().SaveData(SaveFileKeyConsts::StageId, 7);
    Data().SaveData(SaveFileKeyConsts::Stage01From, "Method");
    Data().SaveData(SaveFileKeyConsts::StageId, 2);
    // Both writes of StageId appear, so nothing is merged or put off until shutdown. Text values
    // are traced with quotes, the others without.
    EXPECT_EQ(Saves(), (std::vector<std::string>{"CheckOpening true", "StageId 7", "Stage01From \"Method\"",
                                                 "StageId 2"}));

    e = Start();
    EXPECT_TRUE(Data().GetData<bool>(SaveFileKeyConsts::CheckOpening));
    EXPECT_EQ(Data().GetData<int>(SaveFileKeyConsts::StageId), 2);
    EXPECT_EQ(Data().GetData<std::string>(SaveFileKeyConsts::Stage01From), "Method");
    // Every key was found in the new run, so no read fell back to a default.
    EXPECT_EQ(Defaults(), 0);

    Data().DeleteData(SaveFileKeyConsts::StageId);
    EXPECT_EQ(Data().GetData<int>(SaveFileKeyConsts::StageId), 0);
    EXPECT_EQ(Defaults(), 1);
}

TEST_F(DataManagerTest, AValueOfAnotherTypeReadsAsMissing) {
    // The number 1 is not converted to true: the read gives false with the usual default line, and
    // also an error that a plain missing key does not cause.
    Data().SaveData(SaveFileKeyConsts::CheckOpening, 1);
    EXPECT_FALSE(Data().GetData<bool>(SaveFileKeyConsts::CheckOpening));
    EXPECT_EQ(Defaults(), 1);
    EXPECT_EQ(LoggedErrors(*e).size(), 1u);
}

TEST_F(DataManagerTest, HintProgressIsOneElementPerStageInTheOrderFirstOpened) {
    // The stage of scene id 63 opens its first hint on a fresh install, then its second.
    auto record = HintOpenStatusList::FromJson(Data().GetData<std::string>(SaveFileKeyConsts::HintOpen));
    EXPECT_EQ(record.OpenCount(3), 0);
    // The record's stage id is the scene id minus 60, and the hint index starts at 0. What is
    // stored is the number of open hints, index + 1, so index 0 becomes stageOpenIndex 1.
    record.SetOpened(63 - 60, 0);
    Data().SaveData(SaveFileKeyConsts::HintOpen, record.ToJson());
    EXPECT_EQ(Data().GetData<std::string>(SaveFileKeyConsts::HintOpen),
              R"({"hintOpenStatusList":[{"stageId":3,"stageOpenIndex":1}]})");

    record = HintOpenStatusList::FromJson(Data().GetData<std::string>(SaveFileKeyConsts::HintOpen));
    record.SetOpened(3, 1);
    // 99 - 60 = 39 has no element yet, so one is appended after stage 3, whose element was changed
    // in place.
    record.SetOpened(99 - 60, 0);  // the tutorial room
    EXPECT_EQ(
        record.ToJson(),
        R"({"hintOpenStatusList":[{"stageId":3,"stageOpenIndex":2},{"stageId":39,"stageOpenIndex":1}]})");
    EXPECT_EQ(record.OpenCount(3), 2);
    EXPECT_EQ(record.OpenCount(39), 1);
    // A stage without an element has no open hints; asking does not need it to exist.
    EXPECT_EQ(record.OpenCount(12), 0);
}

TEST_F(DataManagerTest, HintRecordReadsMembersByNameAndFallsBackToEmptyOnBadText) {
    // Single members are read leniently: order does not matter, unknown names are skipped, and a
    // value of the wrong type or too large for an int, such as 99999999999, becomes 0 without an
    // error. Text that does not parse, or whose top level is not an object, gives an empty record
    // and one error.
    struct Case {
        const char* text;
        const char* json;
        bool error;
    } cases[] = {
        {R"({"hintOpenStatusList":[{"stageOpenIndex":2,"stageId":5,"extra":1},{"stageId":"x"}],"more":0})",
         R"({"hintOpenStatusList":[{"stageId":5,"stageOpenIndex":2},{"stageId":0,"stageOpenIndex":0}]})",
         false},
        {R"({})", R"({"hintOpenStatusList":[]})", false},
        {R"({"hintOpenStatusList":[{"stageId":3,"stageOpenIndex":1})", R"({"hintOpenStatusList":[]})", true},
        {R"([1,2])", R"({"hintOpenStatusList":[]})", true},
        {R"({"hintOpenStatusList":[{"stageId":99999999999,"stageOpenIndex":-1}]})",
         R"({"hintOpenStatusList":[{"stageId":0,"stageOpenIndex":-1}]})", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Errors pile up in the log across the cases, so only the difference belongs to this one.
        std::size_t errorsBefore = LoggedErrors(*e).size();
        EXPECT_EQ(HintOpenStatusList::FromJson(c.text).ToJson(), c.json);
        EXPECT_EQ(LoggedErrors(*e).size() - errorsBefore, c.error ? 1u : 0u);
    }
    // A record with two elements of one stage: the last one counts, and an opening updates both.
    auto twice = HintOpenStatusList::FromJson(
        R"({"hintOpenStatusList":[{"stageId":4,"stageOpenIndex":1},{"stageId":4,"stageOpenIndex":2}]})");
    EXPECT_EQ(twice.OpenCount(4), 2);
    // Index 2 means three open hints, so both elements become 3.
    twice.SetOpened(4, 2);
    EXPECT_EQ(
        twice.ToJson(),
        R"({"hintOpenStatusList":[{"stageId":4,"stageOpenIndex":3},{"stageId":4,"stageOpenIndex":3}]})");
}
