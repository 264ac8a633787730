/*
 * Checks how pictures and texts follow the stored language. Each helper builds an inactive object,
 * configures its manager component and then activates it, and the swap is read straight after
 * that. The language is shared state kept by DataManager, so it has to be stored before an object
 * wakes. A small sprite manifest written in SetUp supplies the sizes that the picture cases are
 * measured against.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roomstages/framework/DataManager.h"
#include "roomstages/framework/ImageManager.h"
#include "roomstages/framework/LocalizeManager.h"
#include "roomstages/framework/TextManager.h"
#include "tests/engine/TestEngine.h"
#include "tests/roomstages/RoomTestKit.h"

using engine::GameObject;
using roomtest::RoomFixture;

namespace {

struct LocalizationTest : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        // Pictures as the scenes carry them, and the Chinese copies of some of them.
        assets.Write("Sprites/manifests/localize-test.json", R"({"sprites": {
            "Sprite/Title/btn_a": [100, 100], "Sprite/Title/big": [100, 100], "Sprite/Title/wide": [100, 100],
            "Sprite/Title/only_here": [100, 100],
            "Sprite/Localize/Cn/btn_a": [300, 200], "Sprite/Localize/Cn/big": [720, 1280],
            "Sprite/Localize/Cn/wide": [720, 1000]}})");
    }
    // An empty optional stores nothing and does not clear an earlier value, so a "none stored"
    // case has to run before any other language is stored.
    void StoreLanguage(const std::optional<std::string>& language) {
        if (language) DataManager::Instance()->SaveData("Localize", *language);
    }
    engine::Image* LocalizedImage(const std::string& sprite, engine::Vector2 pos, bool noNativeSize) {
        GameObject* g = Rect("Picture", canvas, pos, {100, 100});
        // Waking is what triggers the swap, so the sprite and the size flag must be in place
        // first; otherwise the manager would look at an unset picture.
        g->SetActive(false);
        auto* image = g->GetComponent<engine::Image>();
        image->sprite = sprite;
        g->AddComponent<ImageManager>()->isNoNativeSize = noNativeSize;
        g->SetActive(true);
        return image;
    }
    std::string LocalizedText(LocalizeTextEnums which) {
        GameObject* g = engine::CreateGameObject("Label", canvas);
        g->SetActive(false);
        auto* text = g->AddComponent<engine::Text>();
        g->AddComponent<TextManager>()->localizeTextEnum = which;
        g->SetActive(true);
        return text->text;
    }
};

}  // namespace

TEST_F(LocalizationTest, PicturesSwapForTheLanguagesCopyAndKeepToTheScreen) {
    struct Case {
        const char* sprite;
        engine::Vector2 pos;
        bool noNativeSize;
        const char* shows;
        engine::Vector2 size;
    };
    StoreLanguage("Chinese");
    // The Chinese btn_a is 300x200. At (0, 0) the no-native-size flag keeps the old 100x100, but
    // at (10, 0) the same flag has no effect and the native size is taken. The 720x1280 picture is
    // brought down to 640x1136, while 720x1000 stays as it is, so a width above 640 alone does not
    // cause the reduction.
    for (Case c : {Case{"Sprite/Title/btn_a", {0, 0}, false, "Sprite/Localize/Cn/btn_a", {300, 200}},
                   Case{"Sprite/Title/btn_a", {0, 0}, true, "Sprite/Localize/Cn/btn_a", {100, 100}},
                   Case{"Sprite/Title/btn_a", {10, 0}, true, "Sprite/Localize/Cn/btn_a", {300, 200}},
                   Case{"Sprite/Title/big", {0, 0}, false, "Sprite/Localize/Cn/big", {640, 1136}},
                   Case{"Sprite/Title/wide", {0, 0}, false, "Sprite/Localize/Cn/wide", {720, 1000}}}) {
        SCOPED_TRACE(std::string(c.sprite) + (c.noNativeSize ? " no native size" : ""));
        engine::Image* image = LocalizedImage(c.sprite, c.pos, c.noNativeSize);
        EXPECT_EQ(image->sprite, c.shows);
        EXPECT_EQ(image->transform().size.x, c.size.x);
        EXPECT_EQ(image->transform().size.y, c.size.y);
    }
    EXPECT_TRUE(roomtest::Logged(engine, "info InitPicture"));
    EXPECT_TRUE(LoggedErrors(engine).empty());
}

TEST_F(LocalizationTest, APictureWithoutACopyKeepsTheScenesOne) {
    // Counts trace lines equal to the whole message, so an error carrying further text would not
    // be included.
    auto loadErrors = [&] {
        auto lines = roomtest::TraceOf(engine, "log");
        return std::count(lines.begin(), lines.end(), "error 画像ロードエラー");
    };
    // No language stored yet (the path stays unformatted), then languages without that copy.
    for (std::optional<std::string> language :
         {std::optional<std::string>(), std::optional<std::string>("English"),
          std::optional<std::string>("Chinese")}) {
        SCOPED_TRACE(language.value_or("none stored"));
        StoreLanguage(language);
        // The trace keeps growing over the rounds, so each round compares with its own starting
        // count and expects exactly one more error.
        auto before = loadErrors();
        // With no language stored the sprite is btn_a, which does have a Chinese copy, so the
        // failure comes from the missing language. The later rounds use only_here, which has no
        // copy, so there the failure comes from the picture.
        const char* sprite = language ? "Sprite/Title/only_here" : "Sprite/Title/btn_a";
        engine::Image* image = LocalizedImage(sprite, {0, 0}, false);
        EXPECT_EQ(image->sprite, sprite);
        EXPECT_EQ(image->transform().size.x, 100);
        EXPECT_EQ(loadErrors(), before + 1);
    }
    engine::Image* bare = LocalizedImage("", {0, 0}, false);
    EXPECT_EQ(bare->sprite, "");
    EXPECT_TRUE(roomtest::Logged(engine, "warning 画像がアタッチされていません"));
}

TEST_F(LocalizationTest, TextsAreJapaneseOnlyForJapaneseAndChineseOtherwise) {
    // Texts differ from pictures here: with nothing stored a picture keeps what the scene gave it,
    // while a text falls back to Chinese.
    EXPECT_EQ(LocalizedText(LocalizeTextEnums::commonItemFullText), "道具已满") << "no language stored yet";
    StoreLanguage("English");
    EXPECT_EQ(LocalizedText(LocalizeTextEnums::commonItemFullText), "道具已满");
    EXPECT_EQ(LocalizedText(LocalizeTextEnums::nextworkErrorText), "无法连接到网络，请检查网络状况");
    StoreLanguage("Japanese");
    EXPECT_EQ(LocalizedText(LocalizeTextEnums::commonRecipitLockText),
              "現在はiPhone版のみ\n配信しております。");
    EXPECT_EQ(LocalizedText(static_cast<LocalizeTextEnums>(9)), "");

    // SetLanguage always stores Chinese, whatever was there.
    LocalizeManager::Instance()->SetLanguage();
    EXPECT_EQ(LocalizeManager::Instance()->GetLanguage(), "Chinese");
    // A fresh label is built because the text is read as the object wakes; this says nothing about
    // labels already on screen.
    EXPECT_EQ(LocalizedText(LocalizeTextEnums::startText), "开始");

    GameObject* plain = engine::CreateGameObject("NoText", canvas);
    plain->AddComponent<TextManager>();
    EXPECT_TRUE(roomtest::Logged(engine, "warning テキストがアタッチされていません"));
}
