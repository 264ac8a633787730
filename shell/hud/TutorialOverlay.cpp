/*
 * Places the tutorial bubble and arrow from one table row and keeps the arrow moving while the
 * step is shown. ShowTutorial may be called again for the next step without closing first, since
 * it stops the old arrow loop before placing anything. TapCloseTutorial stops the same loop and
 * hides the panel.
 */
#include "shell/hud/TutorialOverlay.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/tween/Tween.h"
#include "shell/common/MathUtils.h"
#include "shell/common/ShowHide.h"
#include "shell/data/LanguageStaticData.h"
#include "shell/data/TutorialStaticData.h"

void TutorialOverlay::Describe(engine::ClassBuilder<TutorialOverlay>& c) {
    c.Field("panel_tutorial", &TutorialOverlay::panel_tutorial);
    c.Field("obj_log", &TutorialOverlay::obj_log);
    c.Field("text_tutorial", &TutorialOverlay::text_tutorial);
    c.Field("obj_arrow", &TutorialOverlay::obj_arrow);
    c.Method("ShowTutorial", &TutorialOverlay::ShowTutorial);
    c.Method("TapCloseTutorial", &TutorialOverlay::TapCloseTutorial);
}
ENGINE_REGISTER(TutorialOverlay, void, "TutorialOverlay")

void TutorialOverlay::ShowTutorial(int tutorialID) {
    const Tutorial* row = TutorialStaticData::Instance().GetTutorialByID(tutorialID);
    if (!row) {
        engine::Log::Info("Error：Can't Find Tutorial：" + std::to_string(tutorialID));
        return;
    }
    SetShown(panel_tutorial, true);
    // A loop left from the previous step would keep overwriting the arrow position set below.
    StopArrow();
    engine::Vector3 logScale = MathUtils::GetVec3ByString(row->LogScale);
    if (obj_log) {
        obj_log->transform.localPosition = MathUtils::GetVec3ByString(row->LogPos);
        obj_log->transform.localScale = logScale;
    }
    if (text_tutorial) {
        // The text takes the same scale as the bubble, so both grow together.
        text_tutorial->transform().localScale = logScale;
        text_tutorial->text = LanguageStaticData::GetLanguageByCode(row->LogMsg);
    }
    if (!obj_arrow) return;
    obj_arrow->transform.localScale = MathUtils::GetVec3ByString(row->ArrowScale);
    obj_arrow->transform.localPosition = MathUtils::GetVec3ByString(row->ArrowPos);
    // A row without an end position leaves the arrow standing still at ArrowPos. Otherwise it
    // travels to ArrowEndPos in 1.3 seconds, jumps back and starts over, endlessly because of the
    // -1.
    if (!row->ArrowEndPos.empty())
        engine::Tween::LocalMove(obj_arrow.Get(), MathUtils::GetVec3ByString(row->ArrowEndPos),
                                 ArrowLoopSeconds)
            .SetLoops(-1, engine::LoopType::Restart);
}

bool TutorialOverlay::IsOpeningTutorialPanel() const {
    return panel_tutorial && panel_tutorial->activeSelf();
}

void TutorialOverlay::TapCloseTutorial() {
    StopArrow();
    SetShown(panel_tutorial, false);
}

// Needed because an endless loop does not finish by itself.
void TutorialOverlay::StopArrow() {
    if (obj_arrow) engine::Tween::KillTweensOf(obj_arrow.Get());
}
