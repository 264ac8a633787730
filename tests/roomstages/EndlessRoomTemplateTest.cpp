/*
 * Tests a row of rooms that seems endless because the room farthest behind is moved in front of
 * the others as the player goes on. The first tests place the rooms by hand and call the move
 * directly; the next uses the arrows, where the holder slides and the rooms are rearranged under
 * it. The last one hangs pictures in the frames of the same template and checks when the wrench
 * and the crow appear.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "roomstages/stages/DropStage12PictureController.h"
#include "roomstages/stages/Stage12PrefabController.h"
#include "tests/roomstages/RoomTestKit.h"

using roomtest::StageScene;

namespace {

// Keeps the order of the script's list, not the order on screen, so a test can tell which room was
// moved.
std::vector<float> RoomXs(const Stage12PrefabController& script) {
    std::vector<float> xs;
    for (auto& room : script.rooms) xs.push_back(room->transform.localPosition.x);
    return xs;
}

struct EndlessRoomRowTest : ::testing::Test {
    // The scene has to be declared before the script pointer: members are initialised in this
    // order, and the search needs the loaded scene.
    StageScene s{71};
    Stage12PrefabController* script = engine::FindObjectOfType<Stage12PrefabController>();

    void SetUp() override { ASSERT_NE(script, nullptr); }
    void Place(std::vector<float> xs) {
        // Cuts the list to the positions given. It must not be made longer than the scene's own
        // rooms, since added entries would refer to no room.
        script->rooms.resize(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) script->rooms[i]->transform.localPosition = {xs[i], 0, 0};
    }
};

// Gives null when the frame or its controller is missing; the callers dereference the result
// without a check.
DropStage12PictureController* Frame(int k) {
    auto* g = engine::FindObjectByName("Frame" + std::to_string(k));
    return g ? g->GetComponent<DropStage12PictureController>() : nullptr;
}

}  // namespace

TEST_F(EndlessRoomRowTest, EachMovePutsTheFarRoomBeyondTheOtherEnd) {
    Place({-1080, 0, 1080});
    script->InfiniteScrollRoom(Stage12PrefabController::MOVE_RIGHT);
    // The leftmost room goes one width of 1080 past the rightmost: 1080 + 1080 = 2160. On the next
    // move the room at 0 is leftmost and goes to 2160 + 1080 = 3240.
    EXPECT_EQ(RoomXs(*script), (std::vector<float>{2160, 0, 1080}));
    script->InfiniteScrollRoom(Stage12PrefabController::MOVE_RIGHT);
    EXPECT_EQ(RoomXs(*script), (std::vector<float>{2160, 3240, 1080}));

    Place({-1080, 0, 1080});
    script->InfiniteScrollRoom(Stage12PrefabController::MOVE_LEFT);
    // The mirror case: the rightmost room, at 1080, goes to -1080 - 1080 = -2160.
    EXPECT_EQ(RoomXs(*script), (std::vector<float>{-1080, 0, -2160}));
    script->InfiniteScrollRoom(Stage12PrefabController::MOVE_LEFT);
    EXPECT_EQ(RoomXs(*script), (std::vector<float>{-1080, -3240, -2160}));

    script->InfiniteScrollRoom(0);
    script->InfiniteScrollRoom(3);
    EXPECT_EQ(RoomXs(*script), (std::vector<float>{-1080, -3240, -2160})) << "other moves do nothing";
}

TEST_F(EndlessRoomRowTest, OnEqualPositionsTheLaterRoomIsMoved) {
    Place({0, 0, 1080});
    script->InfiniteScrollRoom(Stage12PrefabController::MOVE_RIGHT);
    // The first two rooms are both leftmost at 0, and the second one moves to 1080 + 1080 = 2160.
    // To the left, the third of two equal rooms moves to 0 - 1080 = -1080.
    EXPECT_EQ(RoomXs(*script), (std::vector<float>{0, 2160, 1080}));
    Place({0, 1080, 1080});
    script->InfiniteScrollRoom(Stage12PrefabController::MOVE_LEFT);
    EXPECT_EQ(RoomXs(*script), (std::vector<float>{0, 1080, -1080}));
}

TEST(EndlessRoomTemplateTest, TheArrowsSlideTheHolderOneRoomAndWaitForTheSlide) {
    StageScene s(88);
    s.RunFor(1);
    auto* holder = s.controller->stageGameObject.Get();
    s.controller->OnClickRightButton();
    s.RunFor(0.4);
    auto* arrow = s.controller->RightButton->GetComponent<engine::Image>();
    EXPECT_FALSE(arrow->raycastTarget) << "arrows wait for the slide";
    s.RunFor(0.5);
    EXPECT_FLOAT_EQ(holder->transform.localPosition.x, -1080);
    EXPECT_TRUE(arrow->raycastTarget);
    // Six steps to the left from -1080 give -1080 + 6 * 1080 = 5400. Each wait of 0.9 s outlasts
    // the slide, so no click meets a disabled arrow.
    for (int i = 0; i < 6; ++i) {
        s.controller->OnClickLeftButton();
        s.RunFor(0.9);
    }
    EXPECT_FLOAT_EQ(holder->transform.localPosition.x, 5 * 1080);
    // The room shown is always there: one room stands at minus the holder's position.
    bool shown = false;
    // Rooms are children of the sliding holder, so one at -5400 under a holder at 5400 stands at
    // 0, in view.
    for (auto& room : engine::FindObjectOfType<Stage12PrefabController>()->rooms)
        shown = shown || room->transform.localPosition.x == -5 * 1080;
    EXPECT_TRUE(shown);
}

TEST(EndlessRoomTemplateTest, TheWrenchComesWithTheFifthDistinctRightPicture) {
    StageScene s(71);
    s.RunFor(1);
    auto* script = engine::FindObjectOfType<Stage12PrefabController>();
    // The picture for frame k is right[k - 1]; frame 5 takes item 6, so ids and frame numbers do
    // not match throughout.
    const int right[] = {1, 2, 3, 4, 6};
    for (int k = 1; k <= 4; ++k) s.TakeAndDrop(right[k - 1], *Frame(k));
    // The same right picture once more counts once.
    s.TakeAndDrop(1, *Frame(1));
    // The repeated picture adds no second entry, so four are counted and the wrench stays hidden.
    EXPECT_EQ(script->SuccessItemIds, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(s.Active("Canvas/StageHolder/Stage71/Rooms/Room3/Wrench"));
    s.TakeAndDrop(6, *Frame(5));
    EXPECT_TRUE(s.Active("Canvas/StageHolder/Stage71/Rooms/Room3/Wrench"));
    EXPECT_FALSE(NoTouchColliderManager::Instance()->IsShown());
    EXPECT_TRUE(s.Lines("gameover").empty());

    // A wrong picture after the wrench still brings the crow.
    s.TakeAndDrop(6, *Frame(1));
    // Item 6 was right for frame 5 but is wrong for frame 1, so a picture is judged by its frame.
    // Input is locked at once, and the game over follows about 2 s later.
    EXPECT_TRUE(NoTouchColliderManager::Instance()->IsShown());
    s.RunFor(2.1);
    EXPECT_EQ(s.Lines("gameover"), (std::vector<std::string>{"12"}));
    EXPECT_FALSE(s.Active("Canvas/StageHolder/Stage71/Rooms/Room1/AttackCrow"));
}
