/*
 * Makes the probe's fields and taps reachable by name and hands each tap on to the shared HUD.
 * Start has to bind a stage first, since both taps return at once while the HUD has none.
 */
#include "tests/shell/hud/probe/HudProbeStage.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Templates.h"
#include "shell/data/StageStaticData.h"
#include "shell/hud/UIManager.h"

void HudProbeStage::Describe(engine::ClassBuilder<HudProbeStage>& c) {
    c.Field("sceneID", &HudProbeStage::sceneID)
        .Field("stage_background", &HudProbeStage::stage_background)
        .Method("TapClear", &HudProbeStage::TapClear)
        .Method("TapOut", &HudProbeStage::TapOut);
}
ENGINE_REGISTER(HudProbeStage, void, "HudProbeStage")

void HudProbeStage::Start() {
    if (!UIManager::Instance())
        if (const engine::GameObject* hud = engine::LoadTemplate(HudTemplatePath)) engine::Instantiate(*hud);
    // Asked again because the template may not have loaded; then there is no HUD and nothing is
    // bound.
    if (UIManager* hud = UIManager::Instance())
        hud->SetStage(StageStaticData::Instance().GetStageBySceneID(sceneID), stage_background.Get());
}

void HudProbeStage::TapClear() {
    UIManager* hud = UIManager::Instance();
    if (!hud || !hud->curStage) return;
    hud->SetUntouchable();
    hud->SetStageClear(hud->curStage->ClearSprite);
}

void HudProbeStage::TapOut(int n) {
    UIManager* hud = UIManager::Instance();
    // Keeps n within 1 to 3, so the last branch of the picture choice below can only mean 3.
    if (!hud || !hud->curStage || n < 1 || n > 3) return;
    const Stage& s = *hud->curStage;
    hud->SetUntouchable();
    hud->SetStageOut(n == 1 ? s.OutSprite1 : n == 2 ? s.OutSprite2 : s.OutSprite3, n);
}
