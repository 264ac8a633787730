/*
 * Follows the episode from its cut scenes to the ending and compares when trace lines appear with
 * the expected sums of waits. Tests that measure time note a start time, and usually the trace's
 * length, before the action, then search from that index, because a line such as "bgm NO" can
 * occur in more than one scene. ExpectWithinAFrame then allows for a step landing on the first
 * frame after its deadline. Loops that wait for a scene to load run one frame at a time, so they
 * stop on the frame that loads it.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenestages/stages/Stage57Manager.h"
#include "scenestages/stages/Stage58Manager.h"
#include "scenestages/stages/Stage59Manager.h"
#include "shell/audio/AudioManager.h"
#include "shell/cutscenes/EndingManager.h"
#include "shell/data/StageStaticData.h"
#include "tests/scenestages/StageTestKit.h"

// Boss B's episode, scenes 55 to 59. The cut scenes chain many waits: each wait counts from the
// previous deadline, so a scene's last step lands within one frame of the sum of its waits.

namespace {

// This must match the 45 frames a second that StageKit sets, or the tolerance no longer equals one
// frame.
constexpr double Frame = 1.0 / 45;
// Absorbs the rounding that comes from subtracting two clock readings.
constexpr double Eps = 1e-6;

// The time of the first trace line "KIND DETAILS" at or after line `from`; -1 when there is none.
double TimeOf(StageKit& k, const std::string& line, std::size_t from = 0) {
    // A line matches only if its kind, a space and its details equal the text completely. A start
    // index at or past the end finds nothing and gives -1.
    const auto& lines = k.engine.trace().Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].kind + " " + lines[i].details == line) return lines[i].time;
    return -1;
}

// For an expected 3 s at 45 frames a second the window runs from 3 to about 3.022 s. A missing
// line arrives as -1 less the start time, so it fails the lower bound.
void ExpectWithinAFrame(double at, double expected) {
    EXPECT_GE(at, expected - Eps);
    EXPECT_LT(at, expected + Frame + Eps);
}

// The result can be null once the scene holding the object has been replaced, which is why the
// sweat loop checks it.
engine::GameObject* Named(const char* name) {
    return engine::FindObjectByName(name, true);
}

hv::AudioManager& Music() {
    return *hv::AudioManager::Instance();
}

}  // namespace

// The cut scenes run without the base's start: the HUD keeps the stage bound before them (here
// scene 37) and no level start is reported until scene 57 enters the stage.
TEST(Stages55To59Test, TheCutScenesKeepTheHudBindingAndLandOnTheSumOfTheirWaits) {
    StageKit k;
    ASSERT_TRUE(k.Load<StageManager::BaseStageManager>("Stage37"));
    // Clearing here makes the first "bgm NO" found below belong to scene 55 and not to scene 37.
    k.engine.trace().Clear();
    ASSERT_TRUE(k.Load<StageManager::BaseStageManager>("Stage55"));
    double start55 = TimeOf(k, "bgm NO");
    ASSERT_GE(start55, 0);

    // Eleven sweat cycles, counted as sweat2 coming on.
    int sweats = 0;
    // Only a change from off to on counts as a cycle, so the starting state is read first and a
    // picture that is already on is not counted.
    bool wasOn = Named("sweat2")->activeSelf();
    // The limit of 14 s lies a little above the expected 12.6 s, so a scene that never loads ends
    // the loop and fails the checks below.
    while (!k.engine.scenes().IsLoaded("Stage56") && k.engine.Time() - start55 < 14) {
        k.engine.RunFrame();
        engine::GameObject* sweat2 = Named("sweat2");
        bool on = sweat2 && sweat2->activeSelf();
        sweats += on && !wasOn;
        wasOn = on;
        // The binding is checked on every frame, since a brief rebinding would be missed by a
        // single check at the end.
        ASSERT_TRUE(k.Hud().curStage);
        EXPECT_EQ(k.Hud().curStage->SceneID, 37);
    }
    EXPECT_EQ(sweats, 11);
    ExpectWithinAFrame(TimeOf(k, "bgm ST0") - start55, 3);
    ExpectWithinAFrame(TimeOf(k, "scene load Stage56 single") - start55, 12.6);

    // Scene 55 has already traced its own "bgm NO", so the search for scene 56's start begins
    // after the lines written so far.
    std::size_t from56 = k.engine.trace().Lines().size();
    while (TimeOf(k, "bgm NO", from56) < 0) k.engine.RunFrame();
    double start56 = TimeOf(k, "bgm NO", from56);
    k.engine.RunFor(9.2);
    EXPECT_EQ(Named("Background")->transform.localPosition.x, -360);
    EXPECT_TRUE(Named("buka40")->activeSelf());
    while (!k.engine.scenes().IsLoaded("Stage57") && k.engine.Time() - start56 < 29) k.engine.RunFrame();
    // The times are seconds from scene 56's "bgm NO", not gaps between steps.
    struct Step {
        const char* line;
        double at;
    };
    for (Step s :
         {Step{"sound STAGE 12", 8}, Step{"sound STAGE 1", 9}, Step{"sound RESULT 0", 11.5},
          Step{"sound SYSTEM 2", 22}, Step{"sound STAGE 3", 24.5}, Step{"scene load Stage57 single", 27}}) {
        SCOPED_TRACE(s.line);
        ExpectWithinAFrame(TimeOf(k, s.line, from56) - start56, s.at);
    }
    // Scene 57 is loaded at this point but its script has not started, so the HUD still shows
    // scene 37. Two more frames let it start, bind itself and report the level start under stage
    // id 83.
    EXPECT_EQ(k.Hud().curStage->SceneID, 37);
    EXPECT_EQ(k.Count("analytics start 83"), 0);

    k.engine.RunFrame();
    k.engine.RunFrame();
    EXPECT_EQ(k.Hud().curStage->SceneID, 57);
    EXPECT_EQ(k.Count("analytics start 83"), 1);
}

// Items 37 and 38 are both used in the episode, but each scene takes them only in its own place:
// 37 goes to drop1 in scene 57 and to drop2 in scene 58.
TEST(Stages55To59Test, DropsTheEpisodeDoesNotListAreRefused) {
    ExpectDropsRefused({{"Stage57", 37, "drop2"},
                        {"Stage57", 38, "drop1"},
                        {"Stage58", 37, "drop1"},
                        {"Stage58", 37, "drop3"},
                        {"Stage58", 38, "drop2"},
                        {"Stage59", 38, "drop2"},
                        {"Stage59", 37, "drop1"}});
}

TEST(Stages55To59Test, StageFiftySevenLockersToggleTheirPicture) {
    StageKit k;
    auto* stage = k.Load<Stage57Manager>("Stage57");
    ASSERT_TRUE(stage);
    k.engine.RunFor(5);
    // Clears the lines of the first five seconds, so the count at the end covers just the three
    // taps.
    k.engine.trace().Clear();
    stage->TapLocker_R();
    EXPECT_TRUE(stage->open_R);
    EXPECT_EQ(stage->locker_R->sprite, "Stage57/locker2");
    stage->TapLocker_R();
    EXPECT_FALSE(stage->open_R);
    EXPECT_EQ(stage->locker_R->sprite, "Stage57/locker1");
    stage->TapLocker_L();
    EXPECT_TRUE(stage->open_L);
    EXPECT_EQ(stage->locker_L->sprite, "Stage57/locker2");
    // Opening the left locker must leave the right one's picture alone.
    EXPECT_EQ(stage->locker_R->sprite, "Stage57/locker1");
    EXPECT_EQ(k.Count("sound STAGE 11"), 3);
}

// The wins hand over to the next scene and the outs open the panel on the sum of their waits.
TEST(Stages55To59Test, WinsAndOutsOfTheEpisodeLandOnTheSumOfTheirWaits) {
    // `win` chooses between the winning drop and the losing tap, `last` is the trace line that
    // closes the sequence, and `at` is its time in seconds after the action.
    struct Case {
        const char* scene;
        bool win;
        const char* last;
        double at;
    };
    const Case cases[] = {
        {"Stage57", true, "scene load Stage58 single", 8},  {"Stage57", false, "out 83 1", 3},
        {"Stage58", true, "scene load Stage59 single", 9},  {"Stage58", false, "out 83 1", 3},
        {"Stage59", true, "scene load Ending single", 9.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.last);
        StageKit k;
        auto* stage = k.Load<StageManager::BaseStageManager>(c.scene);
        ASSERT_TRUE(stage);
        k.engine.RunFor(5);
        std::size_t from = k.engine.trace().Lines().size();
        double startAt = k.engine.Time();
        std::string scene = c.scene;
        if (scene == "Stage57") {
            // The cast is not checked at run time, so each branch has to name the manager that its
            // scene really holds.
            auto* s57 = static_cast<Stage57Manager*>(stage);
            if (c.win)
                ASSERT_TRUE(s57->Swipe(37, "drop1"));
            else
                s57->TapDaisya();
        } else if (scene == "Stage58") {
            auto* s58 = static_cast<Stage58Manager*>(stage);
            if (c.win)
                ASSERT_TRUE(s58->Swipe(37, "drop2"));
            else
                s58->TapYan();
        } else {
            ASSERT_TRUE(static_cast<Stage59Manager*>(stage)->Swipe(38, "drop1"));
        }
        // No frame has run since the action, so the block panel must go up within the call itself.
        EXPECT_TRUE(k.Hud().panel_block->activeSelf());
        // The extra half second lets a late line still be traced, so the failure shows its actual
        // time.
        k.engine.RunFor(c.at + 0.5);
        ExpectWithinAFrame(TimeOf(k, c.last, from) - startAt, c.at);
        if (c.win) {
            // Here -1 is the wanted answer: a win inside the episode moves to the next scene
            // without tracing a clear or showing an advert.
            EXPECT_EQ(TimeOf(k, "clear 83", from), -1);
            EXPECT_EQ(TimeOf(k, "ad i show", from), -1);
        } else {
            EXPECT_GE(TimeOf(k, "bgm NO", from), 0);
        }
    }
}

TEST(Stages55To59Test, StageFiftyNineDancesFadesTheVolumeAndReleasesTheBlockPanel) {
    StageKit k;
    auto* stage = k.Load<Stage59Manager>("Stage59");
    ASSERT_TRUE(stage);
    k.engine.RunFor(5);
    std::size_t from = k.engine.trace().Lines().size();
    double dropAt = k.engine.Time();
    ASSERT_TRUE(stage->Swipe(38, "drop1"));

    // At 7.3 s the dances are over but the scene has not yet changed, so the final positions can
    // still be read.
    k.engine.RunFor(7.3);
    engine::GameObject* ota20 = Named("ota20");
    EXPECT_EQ(ota20->transform.localPosition, (engine::Vector3{-283, 45, 0}));
    EXPECT_EQ(ota20->transform.localScale.x, 1);
    // Twice a cycle for the otaku's nine cycles; boss B dances silently.
    int stageOne = 0;
    const auto& lines = k.engine.trace().Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        stageOne += lines[i].kind == "sound" && lines[i].details == "STAGE 1";
    EXPECT_EQ(stageOne, 18);
    EXPECT_EQ(Named("bossB2")->transform.localPosition.x, -1500);
    EXPECT_EQ(Named("gori1")->transform.localPosition, (engine::Vector3{237, 28, 0}));
    // The fade takes the last two of the 9.5 s, from about 7.5 s, so the volume is still full
    // here.
    EXPECT_FLOAT_EQ(Music().GetAudioVolume(), 1);

    while (!k.engine.scenes().IsLoaded("Ending") && k.engine.Time() - dropAt < 11) k.engine.RunFrame();
    // The loop stops on the frame that loads the ending, so the clock itself gives the load time.
    // The volume check after it allows two frames of fading, 2/45/3 or about 0.015.
    ExpectWithinAFrame(k.engine.Time() - dropAt, 9.5);
    // Two seconds at a third of the full scale a second leave about a third.
    EXPECT_NEAR(Music().GetAudioVolume(), 1.0 / 3, 2 * Frame / 3);
    EXPECT_FALSE(k.Hud().panel_block->activeSelf());
    // Two frames let the ending start, after which the volume has to be back at full.
    k.engine.RunFrame();
    k.engine.RunFrame();
    EXPECT_FLOAT_EQ(Music().GetAudioVolume(), 1);
    EXPECT_TRUE(engine::FindObjectByName("exitBtn", true));
}

TEST(Stages55To59Test, WithTheAudioMutedStageFiftyNineLeavesTheVolumeAlone) {
    StageKit k;
    auto* stage = k.Load<Stage59Manager>("Stage59");
    ASSERT_TRUE(stage);
    k.engine.RunFor(5);
    // The mute has to come before the drop, so that it is already in force when the fade would
    // begin.
    Music().SoundPause(true);
    ASSERT_TRUE(stage->Swipe(38, "drop1"));
    double dropAt = k.engine.Time();
    while (!k.engine.scenes().IsLoaded("Ending") && k.engine.Time() - dropAt < 11) {
        k.engine.RunFrame();
        // Checked on every frame, because a fade that was undone at the end would pass a single
        // final check.
        EXPECT_FLOAT_EQ(Music().GetAudioVolume(), 1);
    }
    // The loop also ends at its 11 s limit, so the load is confirmed separately.
    EXPECT_TRUE(k.engine.scenes().IsLoaded("Ending"));
}

// "Ending" records the episode by its stage id; the book routes that id to the episode's first scene.
TEST(Stages55To59Test, TheEndingRecordsTheStageIdTheTableGivesTheEpisode) {
    StageKit k;
    for (int scene = 55; scene <= 59; ++scene) {
        SCOPED_TRACE(scene);
        const Stage* row = StageStaticData::Instance().GetStageBySceneID(scene);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->StageID, EndingManager::EpisodeStageID);
        EXPECT_TRUE(row->IsEndStage);
    }
    // Five scenes share this stage id, so the reverse lookup has several candidates and must give
    // 55, the first; any other would start the episode partway through.
    EXPECT_EQ(StageStaticData::Instance().GetSceneIDByStageID(EndingManager::EpisodeStageID), 55);
}
