/*
 * Runs a stage decided by the window, whose handler reads what the drops have prepared. A first
 * tap opens it; the next one loses with Out1 unless the rope has been fixed in between. With the
 * rope fixed, setTank decides between the clear and Out2. The drops only record windowNo, setRope
 * and setTank, and the coroutines started from the window report the ending. The tank may be set
 * before or after the rope, as long as it is there when the player climbs.
 */
#include "scenestages/stages/Stage47Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage47Manager::Describe(engine::ClassBuilder<Stage47Manager>& c) {
    c.Field("buka0", &Stage47Manager::buka0)
        .Field("buka9", &Stage47Manager::buka9)
        .Field("buka19", &Stage47Manager::buka19)
        .Field("buka20", &Stage47Manager::buka20)
        .Field("boss13", &Stage47Manager::boss13)
        .Field("boss14", &Stage47Manager::boss14)
        .Field("rope1", &Stage47Manager::rope1)
        .Field("rope2", &Stage47Manager::rope2)
        .Field("tank1", &Stage47Manager::tank1)
        .Field("tank2", &Stage47Manager::tank2)
        .Field("knock", &Stage47Manager::knock)
        .Field("toilet1_L", &Stage47Manager::toilet1_L)
        .Field("toilet3", &Stage47Manager::toilet3)
        .Field("window1", &Stage47Manager::window1)
        .Field("toilet2", &Stage47Manager::toilet2)
        .Field("toilet4", &Stage47Manager::toilet4)
        .Field("window2", &Stage47Manager::window2)
        .Field("point", &Stage47Manager::point)
        .Field("fadePanel", &Stage47Manager::fadePanel)
        .Field("fadeRect", &Stage47Manager::fadeRect);
    c.Method("TapTank2", &Stage47Manager::TapTank2)
        .Method("TapRope1", &Stage47Manager::TapRope1)
        .Method("TapToilet3", &Stage47Manager::TapToilet3)
        .Method("TapWindow", &Stage47Manager::TapWindow);
}
ENGINE_REGISTER(Stage47Manager, StageManager::BaseStageManager, "Stage47Manager")

// ---- handlers ----

void Stage47Manager::TapTank2() {
    Remove(tank2);
    TapItem(0);
}

void Stage47Manager::TapRope1() {
    Remove(rope1);
    TapItem(1);
}

// The other cubicle is empty.
void Stage47Manager::TapToilet3() {
    if (toilet3) {
        toilet3->sprite = toilet4;
        // With raycastTarget off the opened door takes no more taps, so this handler has no need
        // of a state flag.
        toilet3->raycastTarget = false;
    }
    SoundStage(11);
}

void Stage47Manager::TapWindow() {
    // windowNo runs 1, 2, 0. Untouched it is 1, so the first tap opens the window and makes it 2;
    // a second tap at 2 is the jump. RopeToEvent turns 2 into 0, and from then on a tap means
    // climbing.
    if (windowNo == 2) {
        SetUntouchable();
        Swap(buka0, buka9);
        SoundStage(10);
        StartCoroutine(OutFlow("drop"));
    } else if (windowNo == 1) {
        if (window1) window1->sprite = window2;
        SetShown(point, true);
        windowNo = 2;
        SoundStage(12);
    } else if (windowNo == 0 && setRope) {
        SetUntouchable();
        Swap(buka0, buka19);
        if (setTank) {
            StartCoroutine(ClearFlow());
        } else {
            if (toilet1_L) toilet1_L->sprite = toilet2;
            SetShown(boss13, true);
            SoundStage(11);
            StartCoroutine(OutFlow("boss"));
        }
    }
}

// ---- drops ----

bool Stage47Manager::Swipe(int itemID, std::string dropObj) {
    if (itemID == 22 && dropObj == "drop1") {
        // Nothing changes in the scene here: the drop calls TapItem as the pickups do, with index
        // 2 for the filled tank, which is then dropped as item 16 on drop2.
        TapItem(2);
        return true;
    }
    if (itemID == 16 && dropObj == "drop2") {
        TankToToilet();
        return true;
    }
    // The rope is the one drop here that can refuse, so its own result is passed on instead of a
    // fixed true.
    if (itemID == 15 && dropObj == "drop3") return RopeToEvent();
    return false;
}

void Stage47Manager::TankToToilet() {
    SetShown(tank1, true);
    setTank = true;
    SoundStage(4);
}

// The window spot shows only while the window is open; should a rope reach it otherwise, the rope
// stays in the bar rather than being used up for nothing.
bool Stage47Manager::RopeToEvent() {
    if (windowNo != 2) return false;
    windowNo = 0;
    SetShown(rope2, true);
    setRope = true;
    SoundStage(19);
    return true;
}

// ---- sequences ----

// Seven knocks, 0.6 s apart; the fade starts with the second and the clear comes with the last.
engine::Routine Stage47Manager::ClearFlow() {
    for (int i = 1; i < 8; ++i) {
        SetShown(knock, true);
        SoundStage(21);
        co_await engine::Wait(0.4);
        SetShown(knock, false);
        co_await engine::Wait(0.2);
        if (i == 2) {
            SetShown(buka19, false);
            // Started without co_await, so the fade runs beside the remaining knocks. Two rounds
            // have taken 1.2 s and the fade waits 3 s, giving 4.2 s, the same as seven rounds of
            // 0.6 s. A change to either timing pulls the clear away from the last knock.
            StartCoroutine(FadeControl());
        }
    }
}

engine::Routine Stage47Manager::FadeControl() {
    ShowStagePanel(false);
    SetShown(fadePanel, true);
    Fade(fadeRect, 1, 3);
    co_await engine::Wait(3);
    // The fade panel goes and the stage panel returns before StageClear, undoing the two calls
    // made ahead of the fade.
    SetShown(fadePanel, false);
    ShowStagePanel(true);
    StageClear();
}

// The string is taken by value because the coroutine still reads it after its first wait, when a
// temporary built from the caller's literal would be gone. Any type other than "drop" follows the
// boss path, which reaches Out2 after 1 + 0.5 + 1 = 2.5 s.
engine::Routine Stage47Manager::OutFlow(std::string type) {
    co_await engine::Wait(1);
    if (type == "drop") {
        StageOut(OutType::Out1);
        co_return;
    }
    Swap(boss13, boss14);
    SoundStage(3);
    co_await engine::Wait(0.5);
    Swap(buka19, buka20);
    co_await engine::Wait(1);
    StageOut(OutType::Out2);
}
