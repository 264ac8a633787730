#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "scenestages/base/BaseStageManager.h"

// One bucket item lies about, yankee A hands over the other. The bucket set at the point lets the
// boss walk by; the plain buckets or the door give the player away.
class Stage36Manager : public StageManager::BaseStageManager {
    ENGINE_COMPONENT(Stage36Manager)
public:
    engine::Ref<engine::GameObject> buka0;
    engine::Ref<engine::GameObject> buka2;
    engine::Ref<engine::GameObject> buka6;
    engine::Ref<engine::GameObject> buka7;
    engine::Ref<engine::GameObject> buka8;
    engine::Ref<engine::GameObject> buka56;
    engine::Ref<engine::GameObject> boss1;
    engine::Ref<engine::GameObject> boss2;
    engine::Ref<engine::GameObject> yanA1;
    engine::Ref<engine::GameObject> yanA2;
    engine::Ref<engine::GameObject> door1;
    engine::Ref<engine::GameObject> buckets2;
    bool getBuckets = false;

    bool Swipe(int itemID, std::string dropObj) override;
    void Update() override;

    void TapBuckets2();
    void TapYanA();
    void TapDoor();

    void BucketSetToPoint();
    void BucketsToPoint();

private:
    engine::Routine GetBuckets();
    engine::Routine YanAway();
    engine::Routine OutFlow();
    engine::Routine BossStop();
    engine::Routine BossAway();
};
