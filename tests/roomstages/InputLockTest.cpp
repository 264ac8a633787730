/*
 * Shows that the input lock is a plain on/off flag and not a counter, and that while it is on it
 * swallows a tap meant for a button beneath it. The flag is driven by direct Show calls and then
 * by AnimationEventHelper methods invoked by name, and both routes are read back through the same
 * shared state.
 */
#include <gtest/gtest.h>

#include "engine/reflect/Registry.h"
#include "engine/ui/Button.h"
#include "roomstages/framework/AnimationEventHelper.h"
#include "tests/roomstages/RoomTestKit.h"

using roomtest::RoomFixture;

using InputLockTest = RoomFixture;

TEST_F(InputLockTest, OneReleaseUndoesEveryTakeAndTheLockTakesEveryTap) {
    engine::GameObject* door = Rect("Door", canvas, {0, 0}, {200, 400});
    int clicks = 0;
    door->AddComponent<engine::Button>()->AddListener([&] { ++clicks; });
    auto* lock = NoTouchColliderManager::Instance();
    // Show has to act on the lock lying in the fixture's scene, or the tap checks below would
    // prove nothing.
    ASSERT_EQ(&lock->gameObject(), &lockImage->gameObject()) << "the scene's lock registered itself";

    lock->Show(true);
    lock->Show(true);
    Tap(*door);
    EXPECT_EQ(clicks, 0) << "the lock lies over the door";
    lock->Show(false);
    EXPECT_FALSE(Locked()) << "not counted: one release after two takes unlocks";
    Tap(*door);
    EXPECT_EQ(clicks, 1);

    // Animation states take and release the same flag by name.
    engine::GameObject* actor = engine::CreateGameObject("Actor", canvas);
    auto* events = actor->AddComponent<AnimationEventHelper>();
    engine::InvokeMethod(*events, "AnimationStart", {});
    EXPECT_TRUE(Locked());
    engine::InvokeMethod(*events, "AnimationEnd", {});
    EXPECT_FALSE(Locked());
}
