#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/boot/SceneMgr.h"
#include "shell/data/PlayerData.h"
#include "tests/TempFolder.h"

namespace {

// The scene loads asked for since the trace was last cleared, applied by one frame. The service
// scene that a room-stage scene pulls in beside itself is not the routing's doing.
std::vector<std::string> LoadsAfterOneFrame(engine::Engine& e) {
    e.RunFrame();
    std::vector<std::string> loads;
    for (auto& line : e.trace().Lines())
        if (line.kind == "scene" && line.details != "load Bootstrap additive") loads.push_back(line.details);
    e.trace().Clear();
    return loads;
}

}  // namespace

TEST(SceneMgrTest, AStageIdRoutesThroughTheStageTable) {
    struct Case {
        int stageID;
        std::vector<std::string> loads;
        int levelWillIndex;  // after the call; 7 = untouched
    };
    const Case cases[] = {
        {1, {"load StageRy single"}, 60},   // the first room stage, not the tutorial room's row
        {30, {"load StageRy single"}, 89},  // the last room stage
        {31, {"load Stage1 single"}, 7},    // the first scene stage leaves the template alone
        {59, {"load Stage29 single"}, 7},
        {60, {"load Stage32 single"}, 7},
        {83, {"load Stage55 single"}, 7},  // the first scene of each chained run
        {84, {"load Stage30 single"}, 7},
        {85, {}, 7},  // no row: nothing happens
        {0, {}, 7},
        {-3, {}, 7},
    };
    TempFolder dir;
    engine::Engine e(TempFolder::Options(dir.Path()));
    for (const auto& c : cases) {
        SCOPED_TRACE("stage id " + std::to_string(c.stageID));
        PlayerData::Instance().LevelWillIndex = 7;
        SceneMgr::GoToStageByStageID(c.stageID);
        EXPECT_EQ(LoadsAfterOneFrame(e), c.loads);
        EXPECT_EQ(PlayerData::Instance().LevelWillIndex, c.levelWillIndex);
    }
}

TEST(SceneMgrTest, NamedRoutesLoadTheirSceneInPlaceOfAll) {
    TempFolder dir;
    engine::Engine e(TempFolder::Options(dir.Path()));
    PlayerData::Instance().LevelWillIndex = 71;
    SceneMgr::GoToStageByRySceneID();  // a retry replays the same template
    EXPECT_EQ(LoadsAfterOneFrame(e), std::vector<std::string>{"load StageRy single"});
    EXPECT_EQ(PlayerData::Instance().LevelWillIndex, 71);
    SceneMgr::GoToStageByRySceneID(88);
    EXPECT_EQ(PlayerData::Instance().LevelWillIndex, 88);

    SceneMgr::GoToStageSelect();
    SceneMgr::GoToOpening();
    SceneMgr::GoToStageBySceneID(57);
    SceneMgr::GoToEnding();
    SceneMgr::GoToEnding2();
    SceneMgr::GoToRyEnding();
    EXPECT_EQ(LoadsAfterOneFrame(e),
              (std::vector<std::string>{"load StageRy single", "load StageSelect single", "load Start single",
                                        "load Stage57 single", "load Ending single", "load Ending2 single",
                                        "load RyEnding single"}));
    EXPECT_EQ(e.scenes().ActiveSceneName(), "RyEnding");
}

TEST(SceneMgrTest, TheBackKeyMayLeaveOnlyFromTheTitleAndTheStageSelect) {
    TempFolder dir;
    engine::Engine e(TempFolder::Options(dir.Path()));
    const std::pair<const char*, bool> cases[] = {
        {"Title", true}, {"StageSelect", true}, {"Stage5", false}, {"StageRy", false}, {"Ending", false}};
    for (auto [scene, canExit] : cases) {
        e.scenes().CreateEmpty(scene, engine::LoadSceneMode::Single);
        EXPECT_EQ(SceneMgr::CanExistGame(), canExit) << scene;
    }
    // A load still on its way does not count until it is applied.
    SceneMgr::GoToStageSelect();
    EXPECT_FALSE(SceneMgr::CanExistGame());
    e.RunFrame();
    EXPECT_TRUE(SceneMgr::CanExistGame());
}
