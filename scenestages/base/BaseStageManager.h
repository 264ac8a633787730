#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "scenestages/base/OutType.h"
#include "shell/common/ShowHide.h"
#include "shell/data/Stage.h"
#include "shell/hud/ItemSwipeTarget.h"

namespace StageManager {

// What every scene stage shares: when its scene starts it switches to the game track, finds its
// Stage row, binds the HUD, starts a tutorial when the row lists one and reports the level start;
// it gives out the stage's pick-ups by position; and it performs the clear and the out endings with
// their panels, sounds, saved progress, interstitial and analytics. A play takes only its first
// ending: a second clear or out is logged and does nothing.
class BaseStageManager : public engine::Component, public ItemSwipeTarget {
    ENGINE_COMPONENT(BaseStageManager)
public:
    static constexpr const char* HudTemplatePath = "Prefabs/UI/HUD";

    int thisStageNo = 0;
    engine::Ref<engine::GameObject> stage_background;
    std::optional<Stage> curStage;
    bool IsTutorialStart = false;
    std::vector<std::string> TapItems;
    std::vector<std::string> TutorialSteps;

    // The item bar's answer to an item dropped on a tagged drop area: true uses the item up.
    bool Swipe(int itemID, std::string dropObj) override;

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

    // For the tutorial stages, which keep their own list of step ids: appends the row's Tutorials
    // to it and shows entry 0; false when there is nothing to show.
    bool BeginTutorial(std::vector<std::string>& steps);
    // Shows entry k of the list; false, with a logged line, when the entry is missing or no number.
    bool ShowTutorialStep(const std::vector<std::string>& steps, std::size_t k);

    // The pieces the stage scripts are made of, beside SetShown, Swap and PlaceAt
    // (shell/common/ShowHide.h): moves are linear local moves with z = 0.
    static void MoveX(const engine::Ref<engine::GameObject>& object, float x, float seconds);
    static void MoveY(const engine::Ref<engine::GameObject>& object, float y, float seconds);
    static void MoveTo(const engine::Ref<engine::GameObject>& object, float x, float y, float seconds);
    // A prop drawn by one image that changes its picture (a door opening, a box showing its inside).
    static void ShowPicture(const engine::Ref<engine::Image>& image, const std::string& picture);
    // A pick-up takes its prop out of the scene.
    static void Remove(const engine::Ref<engine::GameObject>& object);
    static void SoundStage(int index);
    static void SoundSystem(int index);
    // Mirroring is a local scale of (-1, 1); unmirrored is (1, 1).
    static void Mirror(const engine::Ref<engine::GameObject>& object, bool mirrored);
    // A full-screen cover's picture fades linearly to that opacity.
    static void Fade(const engine::Ref<engine::Image>& cover, float alpha, float seconds);
    // The HUD's blocker: on and the view buttons hidden at an ending; on and off around an animation.
    static void SetUntouchable();
    static void ShowBlockPanel(bool show);
    // The HUD's stage panel: title, coins, hint button, item bar and view buttons.
    static void ShowStagePanel(bool show);

private:
    // True once, for the first ending of this play.
    bool TakeEnding(const char* which);
    bool ended_ = false;
};

}  // namespace StageManager
