/*
 * Tests two small scene components on an otherwise empty scene: one fills a Text from a language
 * code, the other passes activation changes on to callbacks. Each test creates its own engine and
 * objects, so the results depend on nothing but the components and, for the translator, the test
 * tables.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/common/LanguageTranslator.h"
#include "shell/common/SceneObjectEvents.h"

TEST(CommonComponentsTest, LanguageTranslatorShowsTheMessageWithLineBreaksOrNothing) {
    engine::Engine e{engine::EngineOptions{.assetDir = VERU_TEST_DATA, .echoLog = false}};
    auto* scene = e.scenes().CreateEmpty("T", engine::LoadSceneMode::Single);
    auto make = [&](const std::string& code) {
        auto* g = scene->CreateRoot(code);
        auto* text = g->AddComponent<engine::Text>();
        // A starting value that must disappear: the empty text of the unknown code then proves
        // that the component wrote it.
        text->text = "before";
        g->AddComponent<LanguageTranslator>()->languageCode = code;
        return text;
    };
    auto* two = make("UI_Two");
    auto* none = make("UI_NoSuchCode");
    e.RunFrame();
    EXPECT_EQ(two->text, "上\n下");
    EXPECT_EQ(none->text, "");
}

TEST(CommonComponentsTest, SceneObjectEventsRelaysOnlyTheCallbacksThatAreSet) {
    engine::Engine e{engine::EngineOptions{.echoLog = false}};
    auto* scene = e.scenes().CreateEmpty("T", engine::LoadSceneMode::Single);
    auto* g = scene->CreateRoot("g");
    auto* events = g->AddComponent<SceneObjectEvents>();
    g->SetActive(false);  // nothing set: nothing happens
    // One switch on and one off must raise each counter exactly once; the earlier switch off, made
    // before the callbacks were set, must not be counted afterwards.
    int shown = 0, hidden = 0;
    events->ActiveCallback = [&] { ++shown; };
    events->DisableCallback = [&] { ++hidden; };
    g->SetActive(true);
    g->SetActive(false);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}
