#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/UiQueries.h"
#include "scenestages/stages/Stage31Manager.h"
#include "shell/data/PlayerData.h"
#include "tests/TempFolder.h"

namespace {

struct Scene31 {
    TempFolder dir;
    engine::Engine engine{TempFolder::Options(dir.Path())};
    Stage31Manager* stage = nullptr;

    Scene31() {
        engine.SetTargetFrameRate(45);
        PlayerData::Instance().Init();
        engine.scenes().LoadNow("Stage31");
        engine.RunFor(5);  // past the fade-in and the intro
        stage = engine::FindObjectOfType<Stage31Manager>();
    }
    static engine::GameObject* Named(const char* name) { return engine::FindObjectByName(name, true); }
    int Count(std::size_t from, const std::string& kind, const std::string& details) {
        int n = 0;
        const auto& lines = engine.trace().Lines();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].kind == kind && lines[i].details == details) ++n;
        return n;
    }
};

}  // namespace

TEST(EpisodeTimingTest, OnlyTheFanOnOtakuBStartsTheDance) {
    Scene31 s;
    ASSERT_NE(s.stage, nullptr);
    EXPECT_FALSE(s.stage->Swipe(92, "drop2"));
    EXPECT_FALSE(s.stage->Swipe(91, "drop1"));
    s.engine.RunFor(1);
    EXPECT_TRUE(Scene31::Named("otaB1")->activeSelf());
    EXPECT_FALSE(Scene31::Named("otaB2")->activeSelf());
}

// The three sequences run side by side from the drop; their 0.3 s moves and 0.1 s waits chain
// without drift, so "Ending2" is asked for in the frame at 10.5 s, not a frame per wait later.
TEST(EpisodeTimingTest, TheDanceEndsInEnding2TenAndAHalfSecondsAfterTheDrop) {
    Scene31 s;
    ASSERT_NE(s.stage, nullptr);
    std::size_t mark = s.engine.trace().Lines().size();
    double dropAt = s.engine.Time();
    ASSERT_TRUE(s.stage->Swipe(92, "drop1"));

    s.engine.RunFor(7.3);
    engine::GameObject* otaB2 = Scene31::Named("otaB2");
    EXPECT_EQ(otaB2->transform.localPosition, (engine::Vector3{-283, 45, 0}));
    EXPECT_EQ(otaB2->transform.localScale.x, 1);
    // Twice a cycle for nine cycles, and once as the young boss turns to run.
    EXPECT_EQ(s.Count(mark, "sound", "STAGE 1"), 19);
    engine::GameObject* runner = Scene31::Named("youngBoss5");
    EXPECT_EQ(runner->transform.localPosition.x, -1500);
    EXPECT_EQ(runner->transform.localScale.x, -1);
    EXPECT_FALSE(Scene31::Named("fadePanel")->activeSelf());

    while (!s.engine.scenes().IsLoaded("Ending2") && s.engine.Time() - dropAt < 12) s.engine.RunFrame();
    double loadAt = s.engine.Time() - dropAt;
    EXPECT_GE(loadAt, 10.5 - 1e-6);
    EXPECT_LT(loadAt, 10.5 + 1.0 / 45 + 1e-6);
}
