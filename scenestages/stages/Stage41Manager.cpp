/*
 * Runs a stage with three hiding places that lead to one clearing walk and two losing ones. The
 * piano and the drum each need two taps, the first to open and the second to hide, while the chair
 * acts at once. The losing paths share BossStop and OutFlow, which learn from outNo where the boss
 * halts and how the player is found, so outNo has to be set before BossStop starts.
 */
#include "scenestages/stages/Stage41Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage41Manager::Describe(engine::ClassBuilder<Stage41Manager>& c) {
    c.Field("boss1", &Stage41Manager::boss1)
        .Field("boss2", &Stage41Manager::boss2)
        .Field("boss5", &Stage41Manager::boss5)
        .Field("buka0", &Stage41Manager::buka0)
        .Field("buka13", &Stage41Manager::buka13)
        .Field("piano1", &Stage41Manager::piano1)
        .Field("piano2", &Stage41Manager::piano2)
        .Field("piano3", &Stage41Manager::piano3)
        .Field("drum1", &Stage41Manager::drum1)
        .Field("drum2", &Stage41Manager::drum2)
        .Field("drum3", &Stage41Manager::drum3)
        .Field("drum4", &Stage41Manager::drum4);
    c.Method("TapPiano1", &Stage41Manager::TapPiano1)
        .Method("TapPiano2", &Stage41Manager::TapPiano2)
        .Method("TapDrum", &Stage41Manager::TapDrum)
        .Method("TapChair", &Stage41Manager::TapChair);
}
ENGINE_REGISTER(Stage41Manager, StageManager::BaseStageManager, "Stage41Manager")

void Stage41Manager::SetDrumPicture(const std::string& picture) {
    if (drum1) drum1->sprite = picture;
}

// ---- handlers ----

void Stage41Manager::TapPiano1() {
    Swap(piano1, piano2);
    SoundStage(5);
}

void Stage41Manager::TapPiano2() {
    SetUntouchable();
    SoundStage(5);
    SetShown(buka0, false);
    Swap(piano2, piano3);
    // Placed before being shown, so the boss does not appear at his old position first. He then
    // covers 1500 units, from -443 to 1057, in the 3 s that SetStageClear waits.
    PlaceAt(boss1, -443, -81);
    SetShown(boss1, true);
    MoveTo(boss1, 1057, -81, 3);
    StartCoroutine(SetStageClear());
}

// The first tap only opens the drum; climbing in is the second.
void Stage41Manager::TapDrum() {
    // drumNo goes from 1 to 2 and never back, so a second tap always commits the player, whatever
    // was tapped in between.
    if (drumNo == 1) {
        SetDrumPicture(drum2);
        drumNo = 2;
        SoundStage(4);
    } else {
        SetUntouchable();
        SetShown(buka0, false);
        SetDrumPicture(drum4);
        StartCoroutine(ChangeDrum());
        SoundStage(9);
    }
}

void Stage41Manager::TapChair() {
    SetUntouchable();
    SoundStage(28);
    Swap(buka0, buka13);
    PlaceAt(boss1, -743, -81);
    SetShown(boss1, true);
    // boss2 is put at the x where boss1 will stop, so that the later swap does not make him jump
    // sideways.
    PlaceAt(boss2, 257, -92);
    outNo = 2;
    StartCoroutine(BossStop());
}

// ---- sequences ----

engine::Routine Stage41Manager::SetStageClear() {
    co_await engine::Wait(3);
    StageClear();
}

engine::Routine Stage41Manager::ChangeDrum() {
    // The climbing-in picture stays for a second before the hidden one replaces it, and the boss
    // is not shown until then.
    co_await engine::Wait(1);
    SetDrumPicture(drum3);
    SoundStage(4);
    SetShown(boss1, true);
    outNo = 1;
    StartCoroutine(BossStop());
}

engine::Routine Stage41Manager::BossStop() {
    // Only 1 and 2 reach this point, since ChangeDrum and TapChair both set outNo first. From the
    // chair the walk is 1000 units, -743 to 257, in 2 s.
    if (outNo == 1) {
        MoveTo(boss1, -440, -81, 2);
    } else {
        MoveTo(boss1, 257, -81, 2);
    }
    co_await engine::Wait(2);
    StartCoroutine(OutFlow());
}

// The chair is seen at once; in the drum the boss has to look in first.
engine::Routine Stage41Manager::OutFlow() {
    co_await engine::Wait(0.5);
    Swap(boss1, boss2);
    SoundStage(0);
    co_await engine::Wait(1);
    // The chair path ends 1.5 s after this routine starts. The drum path adds two more seconds,
    // one for boss5 looking in and one for the found picture, which is the climbing-in picture
    // drum4 used again.
    if (outNo != 2) {
        Swap(boss2, boss5);
        co_await engine::Wait(1);
        SetDrumPicture(drum4);
        SoundStage(3);
        co_await engine::Wait(1);
    }
    StageOut(OutType::Out1);
}
