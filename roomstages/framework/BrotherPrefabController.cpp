/*
 * Each public routine logs its name, starts one fixed state through the shared helper PlayOn and
 * then waits. The two use separate animators, so starting one does not replace the state of the
 * other.
 */
#include "roomstages/framework/BrotherPrefabController.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

void BrotherPrefabController::Describe(engine::ClassBuilder<BrotherPrefabController>& c) {
    c.Field("brotherCrackerAnimator", &BrotherPrefabController::brotherCrackerAnimator)
        .Field("brotherFireExtinguisherAnimator", &BrotherPrefabController::brotherFireExtinguisherAnimator)
        .Method("PlayCracker", &BrotherPrefabController::PlayCracker)
        .Method("PlayFireExtinguisher", &BrotherPrefabController::PlayFireExtinguisher);
}
ENGINE_REGISTER(BrotherPrefabController, BaseBehaviour, "BrotherPrefabController")

namespace {
// A missing animator is logged with its field name and the owner's path, so the faulty prefab can
// be found, and the routine then carries on to its wait.
void PlayOn(engine::Animator* animator, const char* field, const char* state,
            const engine::GameObject& owner) {
    if (!animator) {
        engine::Log::Error(std::string("BrotherPrefabController: no ") + field + " on \"" + owner.Path() +
                           "\" to play " + state);
        return;
    }
    animator->Play(state);
}
}  // namespace

engine::Routine BrotherPrefabController::PlayCracker() {
    engine::Log::Info("PlayCracker");
    PlayOn(brotherCrackerAnimator.Get(), "brotherCrackerAnimator", "Cracker", gameObject());
    // A fixed wait, not tied to the length of the state: whoever awaits this routine resumes after
    // it even if the animation still runs or never started.
    co_await engine::Wait(1);
}

engine::Routine BrotherPrefabController::PlayFireExtinguisher() {
    engine::Log::Info("PlayFireExtinguisher");
    PlayOn(brotherFireExtinguisherAnimator.Get(), "brotherFireExtinguisherAnimator", "FireExtinguisher",
           gameObject());
    co_await engine::Wait(1);
}
