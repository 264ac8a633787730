/*
 * Cross-checks the game's real tables: stages must lead to known scenes, and the items, messages
 * and tutorial steps they name must have rows of their own. Most tests walk the stage rows
 * gathered by Rows and split their comma lists with Ids before looking up each id. A bad entry is
 * reported with its scene or stage number, so the faulty row can be found from the output.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/data/ItemStaticData.h"
#include "shell/data/LanguageStaticData.h"
#include "shell/data/SignStaticData.h"
#include "shell/data/StageStaticData.h"
#include "shell/data/TutorialStaticData.h"
#include "tests/engine/TestEngine.h"

namespace {

// The ids of a comma list, gaps skipped ("5,,7" gives 5 and 7); a part that is no number is kept
// as -1 so that it shows up as a missing row.
std::vector<int> Ids(const std::string& list) {
    std::vector<int> out;
    std::stringstream in(list);
    std::string part;
    while (std::getline(in, part, ',')) {
        if (part.empty()) continue;
        try {
            // stoi stops at the first character that is no digit, so "5x" would pass as 5.
            // Comparing the used length with the whole part turns it into -1; text without a
            // number, or one too large for int, throws and ends up as -1 too.
            std::size_t used = 0;
            int id = std::stoi(part, &used);
            out.push_back(used == part.size() ? id : -1);
        } catch (const std::exception&) {
            out.push_back(-1);
        }
    }
    return out;
}

// The lookup returns an empty text for an unknown code, so a missing row and an empty message both
// count as absent.
bool HasMessage(const std::string& code) {
    return !code.empty() && !LanguageStaticData::GetLanguageByCode(code).empty();
}

// The game's own tables, as the game reads them.
struct TablesConsistencyTest : ::testing::Test {
    // No asset folder is given, so the engine falls back to its default one instead of the test
    // data.
    engine::Engine e{engine::EngineOptions{.echoLog = false}};

    // Every row, reached through its scene id: each scene id has exactly one row.
    std::vector<const Stage*> Rows() {
        std::vector<const Stage*> rows;
        for (int scene = 1; scene <= 99; ++scene)
            if (const Stage* row = StageStaticData::Instance().GetStageBySceneID(scene)) rows.push_back(row);
        return rows;
    }
    // Runs after every test of the fixture: a table that logs an error while loading fails the
    // test even if its lookups happened to pass.
    void TearDown() override { EXPECT_EQ(LoggedErrors(e), std::vector<std::string>{}); }
};

}  // namespace

// Checks both directions: each stage from 1 to 84 must point to an id in 1 to 59 (scene) or in 60
// to 89 or 99 (room), and each of those ids must have a row. Ids 90 to 98 are outside both ranges.
TEST_F(TablesConsistencyTest, EveryStageRoutesToASceneOrARoomTemplate) {
    for (int stage = 1; stage <= 84; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const Stage* row = StageStaticData::Instance().GetStageByStageID(stage);
        ASSERT_NE(row, nullptr);
        bool scene = row->SceneID >= 1 && row->SceneID <= 59;
        bool room = (row->SceneID >= 60 && row->SceneID <= 89) || row->SceneID == 99;
        EXPECT_TRUE(scene || room) << "scene id " << row->SceneID;
    }
    std::set<int> scenes;
    for (const Stage* row : Rows()) scenes.insert(row->SceneID);
    for (int scene = 1; scene <= 89; ++scene)
        EXPECT_TRUE(scenes.count(scene)) << "no row for scene " << scene;
    EXPECT_TRUE(scenes.count(99)) << "no row for the tutorial room";
}

TEST_F(TablesConsistencyTest, EveryListedItemHasARowWithAnIcon) {
    for (const Stage* row : Rows()) {
        SCOPED_TRACE("scene " + std::to_string(row->SceneID));
        for (const std::string* list : {&row->TapItems, &row->DefaultItems}) {
            for (int id : Ids(*list)) {
                const Item* item = ItemStaticData::Instance().GetItemByID(id);
                // Stops the test at a missing row, because the icon check below would dereference
                // null.
                ASSERT_NE(item, nullptr) << "item " << id << " in \"" << *list << "\"";
                EXPECT_FALSE(item->Icon.empty()) << "item " << id;
            }
        }
    }
}

TEST_F(TablesConsistencyTest, EveryMessageCodeInUseHasALanguageRow) {
    for (const char* code : {"UI_Stage3", "UI_LoadingTip", "UI_NoCoin", "UI_StageLock", "UI_HintTip",
                             "UI_HintTip2", "UI_CoinReward", "UI_SignTitle"})
        EXPECT_TRUE(HasMessage(code)) << code;
    for (const Stage* row : Rows()) {
        SCOPED_TRACE("scene " + std::to_string(row->SceneID));
        EXPECT_TRUE(HasMessage(row->Hint)) << "hint \"" << row->Hint << "\"";
        EXPECT_TRUE(HasMessage(row->Answer)) << "answer \"" << row->Answer << "\"";
        // Goes one step further than hint and answer: the list holds tutorial ids, and the message
        // code sits in the tutorial row.
        for (int step : Ids(row->Tutorials)) {
            const Tutorial* tutorial = TutorialStaticData::Instance().GetTutorialByID(step);
            ASSERT_NE(tutorial, nullptr) << "tutorial step " << step;
            EXPECT_TRUE(HasMessage(tutorial->LogMsg)) << "step " << step << " \"" << tutorial->LogMsg << "\"";
        }
    }
}

// The sign-in cycle runs from day 1 to day 7, so a missing row or a reward of zero would leave one
// day without a gift.
TEST_F(TablesConsistencyTest, EveryDayOfTheWeekHasASignInReward) {
    for (int day = 1; day <= 7; ++day) {
        const Sign* sign = SignStaticData::Instance().GetSignByID(day);
        ASSERT_NE(sign, nullptr) << "day " << day;
        EXPECT_GT(sign->RewardValue, 0) << "day " << day;
    }
}
