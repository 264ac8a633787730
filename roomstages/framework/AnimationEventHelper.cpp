/*
 * Gives animations a set of argument-free methods, called by name, that start a sound or switch
 * the touch lock. Describe registers the names; each sound method passes a fixed set and index to
 * Play, which forwards them to the AudioManager. Two of them also start audioStop, which ends the
 * sound after a wait. AnimationStart and AnimationEnd go to the NoTouchColliderManager instead. No
 * state is kept here, and when a manager does not exist the call does nothing.
 */
#include "roomstages/framework/AnimationEventHelper.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/AudioManager.h"
#include "roomstages/framework/NoTouchColliderManager.h"

// Each string is the name by which the method is found, so it has to stay exactly as the callers
// spell it, odd spellings included. Renaming only the C++ method is harmless; changing the string
// breaks the link. A new method needs an entry here as well.
void AnimationEventHelper::Describe(engine::ClassBuilder<AnimationEventHelper>& c) {
    c.Method("StageCommonBrotherAngy", &AnimationEventHelper::StageCommonBrotherAngy)
        .Method("StartChaimu", &AnimationEventHelper::StartChaimu)
        .Method("Stage1ZamokoSrip", &AnimationEventHelper::Stage1ZamokoSrip)
        .Method("Stage2VeruDigHoll", &AnimationEventHelper::Stage2VeruDigHoll)
        .Method("Stage2VeruDropHoll", &AnimationEventHelper::Stage2VeruDropHoll)
        .Method("Stage4BrotherBananaEat", &AnimationEventHelper::Stage4BrotherBananaEat)
        .Method("Stage4ZamokoBananaSlip", &AnimationEventHelper::Stage4ZamokoBananaSlip)
        .Method("Stage5Cracker", &AnimationEventHelper::Stage5Cracker)
        .Method("Stage5FireExtinguisherAction", &AnimationEventHelper::Stage5FireExtinguisherAction)
        .Method("Stage6Ranpe", &AnimationEventHelper::Stage6Ranpe)
        .Method("Stage6MasgicAction", &AnimationEventHelper::Stage6MasgicAction)
        .Method("Stage6MagicRefrect", &AnimationEventHelper::Stage6MagicRefrect)
        .Method("Stage7Conch", &AnimationEventHelper::Stage7Conch)
        .Method("Stage8Rappa", &AnimationEventHelper::Stage8Rappa)
        .Method("Stage8TakeAway", &AnimationEventHelper::Stage8TakeAway)
        .Method("Stage11CatJump", &AnimationEventHelper::Stage11CatJump)
        .Method("Stage11CatDoorOpen", &AnimationEventHelper::Stage11CatDoorOpen)
        .Method("Stage12CrowAttack", &AnimationEventHelper::Stage12CrowAttack)
        .Method("Stage12FenceOpen", &AnimationEventHelper::Stage12FenceOpen)
        .Method("Stage13EatApple", &AnimationEventHelper::Stage13EatApple)
        .Method("Stage13BatWood", &AnimationEventHelper::Stage13BatWood)
        .Method("Stage13ZamokoDrop", &AnimationEventHelper::Stage13ZamokoDrop)
        .Method("Stage14Mask", &AnimationEventHelper::Stage14Mask)
        .Method("Stage14MusicBox", &AnimationEventHelper::Stage14MusicBox)
        .Method("Stage15JumpIn", &AnimationEventHelper::Stage15JumpIn)
        .Method("Stage16Burn", &AnimationEventHelper::Stage16Burn)
        .Method("Stage16WindBlow", &AnimationEventHelper::Stage16WindBlow)
        .Method("Stage17Chocorate", &AnimationEventHelper::Stage17Chocorate)
        .Method("Stage17Stone", &AnimationEventHelper::Stage17Stone)
        .Method("Stage17Mirror1", &AnimationEventHelper::Stage17Mirror1)
        .Method("Stage17Mirror2", &AnimationEventHelper::Stage17Mirror2)
        .Method("Stage17Mirror3", &AnimationEventHelper::Stage17Mirror3)
        .Method("Stage18CatBig", &AnimationEventHelper::Stage18CatBig)
        .Method("Stage18CatThreat", &AnimationEventHelper::Stage18CatThreat)
        .Method("Stage18CatZamoko", &AnimationEventHelper::Stage18CatZamoko)
        .Method("Stage19WallKick", &AnimationEventHelper::Stage19WallKick)
        .Method("Stage20Robot", &AnimationEventHelper::Stage20Robot)
        .Method("AnimationStart", &AnimationEventHelper::AnimationStart)
        .Method("AnimationEnd", &AnimationEventHelper::AnimationEnd);
}
ENGINE_REGISTER(AnimationEventHelper, void, "AnimationEventHelper")

void AnimationEventHelper::Play(AudioStageEnums set, int index) {
    // The instance is looked up on every call and may be null, in which case the event passes
    // silently.
    if (auto* audio = zamoko::AudioManager::Instance()) audio->Play(set, index);
}

// A coroutine, so it has to be handed to StartCoroutine to run alongside the animation. It waits
// for playTime and then stops the audio.
engine::Routine AnimationEventHelper::audioStop(float playTime) {
    co_await engine::Wait(playTime);
    // Looked up after the wait, not before it, because the manager may have gone in the meantime.
    // Stop is given no set or index, so it is not tied to the sound that started the wait.
    if (auto* audio = zamoko::AudioManager::Instance()) audio->Stop();
}

void AnimationEventHelper::StageCommonBrotherAngy() {
    // The index picks a sound within the set, so its meaning depends on the order of that set;
    // reordering a set changes what these methods play.
    Play(AudioStageEnums::Common, 11);
}

void AnimationEventHelper::StartChaimu() {
    Play(AudioStageEnums::Start, 0);
}

void AnimationEventHelper::Stage1ZamokoSrip() {
    Play(AudioStageEnums::Stage1, 0);
}

void AnimationEventHelper::Stage2VeruDigHoll() {
    Play(AudioStageEnums::Stage2, 0);
    // Play returns before the sound is over, so the cut-off is scheduled right after it, with a
    // wait of 2.
    StartCoroutine(audioStop(2));
}

void AnimationEventHelper::Stage2VeruDropHoll() {
    // Besides playing its sound, this event leaves a line in the log; no other method here does.
    engine::Log::Info("EndAnimationEvent");
    Play(AudioStageEnums::Stage2, 1);
}

void AnimationEventHelper::Stage4BrotherBananaEat() {
    Play(AudioStageEnums::Stage4, 0);
}

void AnimationEventHelper::Stage4ZamokoBananaSlip() {
    // Indexes follow the sound set, not the order of the methods: this stage uses 0 and 2, and
    // nothing here plays 1.
    Play(AudioStageEnums::Stage4, 2);
}

void AnimationEventHelper::Stage5Cracker() {
    Play(AudioStageEnums::Stage5, 0);
}

void AnimationEventHelper::Stage5FireExtinguisherAction() {
    Play(AudioStageEnums::Stage5, 2);
}

void AnimationEventHelper::Stage6Ranpe() {
    Play(AudioStageEnums::Stage6, 0);
}

void AnimationEventHelper::Stage6MasgicAction() {
    // Index 2 here and 1 in the next method are not swapped by accident of order; each number
    // belongs to its own event.
    Play(AudioStageEnums::Stage6, 2);
}

void AnimationEventHelper::Stage6MagicRefrect() {
    Play(AudioStageEnums::Stage6, 1);
}

void AnimationEventHelper::Stage7Conch() {
    Play(AudioStageEnums::Stage7, 0);
}

void AnimationEventHelper::Stage8Rappa() {
    Play(AudioStageEnums::Stage8, 1);
}

void AnimationEventHelper::Stage8TakeAway() {
    Play(AudioStageEnums::Stage8, 0);
}

void AnimationEventHelper::Stage11CatJump() {
    Play(AudioStageEnums::Stage11, 0);
}

void AnimationEventHelper::Stage11CatDoorOpen() {
    Play(AudioStageEnums::Stage11, 1);
}

void AnimationEventHelper::Stage12CrowAttack() {
    Play(AudioStageEnums::Stage12, 0);
}

void AnimationEventHelper::Stage12FenceOpen() {
    Play(AudioStageEnums::Stage12, 2);
    // Same pattern as Stage2VeruDigHoll, with a longer wait of 3.
    StartCoroutine(audioStop(3));
}

void AnimationEventHelper::Stage13EatApple() {
    Play(AudioStageEnums::Stage13, 0);
}

void AnimationEventHelper::Stage13BatWood() {
    Play(AudioStageEnums::Stage13, 1);
}

void AnimationEventHelper::Stage13ZamokoDrop() {
    Play(AudioStageEnums::Stage13, 2);
}

void AnimationEventHelper::Stage14Mask() {
    Play(AudioStageEnums::Stage14, 1);
}

void AnimationEventHelper::Stage14MusicBox() {
    Play(AudioStageEnums::Stage14, 0);
}

void AnimationEventHelper::Stage15JumpIn() {
    Play(AudioStageEnums::Stage15, 1);
}

void AnimationEventHelper::Stage16Burn() {
    Play(AudioStageEnums::Stage16, 1);
}

void AnimationEventHelper::Stage16WindBlow() {
    Play(AudioStageEnums::Stage16, 2);
}

void AnimationEventHelper::Stage17Chocorate() {
    Play(AudioStageEnums::Stage17, 2);
}

void AnimationEventHelper::Stage17Stone() {
    Play(AudioStageEnums::Stage17, 1);
}

void AnimationEventHelper::Stage17Mirror1() {
    // The three mirror events take indexes 3, 4 and 5 in turn, after the 1 and 2 used by the stone
    // and chocolate events.
    Play(AudioStageEnums::Stage17, 3);
}

void AnimationEventHelper::Stage17Mirror2() {
    Play(AudioStageEnums::Stage17, 4);
}

void AnimationEventHelper::Stage17Mirror3() {
    Play(AudioStageEnums::Stage17, 5);
}

void AnimationEventHelper::Stage18CatBig() {
    Play(AudioStageEnums::Stage18, 0);
}

void AnimationEventHelper::Stage18CatThreat() {
    Play(AudioStageEnums::Stage18, 1);
}

void AnimationEventHelper::Stage18CatZamoko() {
    Play(AudioStageEnums::Stage18, 2);
}

void AnimationEventHelper::Stage19WallKick() {
    Play(AudioStageEnums::Stage19, 1);
}

void AnimationEventHelper::Stage20Robot() {
    Play(AudioStageEnums::Stage20, 1);
}

void AnimationEventHelper::AnimationStart() {
    // Shows the lock until AnimationEnd hides it. The two events must come as a pair: an animation
    // that fires only this one leaves the lock shown until something else calls Show(false).
    if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(true);
}

void AnimationEventHelper::AnimationEnd() {
    // Passes false whether or not AnimationStart came first; nothing here counts nested starts, so
    // one end event is enough to ask for the lock to be hidden.
    if (auto* lock = NoTouchColliderManager::Instance()) lock->Show(false);
}
