/*
 * Slides a window sideways on each tap and keeps isWindowOpen in step. Open and Close take the
 * input lock, play their sound and start moveWindow, which releases the lock once the slide time
 * is over. OpenBathRoom is a separate one-way move that uses neither the lock nor the flag.
 */
#include "roomstages/framework/WindowController.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Image.h"
#include "roomstages/framework/AudioManager.h"
#include "roomstages/framework/NoTouchColliderManager.h"
#include "shell/common/TweenHelper.h"

void WindowController::Describe(engine::ClassBuilder<WindowController>& c) {
    c.Field("slideWidth", &WindowController::slideWidth)
        .Field("isWindowOpen", &WindowController::isWindowOpen)
        .Method("OnClickWindow", &WindowController::OnClickWindow)
        .Method("Open", &WindowController::Open)
        .Method("Close", &WindowController::Close)
        .Method("OpenBathRoom", &WindowController::OpenBathRoom);
}
// The base is given as void because this class derives straight from engine::Component, not from
// BaseBehaviour.
ENGINE_REGISTER(WindowController, void, "WindowController")

namespace {
void InputLock(bool on) {
    if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(on);
}

void PlayCommon(int index) {
    if (zamoko::AudioManager::Exists())
        zamoko::AudioManager::Instance()->Play(AudioStageEnums::Common, index);
}
}  // namespace

void WindowController::OnClickWindow() {
    if (isWindowOpen) {
        Close();
    } else {
        Open();
    }
}

// Does not test isWindowOpen itself: a second call would slide the window one more width to the
// left. OnClickWindow makes that choice for taps.
void WindowController::Open() {
    InputLock(true);
    PlayCommon(7);
    StartCoroutine(moveWindow(-slideWidth, gameObject().transform.localPosition));
    // The flag changes as the slide starts, not when it ends; the lock is what keeps taps out in
    // between.
    isWindowOpen = true;
}

void WindowController::Close() {
    InputLock(true);
    PlayCommon(8);
    StartCoroutine(moveWindow(slideWidth, gameObject().transform.localPosition));
    isWindowOpen = false;
}

void WindowController::OpenBathRoom() {
    PlayCommon(7);
    engine::Vector3 at = gameObject().transform.localPosition;
    TweenHelper::MoveTo(&gameObject(), {at.x - 300, at.y, 0}, 0.8f, "", nullptr, true, 0);
    // With raycastTarget off the image no longer receives pointer hits.
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->raycastTarget = false;
}

// The slideWidth parameter is signed and hides the field of the same name: with a width of 250,
// opening from x = 100 goes to -150, and closing from there comes back to 100.
engine::Routine WindowController::moveWindow(int slideWidth, engine::Vector3 localPosition) {
    TweenHelper::MoveTo(&gameObject(), {localPosition.x + static_cast<float>(slideWidth), localPosition.y, 0},
                        0.8f, "", nullptr, true, 0);
    // Must match the 0.8 s of the tween above; a shorter wait would free input while the window
    // still moves, and the next slide would be measured from a halfway position.
    co_await engine::Wait(0.8f);
    InputLock(false);
}
