// What the stage explorer reads besides the game: the reviewed dead ends, the stage list of its
// command line, and the stages' clear scenarios it measures its shortest clears against.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/runner/ClearScenarios.h"
#include "app/runner/ExploreCommand.h"
#include "app/runner/Explorer.h"
#include "tests/TempFolder.h"

namespace {

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(ExplorerInputs, IntendedDeadEndsAreFoundByStageAndLosingMove) {
    TempFolder dir;
    Write(dir / "ok.txt",
          "# reviewed\n"
          "35 | drag item 3 to tag:drop1 | the banana is eaten  # the stage's rule\n"
          "Puzzle | drag item 1 to name:Well | lost\n");
    auto list = veru::IntendedDeadEnds::Read(dir / "ok.txt");
    EXPECT_EQ(list.error, "");
    const std::string* why = list.Find({35, ""}, "drag item 3 to tag:drop1");
    ASSERT_NE(why, nullptr);
    EXPECT_EQ(*why, "the banana is eaten");
    EXPECT_NE(list.Find({0, "Puzzle"}, "drag item 1 to name:Well"), nullptr);
    // Another stage, or another move in the same stage, is not intended.
    EXPECT_EQ(list.Find({36, ""}, "drag item 3 to tag:drop1"), nullptr);
    EXPECT_EQ(list.Find({35, ""}, "drag item 3 to tag:drop2"), nullptr);
}

TEST(ExplorerInputs, IntendedDeadEndsWithoutReasonOrShapeAreErrors) {
    TempFolder dir;
    Write(dir / "bad.txt", "35 | drag item 3 to tag:drop1\n");
    EXPECT_NE(veru::IntendedDeadEnds::Read(dir / "bad.txt").error.find("bad.txt:1: expected"),
              std::string::npos);
    Write(dir / "noreason.txt", "35 | drag item 3 to tag:drop1 |   \n");
    EXPECT_NE(veru::IntendedDeadEnds::Read(dir / "noreason.txt").error.find("needs its reason"),
              std::string::npos);
    EXPECT_NE(veru::IntendedDeadEnds::Read(dir / "absent.txt").error, "");
}

TEST(ExplorerInputs, StageListsTakeAllRangesAndCommas) {
    std::vector<veru::ExploreTarget> all, some, bad;
    ASSERT_TRUE(veru::ParseStageList("all", all));
    EXPECT_EQ(all.size(), 84u);
    EXPECT_EQ(all.front().stageId, 1);
    EXPECT_EQ(all.back().stageId, 84);
    ASSERT_TRUE(veru::ParseStageList("3,10-12", some));
    ASSERT_EQ(some.size(), 4u);
    EXPECT_EQ(some[1].stageId, 10);
    EXPECT_FALSE(veru::ParseStageList("12-10", bad));
    EXPECT_FALSE(veru::ParseStageList("x", bad));
    EXPECT_FALSE(veru::ParseStageList("0", bad));
}

// A clear scenario counts its taps and drags up to its clear check; room lines go through the
// stage table; a file that never checks a clear (the first half of a chained episode) is no clear;
// one that opens its stage from the book counts from the stage's tap on.
TEST(ExplorerInputs, ClearScenariosCountActionsUpToTheClear) {
    TempFolder dir;
    Write(dir / "Stage.json", R"([{"SceneID": 60, "StageID": 1}, {"SceneID": 30, "StageID": 84}])");
    Write(dir / "s40-clear.scenario",
          "stage 40\nwait 1\ntap name:A\ndrag item 5 to tag:drop1\nexpect clear\ntap name:NextBtn\n");
    Write(dir / "r60_clear.scenario", "room 60\ntap name:A\ntap name:B\ntap name:C\nexpect clear\n");
    Write(dir / "s30-clear.scenario", "stage 84\ntap name:A\nexpect no trace clear\n");
    Write(dir / "s31-clear.scenario", "stage 84\ntap name:A\ntap name:B\nexpect pref StageClear_84 1\n");
    Write(dir / "s40-out1.scenario", "stage 40\nexpect clear\n");
    Write(dir / "book-clear.scenario",
          "scene StageSelect\ntap name:SignCloseBtn\ntap name:StageItem83\nwait 9\ntap name:RightBtn\n"
          "drag name:A to name:B\nexpect pref StageClear_83 1\n");
    auto found = veru::FindClearScenarios(dir.Path(), dir / "Stage.json");
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[40].actions, 2);
    EXPECT_EQ(found[1].actions, 3);
    EXPECT_EQ(found[84].actions, 2);
    EXPECT_NE(found[84].path.find("s31-clear"), std::string::npos);
    EXPECT_EQ(found[83].actions, 2);
    // The moves the explorer can make: taps and item drags, not a drag between objects.
    ASSERT_EQ(found[40].moves.size(), 2u);
    EXPECT_EQ(found[40].moves[1].Text(), "drag item 5 to tag:drop1");
    ASSERT_EQ(found[83].moves.size(), 1u);
    EXPECT_EQ(found[83].moves[0].Text(), "tap name:RightBtn");
}

}  // namespace
