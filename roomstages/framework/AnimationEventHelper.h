#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "roomstages/framework/AudioStageEnums.h"

// The sounds and the input lock that animation states call at set frames, by method name, on the
// animated object.
class AnimationEventHelper : public engine::Component {
    ENGINE_COMPONENT(AnimationEventHelper)
public:
    void StageCommonBrotherAngy();
    void StartChaimu();
    void Stage1ZamokoSrip();
    void Stage2VeruDigHoll();
    void Stage2VeruDropHoll();
    void Stage4BrotherBananaEat();
    void Stage4ZamokoBananaSlip();
    void Stage5Cracker();
    void Stage5FireExtinguisherAction();
    void Stage6Ranpe();
    void Stage6MasgicAction();
    void Stage6MagicRefrect();
    void Stage7Conch();
    void Stage8Rappa();
    void Stage8TakeAway();
    void Stage11CatJump();
    void Stage11CatDoorOpen();
    void Stage12CrowAttack();
    void Stage12FenceOpen();
    void Stage13EatApple();
    void Stage13BatWood();
    void Stage13ZamokoDrop();
    void Stage14Mask();
    void Stage14MusicBox();
    void Stage15JumpIn();
    void Stage16Burn();
    void Stage16WindBlow();
    void Stage17Chocorate();
    void Stage17Stone();
    void Stage17Mirror1();
    void Stage17Mirror2();
    void Stage17Mirror3();
    void Stage18CatBig();
    void Stage18CatThreat();
    void Stage18CatZamoko();
    void Stage19WallKick();
    void Stage20Robot();
    void AnimationStart();
    void AnimationEnd();

private:
    static void Play(AudioStageEnums set, int index);
    // Stops whatever the room stages' player sounds once playTime has passed.
    engine::Routine audioStop(float playTime);
};
