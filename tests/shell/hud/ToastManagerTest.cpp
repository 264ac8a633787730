/*
 * Checks how toasts stack, fade and disappear, and which host shows them. The static calls on
 * ToastManager go to the current host, which loads a toast from its template and puts it at the
 * front of its list. The newest live host is the current one, and an older host takes over again
 * when it goes. Time passes only through the engine, so the waits in a test add up to the age of
 * each toast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Graphic.h"
#include "shell/hud/Toast.h"
#include "shell/hud/ToastManager.h"
#include "tests/TempFolder.h"
#include "tests/engine/TestEngine.h"

namespace {

// Texts in the order they were shown, which is the reverse of the host's list.
std::vector<std::string> Toasts(engine::Engine& e) {
    std::vector<std::string> out;
    for (auto& line : e.trace().Lines())
        if (line.kind == "toast") out.push_back(line.details);
    return out;
}

// The game's own toast host and template, in a scene of their own.
struct ToastFixture : ::testing::Test {
    TempFolder data;
    engine::Engine e{TempFolder::Options(data.Path())};
    engine::Scene* scene = e.scenes().CreateEmpty("Stage", engine::LoadSceneMode::Single);
    ToastManager* host = nullptr;

    void SetUp() override {
        e.SetTargetFrameRate(45);
        host = AddHost();
    }
    ToastManager* AddHost() {
        const engine::GameObject* prefab = engine::LoadTemplate("Prefabs/UI/ToastHost");
        if (!prefab) return nullptr;
        engine::GameObject* copy = engine::Instantiate(*prefab, nullptr);
        // The manager is looked for below the root as well, so a test that removes a host destroys
        // the manager's parent.
        return copy->GetComponentInChildren<ToastManager>();
    }
    static float Y(const engine::Ref<Toast>& t) { return t->gameObject().transform.localPosition.y; }
    // Height of one place in the stack: the toast's body plus the gap.
    static float Step(const engine::Ref<Toast>& t) { return t->fadeRect->transform.size.y + Toast::StackGap; }
};

}  // namespace

TEST_F(ToastFixture, ToastsStackUpwardsNewestLowestAndGoInTheOrderTheyCame) {
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(ToastManager::Instance(), host);
    ToastManager::Show("UI_NoCoin");
    e.RunFor(0.2);
    ToastManager::ShowMsg("视频在准备中");
    e.RunFor(0.2);
    ToastManager::ShowCoinToast(2);
    // The first toast is now 1.0 s old, the second 0.8 s and the third 0.6 s, and the moves that
    // make room have ended.
    e.RunFor(0.6);

    ASSERT_EQ(host->ToastList.size(), 3u);
    auto& list = host->ToastList;
    float step = Step(list[0]);
    EXPECT_GT(step, Toast::StackGap);
    EXPECT_FLOAT_EQ(Y(list[0]), step * 1);
    EXPECT_FLOAT_EQ(Y(list[1]), step * 2);
    EXPECT_FLOAT_EQ(Y(list[2]), step * 3);
    EXPECT_EQ(Toasts(e), (std::vector<std::string>{"金币不足", "视频在准备中", "金币×2"}));
    // The coin toast shows its own variant; the plain ones their text.
    EXPECT_TRUE(list[0]->obj_coinToast->activeSelf());
    EXPECT_EQ(list[0]->text_coinToast->text, "金币×2");
    EXPECT_TRUE(list[2]->text_toast->gameObject().activeSelf());
    EXPECT_EQ(list[2]->text_toast->text, "金币不足");

    // The oldest goes first, two seconds after it arrived; the others keep their slots.
    engine::Ref<Toast> oldest = list[2], middle = list[1], newest = list[0];
    // Brings the oldest to 2.05 s, just past its two seconds, while the others are at 1.85 s and
    // 1.65 s. Each 0.2 s after that takes the next one over the limit.
    e.RunFor(2.0 - 1.0 + 0.05);
    // The reference turns false once its toast has been destroyed.
    EXPECT_FALSE(oldest);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], newest.Get());
    EXPECT_FLOAT_EQ(Y(newest), step * 1);
    EXPECT_FLOAT_EQ(Y(middle), step * 2);
    e.RunFor(0.2);
    EXPECT_FALSE(middle);
    e.RunFor(0.2);
    EXPECT_FALSE(newest);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(host->gameObject().childCount(), 0u);
}

TEST_F(ToastFixture, BodyAndTextFadeOverTwoSeconds) {
    ASSERT_NE(host, nullptr);
    ToastManager::ShowCoinToast(8);
    e.RunFrame();  // the copy arrives
    ASSERT_EQ(host->ToastList.size(), 1u);
    engine::Ref<Toast> toast = host->ToastList[0];
    auto alpha = [](const engine::Ref<engine::GameObject>& g) {
        return g->GetComponent<engine::Graphic>()->color.a;
    };
    float bodyStart = alpha(toast->fadeRect);
    e.RunFor(1.0);
    // Halfway through the fade the body is at half its own starting alpha, which need not be 1;
    // coin and text start opaque.
    EXPECT_NEAR(alpha(toast->fadeRect), bodyStart * 0.5f, 0.05f);
    EXPECT_NEAR(alpha(toast->img_coin), 0.5f, 0.05f);
    EXPECT_NEAR(alpha(toast->text_coin_rect), 0.5f, 0.05f);
    // 1.9 s in, the toast is still there; the next wait takes it to 2.05 s and past its end.
    e.RunFor(0.9);
    ASSERT_TRUE(toast);
    e.RunFor(0.15);
    EXPECT_FALSE(toast);
}

TEST_F(ToastFixture, TheNewestHostServesAndAGoneHostHandsBack) {
    ASSERT_NE(host, nullptr);
    ToastManager* second = AddHost();
    EXPECT_EQ(ToastManager::Instance(), second);
    ToastManager::ShowMsg("a");
    e.RunFrame();
    EXPECT_EQ(second->ToastList.size(), 1u);
    EXPECT_TRUE(host->ToastList.empty());

    engine::Destroy(second->gameObject().parent());
    e.RunFrame();
    EXPECT_EQ(ToastManager::Instance(), host);

    engine::Destroy(host->gameObject().parent());
    e.RunFrame();
    EXPECT_EQ(ToastManager::Instance(), nullptr);
    ToastManager::Show("UI_NoCoin");
    e.RunFor(0.5);
    // Without a host no toast is traced. The text goes into one logged error instead.
    EXPECT_EQ(Toasts(e), (std::vector<std::string>{"a"}));
    ASSERT_EQ(LoggedErrors(e).size(), 1u);
    EXPECT_NE(LoggedErrors(e)[0].find("金币不足"), std::string::npos);
}

TEST_F(ToastFixture, AHostWhoseTemplateIsMissingOrWrongShowsNothing) {
    ASSERT_NE(host, nullptr);
    host->prefab_toast = "Prefabs/UI/NoSuchToast";
    ToastManager::ShowMsg("a");
    e.RunFrame();
    host->prefab_toast = "Prefabs/UI/ToastHost";  // a template without a Toast
    ToastManager::ShowMsg("b");
    e.RunFor(0.1);
    EXPECT_TRUE(host->ToastList.empty());
    EXPECT_TRUE(Toasts(e).empty());
    // One error for each attempt: the first path has no template, the second loads but holds no
    // toast.
    EXPECT_EQ(LoggedErrors(e).size(), 2u);
}
