#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Templates.h"
#include "shell/common/GameAutomation.h"
#include "shell/data/LanguageStaticData.h"
#include "shell/hud/HintManager.h"
#include "shell/hud/UIManager.h"
#include "shell/services/ReviewManager.h"
#include "tests/shell/services/RankFixture.h"

namespace {

struct BackControllerTest : ::testing::Test, RankFixture {
    // The back key as the phone, the window and the scenario runner deliver it.
    void PressBack() {
        // ASSERT leaves only this helper, not the calling test; it is here so that an unset
        // handler is not called.
        ASSERT_TRUE(GameAutomation().backKey);
        GameAutomation().backKey();
    }
    bool Loaded(const std::string& line) {
        for (auto& l : Lines("scene"))
            if (l == line) return true;
        return false;
    }
};

}  // namespace

TEST_F(BackControllerTest, TheFirstIsKeptAcrossLoadsAndALaterCopyGoesWhole) {
    BackController* first = MakeClient(Scene("Title"));
    // A mark on the object, so that the check after the load shows its state survived along with
    // the pointer.
    first->TitleVideo = true;
    EXPECT_EQ(BackController::Instance(), first);

    engine.scenes().LoadScene("StageSelect");
    engine.RunFrame();
    engine.RunFrame();
    ASSERT_EQ(BackController::Instance(), first) << "the kept one survives a single load";
    EXPECT_TRUE(first->TitleVideo);

    engine::Scene* later = Scene("Stage5");
    engine::GameObject* copyObject = later->CreateRoot(BackController::ObjectName);
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
    engine::Ref<engine::GameObject> copy(copyObject);
    engine::Ref<engine::GameObject> child(engine::CreateGameObject("part", copyObject));
    copyObject->AddComponent<BackController>();
    // The copy must not take over even for the moment before its object is destroyed.
    EXPECT_EQ(BackController::Instance(), first);
    engine.RunFrame();
    EXPECT_FALSE(copy) << "the copy's whole object is destroyed";
    EXPECT_FALSE(child);
    EXPECT_EQ(BackController::Instance(), first);
}

TEST_F(BackControllerTest, TheBackKeyLeavesTheAppOnlyFromTheMenuScenes) {
    struct Case {
        const char* scene;
        bool handled;
    };
    for (const Case& c : {Case{"Title", false}, Case{"StageSelect", false}, Case{"Stage5", true},
                          Case{"StageRy", true}, Case{"Ending", true}}) {
        SCOPED_TRACE(c.scene);
        engine::Scene* scene = Scene(c.scene);
        // Made in the first round only; the kept instance serves the later scenes.
        if (!BackController::Instance()) MakeClient(scene);
        engine.RunFrame();
        // Setting up the scene may leave lines of its own, so only growth after the key press
        // counts.
        std::size_t loadsBefore = Lines("scene").size();
        PressBack();
        engine.RunFrame();
        ASSERT_TRUE(sdk.LastBackResult().has_value());
        EXPECT_EQ(*sdk.LastBackResult(), c.handled);
        EXPECT_EQ(Lines("scene").size() > loadsBefore, c.handled);
        if (c.handled) {
            EXPECT_EQ(Lines("scene").back(), "load StageSelect single");
        }
    }
}

TEST_F(BackControllerTest, WithoutTheReceiverTheKeyIsLoggedNotLost) {
    Scene("Stage5");
    PressBack();
    // An empty result differs from false: nobody answered at all.
    EXPECT_FALSE(sdk.LastBackResult().has_value());
    bool logged = false;
    for (auto& l : Lines("log")) logged = logged || l.find("Back key") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(BackControllerTest, TheReviewButtonOpensTheStorePage) {
    engine::Scene* scene = Scene("StageSelect");
    auto* review = scene->CreateRoot("Review")->AddComponent<ReviewManager>();
    // Set before the request, because the store link is built from the package name.
    sdk.SetPackageName("com.example.veru");
    review->Request();
    EXPECT_EQ(Lines("url"), (std::vector<std::string>{"market://details?id=com.example.veru"}));
}

TEST_F(BackControllerTest, TheTemplateMakesTheObjectTheBackKeyIsSentTo) {
    Scene("Title");
    const engine::GameObject* tpl = engine::LoadTemplate("Prefabs/Shell/BackController");
    ASSERT_NE(tpl, nullptr);
    engine::Instantiate(*tpl);
    ASSERT_NE(BackController::Instance(), nullptr);
    // The key is delivered to an object by name, so a renamed template would no longer receive it.
    EXPECT_EQ(BackController::Instance()->gameObject().name, BackController::ObjectName);
    Scene("Stage5");
    PressBack();
    EXPECT_EQ(sdk.LastBackResult(), std::optional<bool>(true));
}

TEST_F(BackControllerTest, InAStageTheKeyClearsTheHudAndAsksItsStageButton) {
    player().Init();
    engine::Scene* stage = Scene("Stage5");
    MakeClient(stage);
    UIManager* hud = engine::Instantiate(*engine::LoadTemplate("Prefabs/UI/HUD"))->GetComponent<UIManager>();
    ASSERT_NE(hud, nullptr);
    engine.RunFrame();
    hud->ShowStagePanel(true);
    hud->ShowBlockPanel(true);
    hud->ShowTutorial(101);
    hud->TapHintBtn();
    // Both must be open beforehand, or the checks after the key press would pass without anything
    // having been closed.
    ASSERT_TRUE(hud->IsOpeningTutorialPanel());
    ASSERT_TRUE(hud->hintManager->gameObject().activeSelf());

    PressBack();
    EXPECT_EQ(sdk.LastBackResult(), std::optional<bool>(true));
    EXPECT_FALSE(hud->panel_block->activeSelf());
    EXPECT_FALSE(hud->IsOpeningTutorialPanel());
    EXPECT_FALSE(hud->hintManager->gameObject().activeSelf());
    EXPECT_FALSE(hud->panel_stage->activeSelf()) << "the stage button closes the HUD's panels";
    // The loading tip appears during the key press itself, while the scene load is checked only
    // after the next frame.
    EXPECT_EQ(hud->text_scene->text, LanguageStaticData::GetLanguageByCode("UI_LoadingTip"));
    engine.RunFrame();
    EXPECT_EQ(Lines("scene").back(), "load StageSelect single");
}
