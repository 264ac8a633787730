#include <gtest/gtest.h>

#include <string>

#include "app/runner/ScenarioRunner.h"

namespace {

// The scene a stage id opens from the book: room stages open "StageRy" with their template, scene
// stages "Stage{scene}", the two chained runs their first scene.
std::string SceneOfStage(int stageId) {
    if (stageId <= 30) return "StageRy";
    if (stageId <= 59) return "Stage" + std::to_string(stageId - 30);
    if (stageId <= 82) return "Stage" + std::to_string(stageId - 28);
    return stageId == 83 ? "Stage55" : "Stage30";
}

veru::ScenarioFile WalkInto(int stageId) {
    veru::ScenarioFile file;
    file.path = "stage id " + std::to_string(stageId);
    const std::string lines[] = {"stage " + std::to_string(stageId), "wait 3",
                                 "expect scene " + SceneOfStage(stageId), "expect no ending",
                                 "expect no trace log error"};
    int number = 0;
    for (const auto& text : lines) {
        veru::ScenarioLine line;
        line.number = ++number;
        veru::SplitScenarioLine(text, line);
        file.lines.push_back(line);
    }
    return file;
}

}  // namespace

// Every stage of the book opens its scene and plays its first seconds without an engine or game
// error: no missing scene, template, table row, picture list or binding, and no ending by itself.
TEST(EveryStageOpensTest, EachStageIdFromTheBookStartsItsSceneCleanly) {
    veru::ScenarioOptions options;
    options.echoLog = false;
    for (int stageId = 1; stageId <= 84; ++stageId) {
        veru::ScenarioResult result = veru::RunScenario(WalkInto(stageId), options);
        std::string trace;
        for (const auto& line : result.lastTrace) trace += "\n    " + line;
        EXPECT_TRUE(result.passed) << "stage id " << stageId << ", line " << result.line << ": "
                                   << result.message << trace;
    }
}
