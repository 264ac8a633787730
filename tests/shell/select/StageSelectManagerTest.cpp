/*
 * Runs the stage-select scene on seeded preferences and checks its cells, pages, taps, video
 * unlock, rank page and rank mode. A SelectBook loads the scene, runs one frame and sets its trace
 * mark; a test then calls the manager, raises a hub event or taps the screen, and reads widget
 * state or the trace lines written since the mark. A new Mark before the action keeps earlier
 * lines out of the result. Scene loads and adverts need the engine to run, so frames pass between
 * such an action and its check.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/data/PreferencesManager.h"
#include "shell/data/StageStaticData.h"
#include "tests/engine/TestEngine.h"
#include "tests/shell/select/SelectFixture.h"

namespace {

// What a cell shows: U open, A waiting for a video, L locked, C cleared.
char LookOf(const StageItem& cell) {
    bool ok = SelectBook::Shown(cell.obj_ok), mask = SelectBook::Shown(cell.obj_mask),
         video = SelectBook::Shown(cell.obj_video);
    if (ok && !mask && !video) return 'C';
    // The cleared sign together with a mask or a video sign is no valid look; '?' matches no
    // expected letter, so the comparison fails instead of passing as 'C'.
    if (ok) return '?';
    if (!mask && !video) return 'U';
    if (mask && video) return 'A';
    if (mask) return 'L';
    // Only a video sign without its mask gets this far.
    return '?';
}

// The service scene that a room-stage scene pulls in beside itself is not the book's doing.
std::vector<std::string> SceneLoads(SelectBook& b) {
    std::vector<std::string> out;
    // Since starts at the last Mark, so the caller has to mark just before the action it wants to
    // judge.
    for (auto& line : b.Since("scene"))
        if (line.rfind("load ", 0) == 0 && line != "load Bootstrap additive") out.push_back(line);
    return out;
}

}  // namespace

TEST(StageSelectManagerTest, CellsShowTheUnlockedRangeTheNextStageAndClearedStagesWhateverTheRange) {
    struct Case {
        const char* what;
        std::vector<SelectBook::Pref> prefs;
        std::map<int, char> looks;
    };
    // UnlockStage N opens stages 1 to N, offers N + 1 for a video and locks the rest, while a
    // clear key overrides each of these. With N = 5, stages 4 and 5 are U, 6 is A and 7 is L, yet
    // 40 is C. If 6 is cleared already, the video offer does not move on to 7.
    const Case cases[] = {
        {"fresh profile", {}, {{1, 'U'}, {2, 'A'}, {3, 'L'}, {84, 'L'}}},
        {"stage 5 unlocked, 3 and 40 cleared",
         {{"UnlockStage", 5}, {"StageClear_3", 1}, {"StageClear_40", 1}},
         {{3, 'C'}, {4, 'U'}, {5, 'U'}, {6, 'A'}, {7, 'L'}, {40, 'C'}}},
        {"the next stage already cleared", {{"UnlockStage", 5}, {"StageClear_6", 1}}, {{6, 'C'}, {7, 'L'}}},
        {"everything unlocked", {{"UnlockStage", 84}}, {{1, 'U'}, {83, 'U'}, {84, 'U'}}},
        {"a clear key holding 2 is no clear", {{"StageClear_1", 2}}, {{1, 'U'}}},
        {"an UnlockStage below 1 opens stage 1", {{"UnlockStage", -3}}, {{1, 'U'}, {2, 'A'}, {3, 'L'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectBook b(c.prefs);
        // Cell indexes with at(), which throws on a short list, so a wrong count has to end the
        // test here.
        ASSERT_EQ(b.manager->items_stage.size(), 84u);
        for (auto [stage, look] : c.looks) EXPECT_EQ(LookOf(*b.Cell(stage)), look) << "stage " << stage;
        for (int stage = 1; stage <= 84; ++stage) {
            EXPECT_EQ(b.Cell(stage)->_stageID, stage);
            EXPECT_EQ(b.Cell(stage)->text_no->text, std::to_string(stage));
        }
    }
    // Zero is not just corrected silently: exactly this one error has to be logged.
    SelectBook corrupt({{"UnlockStage", 0}});
    EXPECT_EQ(LoggedErrors(corrupt.engine),
              std::vector<std::string>{"UnlockStage 0 is below 1; the book opens with stage 1"});
}

TEST(StageSelectManagerTest, CellIconsArriveByTheStageRowsAddress) {
    SelectBook b;
    b.engine.RunFrame();
    // Stage 1 has icon 60 and stage 31 has icon 1, so an address built from the stage number
    // instead of the row would fail here.
    EXPECT_EQ(b.Cell(1)->img_icon->sprite, "Icon_Stage60");
    EXPECT_EQ(b.Cell(31)->img_icon->sprite, "Icon_Stage1");
    EXPECT_EQ(b.Cell(84)->img_icon->sprite, StageStaticData::Instance().GetStageByStageID(84)->StageIcon);
}

TEST(StageSelectManagerTest, TheBookOpensAtTheProgressAndItsPageDecidesArrowsCounterAndReplayButton) {
    struct Case {
        const char* what;
        std::vector<SelectBook::Pref> prefs;
        int page;
        bool memory;
    };
    // Pages count from 0 and hold six stages, so the opening page is (N - 1) / 6: stage 6 gives 0,
    // stage 7 gives 1, 31 gives 5 and 85 gives 14. Larger values stay at 14, the rank page. The
    // case with 12 unlocked ends on page 14 without the replay button, so a late page alone is not
    // enough to show it.
    const Case cases[] = {
        {"fresh", {}, 0, false},
        {"stage 6", {{"UnlockStage", 6}}, 0, false},
        {"stage 7", {{"UnlockStage", 7}}, 1, false},
        {"stage 30: the fifth page keeps the opening", {{"UnlockStage", 30}}, 4, false},
        {"stage 31", {{"UnlockStage", 31}}, 5, true},
        {"stage 84", {{"UnlockStage", 84}}, 13, true},
        {"stage 85", {{"UnlockStage", 85}}, 14, true},
        {"stage 84 cleared, whatever is unlocked", {{"UnlockStage", 12}, {"StageClear_84", 1}}, 14, false},
        {"a value beyond the book", {{"UnlockStage", 1000}}, 14, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectBook b(c.prefs);
        StageSelectManager& m = *b.manager;
        EXPECT_EQ(b.book().CurrentPage(), c.page);
        EXPECT_EQ(SelectBook::Shown(m.btn_left), c.page != 0);
        EXPECT_EQ(SelectBook::Shown(m.btn_right), c.page != 14);
        EXPECT_EQ(m.text_page->text, std::to_string(c.page + 1) + "/15");
        EXPECT_EQ(SelectBook::Shown(m.findMemory), c.memory);
        EXPECT_EQ(SelectBook::Shown(m.opening), !c.memory);
        EXPECT_FALSE(SelectBook::Shown(m.obj_lastPage));
        // The check above ran before the 0.2 s delay was over; this wait passes it.
        b.engine.RunFor(0.25);
        EXPECT_EQ(SelectBook::Shown(m.obj_lastPage), c.page == 14) << "the rank page's content, 0.2 s on";
    }
}

TEST(StageSelectManagerTest, PageButtonsStopAtTheEndsAndTheReplayButtonFollowsThePage) {
    SelectBook b({{"UnlockStage", 31}});
    StageSelectManager& m = *b.manager;
    m.TapRankBtn();
    EXPECT_EQ(b.book().CurrentPage(), 14);
    // On the last page both ways forward must leave the page as it is.
    for (auto tap : {&StageSelectManager::TapRightBtn, &StageSelectManager::TapRankBtn}) {
        (m.*tap)();
        EXPECT_EQ(b.book().CurrentPage(), 14);
    }
    // No frame runs between these taps, so the page number and both objects have to change within
    // the tap itself. The swap falls between index 5, the sixth page, and index 4.
    for (int page = 13; page >= 0; --page) {
        m.TapLeftBtn();
        ASSERT_EQ(b.book().CurrentPage(), page);
        EXPECT_EQ(SelectBook::Shown(m.findMemory), page + 1 >= 6) << page;
        EXPECT_EQ(SelectBook::Shown(m.opening), page + 1 < 6) << page;
    }
    m.TapLeftBtn();
    EXPECT_EQ(b.book().CurrentPage(), 0);
    m.TapRightBtn();
    EXPECT_EQ(b.book().CurrentPage(), 1);
}

TEST(StageSelectManagerTest, TheRankPagesContentShowsOnlyWhenThePlayerStaysOnIt) {
    SelectBook b;
    StageSelectManager& m = *b.manager;
    m.TapRankBtn();
    b.engine.RunFor(0.1);
    m.TapLeftBtn();
    // The page was left 0.1 s into the 0.2 s delay. This wait runs past the moment the content was
    // due, so a reveal that was not called off would show up here.
    b.engine.RunFor(0.3);
    EXPECT_FALSE(SelectBook::Shown(m.obj_lastPage));
    m.TapRightBtn();
    b.engine.RunFor(0.3);
    EXPECT_TRUE(SelectBook::Shown(m.obj_lastPage));
}

TEST(StageSelectManagerTest, ATappedCellOpensTheStageItShowsThroughTheShownPage) {
    {
        SelectBook b({{"UnlockStage", 31}});
        // Set after the fixture is built, because its constructor clears the flag; the tap has to
        // clear it again.
        PlayerData::IsRankLevel() = true;
        // The sign-in dialog opens by itself on an unclaimed day and is closed before the finger
        // goes to the page. The turn must also be at rest, since Tap aims at where the cell is on
        // screen at that moment.
        b.sign().Close();
        b.SettleTurn();
        b.Mark();
        b.Tap(b.Cell(31)->gameObject());
        b.engine.RunFrame();
        // The cell's own click sound; the stage that opens may play its start sound after it.
        auto sounds = b.Since("sound");
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), "SYSTEM 0");
        EXPECT_EQ(SceneLoads(b), std::vector<std::string>{"load Stage1 single"});
        EXPECT_FALSE(PlayerData::IsRankLevel());
    }
    // A room stage on another page, reached with the arrow.
    SelectBook room({{"UnlockStage", 31}});
    room.sign().Close();
    // From page 5 to page 4, which holds stages 25 to 30.
    room.manager->TapLeftBtn();
    room.SettleTurn();
    room.Mark();
    room.Tap(room.Cell(26)->gameObject());
    room.engine.RunFrame();
    // Rooms share the scene name StageRy, so the name cannot tell which stage was picked;
    // LevelWillIndex below does.
    EXPECT_EQ(SceneLoads(room), std::vector<std::string>{"load StageRy single"});
    EXPECT_EQ(PlayerData::Instance().LevelWillIndex, StageStaticData::Instance().GetSceneIDByStageID(26));
}

TEST(StageSelectManagerTest, CellTapsOnTheRankPageAndBadPlacesOnlyPlayTheSound) {
    SelectBook b({{"UnlockStage", 84}});
    b.manager->TapRankBtn();
    b.Mark();
    // The event carries a place on the shown page, not a stage number. Places run from 1 to 6, so
    // 7 and 0 fall outside, and place 1 has no stage while the rank page is shown.
    GlobalEventHandle::OnSelectStage().Raise(1);
    b.manager->TapLeftBtn();
    GlobalEventHandle::OnSelectStage().Raise(7);
    GlobalEventHandle::OnSelectStage().Raise(0);
    b.engine.RunFrame();
    EXPECT_EQ(b.Since("sound").size(), 3u);
    EXPECT_TRUE(SceneLoads(b).empty());
    // Two errors for three taps, matching the two places outside the page.
    EXPECT_EQ(LoggedErrors(b.engine).size(), 2u);
}

TEST(StageSelectManagerTest, TheVideoUnlockPaysOnlyOnItsRewardAndMarksTheStageAfter) {
    struct Case {
        const char* what;
        int unlock;
        bool reward;
    };
    for (const Case& c :
         {Case{"reward", 1, true}, Case{"closed early", 1, false}, Case{"the last stage", 83, true}}) {
        SCOPED_TRACE(c.what);
        SelectBook b({{"UnlockStage", c.unlock}});
        b.LoadAdverts();
        int next = c.unlock + 1;
        // The book opens on the page of the progress, and the next stage is on that page in each
        // case: stage 2 is place 2 of page 0, stage 84 is place 6 of page 13.
        b.manager->OnSelectStage(b.Cell(next)->PlaceOnPage());
        ASSERT_TRUE(b.sdk.IsShowingVideo());
        EXPECT_TRUE(c.reward ? b.sdk.Reward() : b.sdk.Close());
        b.engine.RunFor(0.1);
        int unlocked = c.reward ? next : c.unlock;
        EXPECT_EQ(b.manager->unlockStage, unlocked);
        EXPECT_EQ(PreferencesManager::GetUnlockStage(), unlocked);
        EXPECT_EQ(LookOf(*b.Cell(next)), c.reward ? 'U' : 'A');
        // After stage 84 there is no further cell whose look could change.
        if (next < 84) {
            EXPECT_EQ(LookOf(*b.Cell(next + 1)), c.reward ? 'A' : 'L');
        }
        EXPECT_TRUE(SceneLoads(b).empty()) << "the reward does not start the stage";
    }
    // Without a video only the preparation toast shows.
    SelectBook none;
    none.sdk.SetFill(engine::AdKind::Video, false);
    none.Mark();
    none.manager->OnSelectStage(2);
    none.engine.RunFor(0.1);
    EXPECT_FALSE(none.sdk.IsShowingVideo());
    EXPECT_EQ(none.Since("toast"), std::vector<std::string>{"视频在准备中"});
    EXPECT_EQ(PreferencesManager::GetUnlockStage(), 1);
}

TEST(StageSelectManagerTest, TheRankPageReadsThePlayersRecordAndFollowsEveryRankReply) {
    SelectBook b({{"StageClear_84", 1}});
    StageSelectManager& m = *b.manager;
    EXPECT_EQ(m.text_level->text, "当前关卡：10");
    EXPECT_EQ(m.text_rank->text, "全服排名：未上榜");
    EXPECT_FALSE(SelectBook::Shown(m.obj_sync1));
    EXPECT_TRUE(SelectBook::Shown(m.obj_sync2));

    PlayerData& player = PlayerData::Instance();
    player.InRank = true;
    player.Rank = 12;
    player.IsGetRank = true;
    player.StageRank = 85;
    // The texts are read straight after Raise with no frame between, so the handler has to update
    // them during the call.
    GlobalEventHandle::OnGetRank().Raise();
    EXPECT_EQ(m.text_level->text, "当前关卡：85");
    EXPECT_EQ(m.text_rank->text, "全服排名：12");
    EXPECT_TRUE(SelectBook::Shown(m.obj_sync1));
    EXPECT_FALSE(SelectBook::Shown(m.obj_sync2));

    // Once the book is gone the hub no longer calls into it.
    b.engine.scenes().LoadScene("Title");
    // The old scene goes when the load is carried out, so a frame has to pass before the
    // subscribers are checked.
    b.engine.RunFrame();
    EXPECT_FALSE(GlobalEventHandle::OnGetRank().HasSubscribers());
    EXPECT_FALSE(GlobalEventHandle::OnSelectStage().HasSubscribers());
}

TEST(StageSelectManagerTest, RankModePlaysAStageDrawnFromTheSeededGeneratorAndOtherwiseTheUnlockedOne) {
    for (std::uint32_t seed : {1u, 2u, 99u, 12345u}) {
        SCOPED_TRACE(seed);
        SelectBook b({{"StageClear_84", 1}}, seed);
        // The generator as the book finds it: seeded, then drawn from by nothing else yet.
        engine::Random expected(seed);
        // This must stay the same single draw over the same range as the manager's; one extra draw
        // while the scene loads would also shift the result.
        int stage = expected.Range(1, 85);
        b.Mark();
        b.manager->TapRandomLevel();
        b.engine.RunFrame();
        EXPECT_TRUE(PlayerData::IsRankLevel());
        int scene = StageStaticData::Instance().GetSceneIDByStageID(stage);
        // From stage 31 on the scene name carries the scene ID, as with 31 and Stage1; lower
        // stages are rooms.
        std::string name = stage >= 31 ? "Stage" + std::to_string(scene) : "StageRy";
        EXPECT_EQ(SceneLoads(b), std::vector<std::string>{"load " + name + " single"}) << "stage " << stage;
    }
    SelectBook normal({{"UnlockStage", 40}});
    // Starts from the wrong value, so the test shows that the normal path resets it. Stage 40 then
    // loads Stage10.
    PlayerData::IsRankLevel() = true;
    normal.Mark();
    normal.manager->TapRandomLevel();
    normal.engine.RunFrame();
    EXPECT_FALSE(PlayerData::IsRankLevel());
    EXPECT_EQ(SceneLoads(normal), std::vector<std::string>{"load Stage10 single"});
}
