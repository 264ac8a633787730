/*
 * Drives the base stage manager through a bare subclass and checks how a play starts, ends, saves
 * progress and hands out pick-ups. Each test makes a fresh BaseKit, sets any saved state, calls
 * Probe with a scene id so that the start-up runs, then calls an ending or a tap and compares the
 * trace, the preferences, PlayerData and the HUD with fixed values. Scene ids and stage ids
 * differ: in the scenes used here the stage id is the scene id plus 30, so scene 5 is traced and
 * saved as stage 35.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Canvas.h"
#include "scenestages/base/BaseStageManager.h"
#include "shell/data/PreferencesManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/scenestages/StageTestKit.h"

using StageManager::OutType;

namespace {

// The base with its protected operations opened for the tests; notes when its tutorial starts.
class ProbeStageManager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(ProbeStageManager)
public:
    using BaseStageManager::StageClear;
    using BaseStageManager::StageOut;
    using BaseStageManager::TapItem;

    // Both flags are sampled inside StartTutorial, because the order of start-up steps can no
    // longer be seen once the frame is over.
    int tutorials = 0;
    bool hudBoundAtTutorial = false;
    bool startReportedAtTutorial = false;

protected:
    void StartTutorial() override {
        ++tutorials;
        hudBoundAtTutorial = UIManager::Instance() && UIManager::Instance()->curStage;
        // StageKit clears the trace after its own start-up, so an analytics line found here can
        // only come from this probe's start.
        for (auto& l : engine::Engine::Current().trace().Lines())
            startReportedAtTutorial |= l.kind == "analytics";
    }
};

struct BaseKit : StageKit {
    // A scene holding only the probe script for a scene id, started.
    ProbeStageManager* Probe(int sceneID) {
        engine::Scene* scene = engine.scenes().CreateEmpty("Probe", engine::LoadSceneMode::Single);
        engine::GameObject* root = scene->CreateRoot("Stage");
        root->AddComponent<engine::Canvas>();
        auto* stage = root->AddComponent<ProbeStageManager>();
        // The id has to be in place before the frame runs, since the start-up in that frame uses
        // it to look up the stage's row.
        stage->thisStageNo = sceneID;
        engine.RunFrame();
        return stage;
    }
};

}  // namespace

// There is nothing to describe, as the tests read and write the probe's fields directly.
void ProbeStageManager::Describe(engine::ClassBuilder<ProbeStageManager>&) {}
ENGINE_REGISTER(ProbeStageManager, StageManager::BaseStageManager, "ProbeStageManager")

TEST(BaseStageManagerTest, RankModeReportsTheRankLevelAndAFirstClearSetsTheRankToTheStage) {
    // Outside rank mode both reports carry the stage id, 35. In rank mode they carry the rank plus
    // one, and the finish is worked out after the clear has changed the rank: a first clear sets
    // 40 to 35 and reports 36, a replay raises 40 to 41 and reports 42.
    struct Case {
        const char* what;
        bool rankMode, clearedBefore;
        const char *start, *finish;
        int rankAfter;
    };
    // Stage id 35 (scene 5), the rank at 40 before the play.
    const Case cases[] = {
        {"first clear", false, false, "35", "35", 35},
        {"replay", false, true, "35", "35", 40},
        {"rank mode, first clear", true, false, "41", "36", 35},
        {"rank mode, replay", true, true, "41", "42", 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseKit k;
        // The rank, the mode and the earlier clear are all set before Probe, because the start
        // report is already made there.
        PlayerData::Instance().StageRank = 40;
        // The flag is reached through a static accessor, so it is written in every case, false
        // included, and no case depends on the one before.
        PlayerData::IsRankLevel() = c.rankMode;
        if (c.clearedBefore) PreferencesManager::SetStageClear(35);
        ProbeStageManager* stage = k.Probe(5);
        // The whole list is compared, so a second start report would fail as well.
        EXPECT_EQ(k.Lines("analytics"), std::vector<std::string>{std::string("analytics start ") + c.start});
        stage->StageClear();
        EXPECT_TRUE(k.Traced(std::string("analytics finish ") + c.finish));
        EXPECT_EQ(PlayerData::Instance().StageRank, c.rankAfter);
        EXPECT_TRUE(PreferencesManager::IsStageClear(35));
    }
    // An out in rank mode reports the untouched rank plus one, 41, and does not mark the stage as
    // cleared.
    BaseKit k;
    PlayerData::Instance().StageRank = 40;
    PlayerData::IsRankLevel() = true;
    k.Probe(5)->StageOut(OutType::Out1);
    EXPECT_TRUE(k.Traced("analytics fail 41"));
    EXPECT_FALSE(PreferencesManager::IsStageClear(35));
}

TEST(BaseStageManagerTest, AClearUnlocksTheNextStageOnlyWhenItIsFurther) {
    // Clearing stage 50 offers stage 51: a saved 50 moves up to 51, while 51 and 60 stay, so
    // replaying an early stage never takes progress away.
    struct Case {
        int unlockBefore, unlockAfter;
    };
    for (Case c : {Case{60, 60}, Case{50, 51}, Case{51, 51}}) {
        SCOPED_TRACE(c.unlockBefore);
        BaseKit k;
        PreferencesManager::SetUnlockStage(c.unlockBefore);
        k.Probe(20)->StageClear();  // stage id 50
        EXPECT_EQ(PreferencesManager::GetUnlockStage(), c.unlockAfter);
    }
}

TEST(BaseStageManagerTest, APlayTakesOnlyItsFirstEnding) {
    BaseKit k;
    ProbeStageManager* stage = k.Probe(5);
    stage->StageClear();
    stage->StageClear();
    stage->StageOut(OutType::Out1);
    // A second passes before the counting, so that a repeated effect arriving late would be
    // counted too.
    k.engine.RunFor(1);
    // A fresh profile holds 10 coins and the one accepted clear adds 1.
    EXPECT_EQ(PlayerData::Instance().Coin(), 11);
    EXPECT_EQ(k.Count("clear 35"), 1);
    EXPECT_EQ(k.Count("ad i show"), 1);
    EXPECT_EQ(k.Count("analytics finish 35"), 1);
    EXPECT_EQ(k.Count("pref StageClear_35 1"), 1);
    EXPECT_EQ(k.Count("pref UnlockStage 36"), 1);
    EXPECT_TRUE(k.Lines("out").empty());
    EXPECT_EQ(k.Lines("analytics").size(), 2u);  // start and finish
    EXPECT_EQ(k.Count("log warning A second ending (clear) of stage 35 was ignored"), 1);
    EXPECT_EQ(k.Count("log warning A second ending (out) of stage 35 was ignored"), 1);
}

TEST(BaseStageManagerTest, AnOutShowsThePictureAndSoundOfItsNumberAndSavesNothing) {
    BaseKit k;
    ProbeStageManager* stage = k.Probe(1);  // stage id 31
    // Zero is not a valid out number. It must be logged and turned away before the play is marked
    // as ended, or the real out below would be ignored.
    stage->StageOut(static_cast<OutType>(0));
    EXPECT_EQ(LoggedErrors(k.engine), std::vector<std::string>{"Out type 0 of scene 1 does not exist"});
    stage->StageOut(OutType::Out2);  // the bad call did not use up the ending
    k.engine.RunFrame();
    // The picture is named after the out number and the scene id, whereas the trace lines below
    // use the stage id, 31.
    EXPECT_EQ(k.Hud().img_out->sprite, "Out2_Stage1");
    EXPECT_TRUE(k.Hud().panel_out->activeSelf());
    EXPECT_TRUE(k.Traced("out 31 2"));
    EXPECT_TRUE(k.Traced("sound RESULT 3"));
    EXPECT_TRUE(k.Traced("analytics fail 31"));
    EXPECT_FALSE(PreferencesManager::IsStageClear(31));
    // The unlocked stage and the coins still have the values of a fresh profile.
    EXPECT_EQ(PreferencesManager::GetUnlockStage(), 1);
    EXPECT_EQ(PlayerData::Instance().Coin(), 10);
}

TEST(BaseStageManagerTest, AStageWithoutARowBindsNothingAndCannotEnd) {
    BaseKit k;
    ProbeStageManager* stage = k.Probe(500);
    EXPECT_EQ(LoggedErrors(k.engine), std::vector<std::string>{"Error，Can't Find Stage，ID：500"});
    // With no row bound, each of these calls has to return without any effect. The half second
    // afterwards gives delayed effects time to show up.
    stage->StageClear();
    stage->StageOut(OutType::Out1);
    stage->TapItem(0);
    k.engine.RunFor(0.5);
    EXPECT_TRUE(k.Lines("analytics").empty());
    EXPECT_FALSE(k.Traced("ad i show"));
    EXPECT_TRUE(k.Lines("pref").empty());
    EXPECT_TRUE(k.Lines("clear").empty());
    EXPECT_EQ(stage->tutorials, 0);
}

TEST(BaseStageManagerTest, PickUpsByPositionCheckTheirIndexAndParseTheirId) {
    BaseKit k;
    ProbeStageManager* stage = k.Probe(2);  // TapItems "44"
    ASSERT_EQ(stage->TapItems, std::vector<std::string>{"44"});
    // The list is replaced with one good id and three that cannot be parsed: letters, an empty
    // string, and digits too large for a 32-bit int.
    stage->TapItems = {"44", "abc", "", "99999999999"};
    // Indices 1 to 3 reach the bad ids and log errors in that order. Index 4 equals the list's
    // size and -1 lies below it, so those two only log that no item was found.
    for (int index : {1, 2, 3, 4, -1}) stage->TapItem(index);
    EXPECT_EQ(
        LoggedErrors(k.engine),
        (std::vector<std::string>{"Error：Load Item Fail，ItemID：abc", "Error：Load Item Fail，ItemID：",
                                  "Error：Load Item Fail，ItemID：99999999999"}));
    EXPECT_TRUE(k.Traced("log info Can't Find Item，Index：4"));
    EXPECT_TRUE(k.Traced("log info Can't Find Item，Index：-1"));
    EXPECT_FALSE(k.Hud().IsOpeningItemDialog());
    // The good entry comes last because it opens the dialog, which has to be still closed after
    // the failures.
    stage->TapItem(0);
    EXPECT_TRUE(k.Hud().IsOpeningItemDialog());
    EXPECT_EQ(k.Hud().cachedItemID, 44);
}

TEST(BaseStageManagerTest, AStageWhoseRowListsNoPickUpsHasNoList) {
    BaseKit k;
    ProbeStageManager* first = k.Probe(1);
    EXPECT_TRUE(first->TapItems.empty());
    // With an empty list even index 0 is out of range, and it takes the same logged path as any
    // other bad index.
    first->TapItem(0);
    EXPECT_TRUE(k.Traced("log info Can't Find Item，Index：0"));
}

TEST(BaseStageManagerTest, ATutorialStartsAfterTheHudIsBoundAndBeforeTheLevelStartIsReported) {
    BaseKit k;
    ProbeStageManager* tutorial = k.Probe(1);
    EXPECT_EQ(tutorial->tutorials, 1);
    EXPECT_TRUE(tutorial->hudBoundAtTutorial);
    EXPECT_FALSE(tutorial->startReportedAtTutorial);
    EXPECT_TRUE(k.Traced("analytics start 31"));
    EXPECT_TRUE(k.Traced("bgm RYGAME"));
}

TEST(BaseStageManagerTest, AStageWithoutTutorialsStartsNoneAndAnswersEveryDropWithNo) {
    BaseKit k;
    ProbeStageManager* plain = k.Probe(5);
    EXPECT_EQ(plain->tutorials, 0);
    // The probe does not override Swipe, so this is the base's own answer.
    EXPECT_FALSE(plain->Swipe(45, "drop1"));
}
