/*
 * Runs a stage with one way to clear it and two ways to lose. Drops of the colors and the chalk
 * each set a flag, in either order, and TapPoint needs both before it sends the boss past and
 * clears the stage. The chalk also works on the wall, which ends in Out1, while the otaku's spot
 * ends in Out2 whatever the flags say. Each of these endings locks input first and then leaves the
 * timing to a routine.
 */
#include "scenestages/stages/Stage51Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage51Manager::Describe(engine::ClassBuilder<Stage51Manager>& c) {
    // usedChalk and usedColors are not bound, so they start false from the header.
    c.Field("buka0", &Stage51Manager::buka0)
        .Field("buka7", &Stage51Manager::buka7)
        .Field("buka32", &Stage51Manager::buka32)
        .Field("buka33", &Stage51Manager::buka33)
        .Field("buka53", &Stage51Manager::buka53)
        .Field("ota10", &Stage51Manager::ota10)
        .Field("ota11", &Stage51Manager::ota11)
        .Field("ota12", &Stage51Manager::ota12)
        .Field("ota13", &Stage51Manager::ota13)
        .Field("gori1", &Stage51Manager::gori1)
        .Field("boss1", &Stage51Manager::boss1)
        .Field("colors1", &Stage51Manager::colors1)
        .Field("chalk", &Stage51Manager::chalk)
        .Field("colors2", &Stage51Manager::colors2)
        .Field("line2", &Stage51Manager::line2)
        .Field("step", &Stage51Manager::step);
    c.Method("TapColors", &Stage51Manager::TapColors)
        .Method("TapChalk", &Stage51Manager::TapChalk)
        .Method("TapPoint", &Stage51Manager::TapPoint)
        .Method("TapOtaPoint", &Stage51Manager::TapOtaPoint);
}
ENGINE_REGISTER(Stage51Manager, StageManager::BaseStageManager, "Stage51Manager")

namespace {

// Shifts an object's local position at once, for the shaking step.
void Nudge(const engine::Ref<engine::GameObject>& object, float dx) {
    // Changes x directly instead of using MoveTo, so nothing brings the object back by itself:
    // each shift needs a matching one of opposite sign. An empty reference is skipped.
    if (object) object->transform.localPosition.x += dx;
}

}  // namespace

// ---- handlers ----

void Stage51Manager::TapColors() {
    Remove(colors1);
    TapItem(0);
}

void Stage51Manager::TapChalk() {
    Remove(chalk);
    TapItem(1);
}

// The spot hides the player only once it has both the colors and the line.
void Stage51Manager::TapPoint() {
    // Returns before SetUntouchable, so a tap made too early costs nothing and the player can
    // still fetch what is missing.
    if (!usedChalk || !usedColors) return;
    SetUntouchable();
    SoundStage(10);
    Swap(buka0, buka53);
    SetShown(boss1, true);
    StartCoroutine(BossAway());
}

void Stage51Manager::TapOtaPoint() {
    // No flag is tested here: this spot loses the stage even when the hiding place is ready.
    SetUntouchable();
    SetShown(buka0, false);
    SetShown(ota10, false);
    SetShown(buka32, true);
    SetShown(ota11, true);
    StartCoroutine(OtaStack());
}

// ---- drops ----

bool Stage51Manager::Swipe(int itemID, std::string dropObj) {
    // The drop place matters as much as the item: item 30 on drop1 draws the line the player
    // needs, but on drop2 it starts the losing wall sequence.
    if (itemID == 29 && dropObj == "drop1") {
        ColorsToPoint();
        return true;
    }
    if (itemID == 30 && dropObj == "drop1") {
        ChalkToPoint();
        return true;
    }
    if (itemID == 30 && dropObj == "drop2") {
        ChalkToWall();
        return true;
    }
    return false;
}

void Stage51Manager::ColorsToPoint() {
    SetShown(colors2, true);
    // One of the two conditions TapPoint checks; this drop neither locks input nor starts a
    // routine, so play goes on.
    usedColors = true;
    SoundStage(18);
}

void Stage51Manager::ChalkToPoint() {
    SetShown(line2, true);
    usedChalk = true;
    SoundStage(7);
}

void Stage51Manager::ChalkToWall() {
    SetUntouchable();
    Swap(buka0, buka33);
    SetShown(gori1, true);
    StartCoroutine(GoriStpp());
}

// ---- sequences ----

engine::Routine Stage51Manager::BossAway() {
    // The walk is given 3 and the wait is 4, so the boss has stopped for 1 before the stage
    // clears.
    MoveTo(boss1, 400, -135, 3);
    co_await engine::Wait(4);
    StageClear();
}

engine::Routine Stage51Manager::GoriStpp() {
    // The gorilla-man needs 0.8 to arrive; the wait of 1.3 keeps him on view for another 0.5
    // before the stage is lost.
    MoveTo(gori1, 42, 198, 0.8f);
    SoundStage(3);
    co_await engine::Wait(1.3);
    StageOut(OutType::Out1);
}

// Three shakes of the step while the otaku pushes, then he falls and catches the player.
engine::Routine Stage51Manager::OtaStack() {
    // Runs for i = 1, 2 and 3; each round waits 0.4 twice, so the shaking lasts about 2.4.
    for (int i = 1; i < 4; ++i) {
        Nudge(step, -8);
        Nudge(buka32, -8);
        Nudge(ota11, 26);
        co_await engine::Wait(0.4);
        // Undoes the first half of the round exactly: -8 and +8, 26 and -26 add up to zero, so the
        // objects do not drift from round to round.
        Nudge(step, 8);
        Nudge(buka32, 8);
        Nudge(ota11, -26);
        co_await engine::Wait(0.4);
    }
    Swap(ota11, ota12);
    SoundStage(10);
    co_await engine::Wait(1);
    // The pushing poses must go before the fallen ones appear, or the same figures would be seen
    // twice.
    SetShown(ota12, false);
    SetShown(buka32, false);
    SetShown(ota13, true);
    SetShown(buka7, true);
    SoundStage(3);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}
