/*
 * Runs a stage about where two chemicals are poured. One dropped on the beaker loses at once with
 * Out1; the flask needs two pours, counted in usedChemi, and accepts them only after it has been
 * put on the desk. The second pour starts the smoke and then two coroutines side by side, one for
 * the remaining clouds and one for the boss's walk, the player's exit and the clear. The handlers
 * and drops only change the scene and start these sequences.
 */
#include "scenestages/stages/Stage48Manager.h"

#include "engine/reflect/ClassBuilder.h"

using StageManager::OutType;

void Stage48Manager::Describe(engine::ClassBuilder<Stage48Manager>& c) {
    c.Field("buka0", &Stage48Manager::buka0)
        .Field("buka2", &Stage48Manager::buka2)
        .Field("buka24", &Stage48Manager::buka24)
        .Field("buka25", &Stage48Manager::buka25)
        .Field("boss1", &Stage48Manager::boss1)
        .Field("ota5", &Stage48Manager::ota5)
        .Field("ota6", &Stage48Manager::ota6)
        .Field("beaker", &Stage48Manager::beaker)
        .Field("chemi1", &Stage48Manager::chemi1)
        .Field("chemi2", &Stage48Manager::chemi2)
        .Field("flask1", &Stage48Manager::flask1)
        .Field("flask2", &Stage48Manager::flask2)
        .Field("smoke1_1", &Stage48Manager::smoke1_1)
        .Field("smoke1_2", &Stage48Manager::smoke1_2)
        .Field("smoke1_3", &Stage48Manager::smoke1_3)
        .Field("smoke1_4", &Stage48Manager::smoke1_4)
        .Field("smoke1_5", &Stage48Manager::smoke1_5)
        .Field("smoke1_6", &Stage48Manager::smoke1_6)
        .Field("smoke1_7", &Stage48Manager::smoke1_7)
        .Field("smoke1_8", &Stage48Manager::smoke1_8)
        .Field("smoke1_9", &Stage48Manager::smoke1_9)
        .Field("smoke1_10", &Stage48Manager::smoke1_10)
        .Field("smoke1_11", &Stage48Manager::smoke1_11)
        .Field("smoke1_12", &Stage48Manager::smoke1_12)
        .Field("smoke1_13", &Stage48Manager::smoke1_13);
    c.Method("TapChamical1", &Stage48Manager::TapChamical1)
        .Method("TapChamical2", &Stage48Manager::TapChamical2)
        .Method("TapFlask", &Stage48Manager::TapFlask);
}
ENGINE_REGISTER(Stage48Manager, StageManager::BaseStageManager, "Stage48Manager")

const engine::Ref<engine::GameObject>& Stage48Manager::Smoke(int k) const {
    // A table of pointers to members lets a loop reach the clouds by number while each stays a
    // separately named field for Describe. The order of the entries is the order in which the
    // smoke appears.
    static constexpr engine::Ref<engine::GameObject> Stage48Manager::*clouds[SmokeCount] = {
        &Stage48Manager::smoke1_1,  &Stage48Manager::smoke1_2,  &Stage48Manager::smoke1_3,
        &Stage48Manager::smoke1_4,  &Stage48Manager::smoke1_5,  &Stage48Manager::smoke1_6,
        &Stage48Manager::smoke1_7,  &Stage48Manager::smoke1_8,  &Stage48Manager::smoke1_9,
        &Stage48Manager::smoke1_10, &Stage48Manager::smoke1_11, &Stage48Manager::smoke1_12,
        &Stage48Manager::smoke1_13};
    // k is not checked and must lie from 1 to SmokeCount: 1 gives entry 0 and 13 gives entry 12,
    // while 0 or 14 would read outside the table.
    return this->*clouds[k - 1];
}

// ---- handlers ----

void Stage48Manager::TapChamical1() {
    Remove(chemi1);
    TapItem(0);
}

void Stage48Manager::TapChamical2() {
    Remove(chemi2);
    TapItem(1);
}

// Once it stands on the desk the flask stays there.
void Stage48Manager::TapFlask() {
    if (setFlask) return;
    // Hidden rather than removed, because FlaskToDesk shows the same object again on the desk.
    SetShown(flask1, false);
    TapItem(2);
}

// ---- drops ----

bool Stage48Manager::Swipe(int itemID, std::string dropObj) {
    // The two chemicals are interchangeable: either may be poured first, and only the number of
    // pours matters.
    bool chemical = itemID == 23 || itemID == 24;
    if (chemical && dropObj == "drop1") {
        ChemiToBeaker();
        return true;
    }
    if (chemical && dropObj == "drop2") {
        ChemiToFlask();
        return true;
    }
    if (itemID == 25 && dropObj == "drop3") {
        FlaskToDesk();
        return true;
    }
    return false;
}

void Stage48Manager::ChemiToBeaker() {
    SetUntouchable();
    SoundStage(29);
    SetShown(buka0, false);
    SetShown(beaker, false);
    // One picture, buka25, takes the place of both the player and the beaker, so both are hidden
    // first.
    SetShown(buka25, true);
    StartCoroutine(OutFlow());
}

void Stage48Manager::ChemiToFlask() {
    Swap(buka0, buka24);
    StartCoroutine(ChemiToFlask_2());
    SoundStage(29);
}

// On the desk the flask itself takes the chemicals. The half-filled flask that replaces it after
// the first pour carries the same tag in the scene, so the second chemical has somewhere to go.
void Stage48Manager::FlaskToDesk() {
    SetShown(flask1, true);
    PlaceAt(flask1, 630, -10);
    // The flag does two jobs: TapFlask stops picking the flask up, and ChemiToFlask_2 no longer
    // returns at its first line.
    setFlask = true;
    if (flask1) flask1->tag = "drop2";
    SoundStage(4);
}

// ---- sequences ----

engine::Routine Stage48Manager::ChemiToFlask_2() {
    if (!setFlask) co_return;
    if (usedChemi == 0) {
        // usedChemi rises only after the wait, so a pour begun in that second would still read 0.
        // The block panel is up for just that span, and comes down once the count is 1 and the
        // player is back in his first pose.
        ShowBlockPanel(true);
        SetShown(flask1, false);
        co_await engine::Wait(1);
        SetShown(flask2, true);
        Swap(buka24, buka0);
        usedChemi += 1;
        ShowBlockPanel(false);
        co_return;
    }
    // Second pour. This path leads to the end of the stage, so input is locked for good instead of
    // being blocked for a moment, and buka24 stays until BossAway swaps it out.
    SetUntouchable();
    SetShown(flask2, false);
    co_await engine::Wait(1);
    SetShown(smoke1_1, true);
    SoundStage(22);
    co_await engine::Wait(0.3);
    SetShown(smoke1_2, true);
    co_await engine::Wait(0.3);
    SetShown(smoke1_3, true);
    SetShown(boss1, true);
    // Clouds 4 to 13 take ten steps of 0.3 s, 3 s in all, which matches the boss's walk of 3, so
    // the last cloud appears about when he is gone. Changing SmokeCount or the step shifts that.
    StartCoroutine(Mokumoku());
    StartCoroutine(BossAway());
}

// The rest of the smoke, one cloud every 0.3 s; none clears again.
engine::Routine Stage48Manager::Mokumoku() {
    for (int k = 4; k <= SmokeCount; ++k) {
        // Waiting before showing keeps the rhythm: cloud 4 comes 0.3 s after cloud 3 instead of
        // together with it.
        co_await engine::Wait(0.3);
        SetShown(Smoke(k), true);
    }
}

engine::Routine Stage48Manager::BossAway() {
    MoveTo(boss1, 1000, -185, 3);
    co_await engine::Wait(3);
    // buka2 has to be in view before its own move below. The clear comes 3 + 1.5 + 1 = 5.5 s after
    // this routine starts.
    Swap(buka24, buka2);
    SoundStage(1);
    co_await engine::Wait(1.5);
    SoundStage(2);
    MoveTo(buka2, -396, -140, 1);
    co_await engine::Wait(1);
    StageClear();
}

engine::Routine Stage48Manager::OutFlow() {
    co_await engine::Wait(0.5);
    // The otaku's picture changes half a second after the pour, and Out1 follows a second after
    // that.
    if (ota5) ota5->sprite = ota6;
    SoundStage(3);
    co_await engine::Wait(1);
    StageOut(OutType::Out1);
}
