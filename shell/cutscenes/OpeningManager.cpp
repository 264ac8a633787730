/*
 * Plays the opening as three coroutines, each starting the next as its last step: BackMove for 10
 * s, Imagine for 4.2 s and AfterImagine for 6.5 s, about 20.7 s in all. Start reads the first-open
 * flag once, and that copy decides when the button appears and where it leads. TapNextBtn may come
 * while the coroutines still run, and leaving_ lets it act once.
 */
#include "shell/cutscenes/OpeningManager.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/tween/Tween.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/SceneMgr.h"
#include "shell/common/ShowHide.h"
#include "shell/cutscenes/CutsceneMotion.h"
#include "shell/data/PreferencesManager.h"

namespace {

void StageSound(int index) {
    hv::AudioManager::Instance()->SoundSE(hv::AudioManager::SoundType::STAGE, index);
}

}  // namespace

void OpeningManager::Describe(engine::ClassBuilder<OpeningManager>& c) {
    c.Field("background", &OpeningManager::background)
        .Field("nextBtn", &OpeningManager::nextBtn)
        .Field("buka48", &OpeningManager::buka48)
        .Field("buka49", &OpeningManager::buka49)
        .Field("buka59", &OpeningManager::buka59)
        .Field("boss31", &OpeningManager::boss31)
        .Field("boss32", &OpeningManager::boss32)
        .Field("boss33", &OpeningManager::boss33)
        .Field("comic", &OpeningManager::comic)
        .Field("mens", &OpeningManager::mens)
        .Field("imagine1", &OpeningManager::imagine1)
        .Field("imagine2", &OpeningManager::imagine2)
        .Field("imagine3", &OpeningManager::imagine3)
        .Field("sweat1", &OpeningManager::sweat1)
        .Field("sweat2", &OpeningManager::sweat2)
        .Method("TapNextBtn", &OpeningManager::TapNextBtn);
}
ENGINE_REGISTER(OpeningManager, void, "OpeningManager")

void OpeningManager::Start() {
    // Kept in a field because AfterImagine and TapNextBtn must follow the same choice as Start,
    // long after this read.
    isFirstOpen = PreferencesManager::IsFirstOpen();
    if (isFirstOpen) {
        SetShown(nextBtn.Get(), false);
    } else {
        SetShown(nextBtn.Get(), true);
        CutsceneMotion::Pulse(nextBtn.Get());
    }
    StartCoroutine(BackMove());
}

engine::Routine OpeningManager::BackMove() {
    engine::Tween::LocalMove(background.Get(), engine::Vector3{-360, 0, 0}, 8);
    // The pan takes 8 s, so the background stands still for half a second before the boss changes.
    co_await engine::Wait(8.5);
    Swap(boss31.Get(), boss32.Get());
    StageSound(0);
    co_await engine::Wait(1.5);
    StartCoroutine(Imagine());
}

// The three pictures come half a second apart, each with the same sound, and stay up through the
// blinking, which adds 4 x 0.8 = 3.2 s.
engine::Routine OpeningManager::Imagine() {
    SetShown(imagine1.Get(), true);
    StageSound(32);
    co_await engine::Wait(0.5);
    SetShown(imagine2.Get(), true);
    StageSound(32);
    co_await engine::Wait(0.5);
    SetShown(imagine3.Get(), true);
    StageSound(32);
    for (int i = 0; i < 4; ++i) {
        Swap(sweat2.Get(), sweat1.Get());
        co_await engine::Wait(0.4);
        // Played in the first of the four rounds only, so the sound is heard once and not at every
        // blink.
        if (i == 0) StageSound(7);
        // Each round ends on this swap, so the blinking always finishes in the same state.
        Swap(sweat1.Get(), sweat2.Get());
        co_await engine::Wait(0.4);
    }
    SetShown(imagine1.Get(), false);
    SetShown(imagine2.Get(), false);
    SetShown(imagine3.Get(), false);
    StartCoroutine(AfterImagine());
}

// The order matters: buka59 and boss32, swapped in earlier, must be hidden before buka49 and
// boss33 replace them, and those in turn before the comic shows.
engine::Routine OpeningManager::AfterImagine() {
    co_await engine::Wait(1);
    Swap(buka48.Get(), buka59.Get());
    StageSound(1);
    co_await engine::Wait(1.5);
    SetShown(buka59.Get(), false);
    SetShown(boss32.Get(), false);
    SetShown(buka49.Get(), true);
    SetShown(boss33.Get(), true);
    StageSound(33);
    co_await engine::Wait(1);
    SetShown(buka49.Get(), false);
    SetShown(boss33.Get(), false);
    SetShown(comic.Get(), true);
    SetShown(mens.Get(), true);
    co_await engine::Wait(0.5);
    StageSound(34);
    engine::Tween::LocalMove(mens.Get(), engine::Vector3{1291, -101, 0}, 2);
    co_await engine::Wait(2.5);
    // On later opens Start has already shown the button and set it pulsing; doing so again would
    // put a second endless tween on it.
    if (isFirstOpen) {
        SetShown(nextBtn.Get(), true);
        CutsceneMotion::Pulse(nextBtn.Get());
    }
}

void OpeningManager::TapNextBtn() {
    if (leaving_) return;
    leaving_ = true;
    if (!isFirstOpen) {
        SceneMgr::GoToStageSelect();
        return;
    }
    // Marked at the tap and not in Start, so an opening that ends before the tap is not counted as
    // seen.
    PreferencesManager::SetFirstOpen();
    SceneMgr::GoToStageByStageID(1);
}
