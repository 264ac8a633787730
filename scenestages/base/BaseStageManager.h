#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "scenestages/base/OutType.h"
#include "shell/data/Stage.h"

namespace StageManager {

// What every scene stage shares: when its scene starts it switches to the game track, finds its
// Stage row, binds the HUD, starts a tutorial when the row lists one and reports the level start;
// it gives out the stage's pick-ups by position; and it performs the clear and the out endings with
// their panels, sounds, saved progress, interstitial and analytics. A play takes only its first
// ending: a second clear or out is logged and does nothing.
class BaseStageManager : public engine::Component {
    ENGINE_COMPONENT(BaseStageManager)
public:
    int thisStageNo = 0;
    engine::Ref<engine::GameObject> stage_background;
    std::optional<Stage> curStage;
    bool IsTutorialStart = false;
    std::vector<std::string> TapItems;
    std::vector<std::string> TutorialSteps;

    // The item bar's answer to an item dropped on a tagged drop area: true uses the item up.
    virtual bool Swipe(int itemID, std::string dropObj);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    virtual void EnterStage();
    virtual void StageClear();
    virtual void StageOut(OutType outType);
    virtual void TapItem(int index);
    virtual void StartTutorial() {}
    virtual void OnStageEnabled() {}
    virtual void OnStageDestroyed() {}

    // The analytics level: StageRank + 1 in rank mode, else the row's stage id.
    std::string AnalyticsLevel() const;

private:
    // True once, for the first ending of this play.
    bool TakeEnding(const char* which);
    bool ended_ = false;
};

}  // namespace StageManager
