/*
 * Runs the ending scene: Init switches the music, adjusts the HUD and starts the animation, and
 * the two click handlers lead out of it. The audio and HUD singletons are checked at each use, so
 * a missing one skips only its own step.
 */
#include "roomstages/framework/EndingSceneController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/TwitterController.h"
#include "shell/audio/AudioManager.h"
#include "shell/hud/UIManager.h"

void EndingSceneController::Describe(engine::ClassBuilder<EndingSceneController>& c) {
    c.Field("endingAnimation", &EndingSceneController::endingAnimation)
        .Method("OnClickEndButton", &EndingSceneController::OnClickEndButton)
        .Method("OnClickTweet", &EndingSceneController::OnClickTweet);
}
ENGINE_REGISTER(EndingSceneController, BaseBehaviour, "EndingSceneController")

void EndingSceneController::Init() {
    BaseBehaviour::Init();
    engine::Log::Info("Home Scene Ending");
    auto* music = hv::AudioManager::Instance();
    // A track that is already RYENDING is left alone instead of being changed to itself.
    if (music && music->gMType != hv::AudioManager::BGMType::RYENDING)
        music->ChangeBGM(hv::AudioManager::BGMType::RYENDING);
    if (auto* hud = UIManager::Instance()) hud->DisableCionTxtObj();
    if (!endingAnimation) return;
    // The object is activated before Play, so the animation starts on an active object.
    endingAnimation->SetActive(true);
    if (auto* animator = endingAnimation->GetComponent<engine::Animator>()) animator->Play("Ending");
}

void EndingSceneController::OnClickEndButton() {
    if (auto* hud = UIManager::Instance()) hud->TapGoToHvByVideo();
    // Replaces the track chosen by Init, even when there is no HUD to take the player back.
    if (auto* music = hv::AudioManager::Instance()) music->ChangeBGM(hv::AudioManager::BGMType::RYGAME);
}

void EndingSceneController::OnClickTweet() {
    TwitterController::OpenLink();
}
