/*
 * Checks lookups in the static tables against a small set of test data, both for good tables and
 * for missing or malformed ones. Tables are reached through their Instance methods, and failures
 * are read back from the engine's trace.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "shell/data/ItemStaticData.h"
#include "shell/data/LanguageStaticData.h"
#include "shell/data/SignStaticData.h"
#include "shell/data/StageStaticData.h"

namespace {

struct StaticDataTest : ::testing::Test {
    engine::Engine engine{engine::EngineOptions{.assetDir = VERU_TEST_DATA, .echoLog = false}};
    // Counts log lines that begin with "error " and the given text; rfind with position 0 matches
    // at the start only.
    int ErrorLines(const std::string& start) {
        int n = 0;
        for (auto& l : engine.trace().Lines())
            if (l.kind == "log" && l.details.rfind("error " + start, 0) == 0) ++n;
        return n;
    }
};

}  // namespace

// Stage 35 must come from its first row, scene 5. An unknown stage gives scene id -1, an unknown
// scene a null row, and language codes are case-sensitive.
TEST_F(StaticDataTest, LookupsTakeTheFirstRowInFileOrder) {
    auto& stages = StageStaticData::Instance();
    ASSERT_NE(stages.GetStageByStageID(35), nullptr);
    EXPECT_EQ(stages.GetStageByStageID(35)->SceneID, 5);
    EXPECT_EQ(stages.GetSceneIDByStageID(35), 5);
    EXPECT_EQ(stages.GetStageBySceneID(6)->TapItems, "48,3");
    EXPECT_EQ(stages.GetSceneIDByStageID(84), -1);
    EXPECT_EQ(stages.GetStageBySceneID(99), nullptr);
    EXPECT_EQ(LanguageStaticData::GetLanguageByCode("UI_NoCoin"), "金币不足");
    EXPECT_EQ(LanguageStaticData::GetLanguageByCode("ui_nocoin"), "");
}

// Each broken table is asked twice but may log only once, so a failed load is not repeated at
// every lookup.
TEST_F(StaticDataTest, AMissingOrMalformedTableLogsOnceAndStaysEmpty) {
    auto& items = ItemStaticData::Instance();
    EXPECT_EQ(items.GetItemByID(45), nullptr);
    EXPECT_EQ(items.GetItemByID(46), nullptr);
    EXPECT_EQ(ErrorLines("Load Data Error：Item\n"), 1);
    // A member of the wrong type fails the whole table, not just its row.
    EXPECT_EQ(SignStaticData::Instance().GetSignByID(1), nullptr);
    EXPECT_EQ(SignStaticData::Instance().GetSignByID(1), nullptr);
    EXPECT_EQ(ErrorLines("Load Data Error：Sign\n"), 1);
}
