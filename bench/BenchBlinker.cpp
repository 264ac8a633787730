/*
 * Loads the engine with steady work: Start sets an endless tween on the object's height and starts
 * a routine that flips its active flag and shifts it sideways. All blinkers add to one
 * process-wide count, so a run resets it first and compares it with the expected total afterwards.
 */
#include "bench/BenchBlinker.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace bench {

namespace {
long long blinks = 0;
}

void BenchBlinker::Describe(engine::ClassBuilder<BenchBlinker>& c) {
    c.Field("period", &BenchBlinker::period)
        .Field("step", &BenchBlinker::step)
        .Field("lift", &BenchBlinker::lift)
        .Field("liftSeconds", &BenchBlinker::liftSeconds);
}
ENGINE_REGISTER(BenchBlinker, void, "BenchBlinker")

void BenchBlinker::Start() {
    engine::GameObject& self = gameObject();
    engine::Tween::LocalMoveY(&self, self.transform.localPosition.y + lift, liftSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
    // A routine stops when its own object is hidden, so the blink runs on the canvas above.
    engine::Canvas* host = self.GetComponentInParent<engine::Canvas>();
    // Without a canvas above, the object is lifted but does not blink.
    if (host) host->StartCoroutine(Blink(engine::Ref<engine::GameObject>(&self), period, step));
}

engine::Routine BenchBlinker::Blink(engine::Ref<engine::GameObject> target, double period, float step) {
    for (;;) {
        co_await engine::Wait(period);
        engine::GameObject* g = target.Get();
        // The object may be destroyed during the wait, so the handle is resolved again after each
        // one.
        if (!g) co_return;
        g->transform.localPosition.x += step;
        g->SetActive(!g->activeSelf());
        ++blinks;
    }
}

long long BenchBlinker::Blinks() {
    return blinks;
}

void BenchBlinker::ResetBlinks() {
    blinks = 0;
}

}  // namespace bench
