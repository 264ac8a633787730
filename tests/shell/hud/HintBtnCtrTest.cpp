/*
 * Runs the hint buttons' controller once without a rewarded video and once with one, and checks
 * that exactly one of the two buttons is active.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/StandInSdk.h"
#include "engine/scene/Scene.h"
#include "shell/hud/HintBtnCtr.h"
#include "shell/services/AdManager.h"
#include "tests/TempFolder.h"

TEST(HintBtnCtrTest, ShowsTheVideoButtonOnlyWhileAVideoIsReady) {
    for (bool video : {false, true}) {
        SCOPED_TRACE(video);
        TempFolder data;
        engine::Engine e{TempFolder::Options(data.Path())};
        e.Global<engine::StandInSdk>().SetFill(engine::AdKind::Video, video);
        AdManager::Instance()->CheckVideo();
        e.RunFor(1.1);

        auto* scene = e.scenes().CreateEmpty("Stage", engine::LoadSceneMode::Single);
        auto* root = scene->CreateRoot("Buttons");
        auto* ctr = root->AddComponent<HintBtnCtr>();
        ctr->videoBtn = engine::CreateGameObject("Video", root);
        ctr->consumeBtn = engine::CreateGameObject("Coins", root);
        e.RunFrame();
        EXPECT_EQ(ctr->videoBtn->activeSelf(), video);
        EXPECT_EQ(ctr->consumeBtn->activeSelf(), !video);
    }
}
