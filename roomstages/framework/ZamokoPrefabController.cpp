/*
 * Plays the character's scenes as routines, each a chain of animator states with a fixed wait
 * after them. Many open with "Looking" for 1 s before the real action. Every state goes through
 * PlayState, and a caller that waits on a routine resumes when its last wait is over. The waits
 * are written here and not read from the clips, so clip lengths and waits have to be changed
 * together.
 */
#include "roomstages/framework/ZamokoPrefabController.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"

// PlayClothBadEnd and PlayMakibishiBad, the two routines that take a callback, are not in this
// list.
void ZamokoPrefabController::Describe(engine::ClassBuilder<ZamokoPrefabController>& c) {
    c.Field("zamokoAnimator", &ZamokoPrefabController::zamokoAnimator)
        .Field("zamokoFallAnimator", &ZamokoPrefabController::zamokoFallAnimator)
        .Field("HideGameObject", &ZamokoPrefabController::HideGameObject)
        .Method("PlayLooking", &ZamokoPrefabController::PlayLooking)
        .Method("PlayCatch", &ZamokoPrefabController::PlayCatch)
        .Method("PlayTakeAway", &ZamokoPrefabController::PlayTakeAway)
        .Method("PlayDown", &ZamokoPrefabController::PlayDown)
        .Method("PlayFall", &ZamokoPrefabController::PlayFall)
        .Method("PlaySquat", &ZamokoPrefabController::PlaySquat)
        .Method("PlaySitdown", &ZamokoPrefabController::PlaySitdown)
        .Method("PlayStaring", &ZamokoPrefabController::PlayStaring)
        .Method("PlayMakibishiDamage", &ZamokoPrefabController::PlayMakibishiDamage)
        .Method("PlayKonnyaku", &ZamokoPrefabController::PlayKonnyaku)
        .Method("PlayGoHome", &ZamokoPrefabController::PlayGoHome)
        .Method("PlayLeave", &ZamokoPrefabController::PlayLeave)
        .Method("GetMoney", &ZamokoPrefabController::GetMoney)
        .Method("PlayColudBad", &ZamokoPrefabController::PlayColudBad)
        .Method("PlaySun", &ZamokoPrefabController::PlaySun)
        .Method("PlayStage12EscapeRoom", &ZamokoPrefabController::PlayStage12EscapeRoom)
        .Method("PlayMove", &ZamokoPrefabController::PlayMove)
        .Method("PlayCrouch", &ZamokoPrefabController::PlayCrouch);
}
ENGINE_REGISTER(ZamokoPrefabController, BaseBehaviour, "ZamokoPrefabController")

void ZamokoPrefabController::PlayState(const std::string& state) {
    if (!zamokoAnimator) {
        engine::Log::Error("ZamokoPrefabController: no zamokoAnimator on \"" + gameObject().Path() +
                           "\" to play " + state);
        return;
    }
    zamokoAnimator->Play(state);
}

engine::Routine ZamokoPrefabController::PlayLooking() {
    PlayState("Looking");
    co_await engine::Wait(1);
}

// The same states and times as PlayLooking followed by PlayTakeAway, 5 s in all.
engine::Routine ZamokoPrefabController::PlayCatch() {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("TakeAway");
    co_await engine::Wait(4);
}

engine::Routine ZamokoPrefabController::PlayTakeAway() {
    PlayState("TakeAway");
    co_await engine::Wait(4);
}

// The argument is ignored, so the fall looks the same whatever position is passed; the routine
// takes 1.5 s.
engine::Routine ZamokoPrefabController::PlayDown(float /*topplePosision*/) {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("Topple");
    co_await engine::Wait(0.5);
}

// Takes 5 s, 4 of them for the fall itself, against 1.5 s for PlayDown.
engine::Routine ZamokoPrefabController::PlayFall() {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("Fall");
    co_await engine::Wait(4);
}

engine::Routine ZamokoPrefabController::PlaySquat() {
    PlayState("Squat");
    co_await engine::Wait(1);
}

engine::Routine ZamokoPrefabController::PlaySitdown() {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("SitDown");
    co_await engine::Wait(1);
}

engine::Routine ZamokoPrefabController::PlayStaring() {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("Staring");
    co_await engine::Wait(2);
}

engine::Routine ZamokoPrefabController::PlayMakibishiDamage() {
    PlayState("Looking");
    co_await engine::Wait(1);
    // Holds the look half a second longer than the other scenes do, so "Makibishi" starts at 1.5 s
    // and the routine ends at 2.5 s.
    co_await engine::Wait(0.5);
    PlayState("Makibishi");
    co_await engine::Wait(1);
}

engine::Routine ZamokoPrefabController::PlayKonnyaku() {
    PlayState("Konnyaku");
    co_await engine::Wait(0.8);
}

engine::Routine ZamokoPrefabController::PlayGoHome() {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("GoHome");
    co_await engine::Wait(1);
}

engine::Routine ZamokoPrefabController::PlayLeave() {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("Leave");
    co_await engine::Wait(1);
}

// The callback lets the caller change the stage in the middle of the scene. It runs 2 s after the
// start, and "ClothTakeAway" follows 0.8 s later; the whole takes 4.8 s.
engine::Routine ZamokoPrefabController::PlayClothBadEnd(std::function<void()> action) {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("ClothLeave");
    co_await engine::Wait(1);
    // An empty callback is allowed and skipped, since calling an empty std::function would throw.
    // The call is not awaited: a routine started inside it runs beside this one.
    if (action) action();
    co_await engine::Wait(0.8);
    PlayState("ClothTakeAway");
    co_await engine::Wait(2);
}

// Works like PlayClothBadEnd, but nothing separates the callback from the next state: both come at
// 2 s, and the routine ends at 4 s.
engine::Routine ZamokoPrefabController::PlayMakibishiBad(std::function<void()> action) {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("MakibishiBadToVeru");
    co_await engine::Wait(1);
    // Runs before "MakibishiBadHome" is asked for, so changes the callback makes at once are in
    // place when that state starts.
    if (action) action();
    PlayState("MakibishiBadHome");
    co_await engine::Wait(2);
}

// Looks, sits down and takes the money in three steps of 1 s each, then leaves; 7.2 s in all.
engine::Routine ZamokoPrefabController::GetMoney() {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("SitDown");
    co_await engine::Wait(1);
    PlayState("GetMoney");
    co_await engine::Wait(1);
    // HideGameObject disappears 3 s in, after the "GetMoney" state has had its second and 0.2 s
    // before "TakeAwayForMoney" begins. If those waits change, this moment has to be set again to
    // fit the animation.
    SetShown(HideGameObject, false);
    co_await engine::Wait(0.2);
    PlayState("TakeAwayForMoney");
    co_await engine::Wait(4);
}

// The longest single wait here, 7 s for "Wind", makes this routine 8 s long.
engine::Routine ZamokoPrefabController::PlayColudBad() {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("Wind");
    co_await engine::Wait(7);
}

engine::Routine ZamokoPrefabController::PlaySun() {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("Sun");
    co_await engine::Wait(3);
}

engine::Routine ZamokoPrefabController::PlayStage12EscapeRoom() {
    PlayState("Looking");
    co_await engine::Wait(1);
    PlayState("RoomAway");
    co_await engine::Wait(1);
}

// Starts at once, without the opening look, and returns after half a second, as PlayCrouch does.
engine::Routine ZamokoPrefabController::PlayMove() {
    PlayState("Move");
    co_await engine::Wait(0.5);
}

engine::Routine ZamokoPrefabController::PlayCrouch() {
    PlayState("Crouch");
    co_await engine::Wait(0.5);
}
