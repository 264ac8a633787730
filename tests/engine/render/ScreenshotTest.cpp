#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"  // defines the type ids of the components made here
#include "engine/render/BoxCache.h"
#include "engine/render/OffscreenSurface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

const std::string RenderData = std::string(VERU_TEST_DATA) + "/render";

nlohmann::json SampleTexts() {
    std::ifstream in(RenderData + "/Texts.json");
    return nlohmann::json::parse(in);
}

// Everything sits on one canvas of the design's size, as the game's scenes do.
GameObject* Add(Scene& scene, const std::string& name, Vector2 pos, Vector2 size) {
    GameObject* canvas = scene.Find("Canvas");
    if (!canvas) {
        canvas = scene.CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
    }
    GameObject* g = CreateGameObject(name, canvas);
    g->transform.localPosition = {pos.x, pos.y, 0};
    g->transform.size = size;
    return g;
}

Image* AddImage(Scene& scene, const std::string& name, const std::string& sprite, Vector2 pos, Vector2 size) {
    auto* image = Add(scene, name, pos, size)->AddComponent<Image>();
    image->sprite = sprite;
    return image;
}

// Every kind of thing the renderer draws, once, in a 720 x 1280 design.
void BuildScene(Scene& scene) {
    AddImage(scene, "Backdrop", "", {0, 420}, {680, 420})->color = {1, 1, 1, 0.5f};
    AddImage(scene, "Tinted", "arrow", {-170, 500}, {256, 128})->color = {1, 0.5f, 0.5f, 1};
    AddImage(scene, "Mirrored", "arrow", {170, 500}, {256, 128})->gameObject().transform.localScale = {-1, 1,
                                                                                                       1};
    AddImage(scene, "Grey", "arrow", {-170, 300}, {256, 128})->material = "grey";
    Image* turned = AddImage(scene, "Turned", "arrow", {100, 300}, {256, 128});
    turned->gameObject().transform.localEulerAngles.z = 30;
    turned->gameObject().transform.pivot = {0, 0.5f};
    AddImage(scene, "Missing", "props/lamp", {-170, -80}, {300, 160});
    AddImage(scene, "Broken", "broken", {170, -80}, {300, 160});
    GameObject* parent = Add(scene, "Panel", {0, -330}, {680, 200});
    parent->AddComponent<Image>()->color = {0.2f, 0.3f, 0.6f, 1};
    auto* line = CreateGameObject("Line", parent)->AddComponent<Text>();
    line->gameObject().transform.size = {640, 180};
    line->text = SampleTexts()["line"];
    line->fontSize = 40;
    line->alignment = "left";
    line->color = {1, 0.9f, 0.3f, 1};
    auto* right = Add(scene, "Right", {0, -520}, {640, 60})->AddComponent<Text>();
    right->text = SampleTexts()["right"];
    right->alignment = "right";
    AddImage(scene, "Hidden", "", {0, 0}, {720, 1280})->color = {1, 0, 0, 1};
    scene.Find("Canvas/Hidden")->SetActive(false);
}

std::vector<Uint32> Pixels(SDL_Surface* surface) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<Uint32> out;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return out;
}

// The shot must equal the picture in the test data, pixel for pixel; VERU_REGENERATE=1 rewrites it.
void ExpectPicture(render::OffscreenSurface& shot, const std::string& file) {
    const std::string expected = RenderData + "/" + file;
    if (const char* regen = std::getenv("VERU_REGENERATE"); regen && std::string(regen) == "1") {
        std::string error;
        ASSERT_TRUE(shot.SavePng(expected, error)) << error;
        GTEST_SKIP() << "wrote " << expected;
    }
    SDL_Surface* want = IMG_Load(expected.c_str());
    ASSERT_NE(want, nullptr) << expected << ": " << IMG_GetError() << " (VERU_REGENERATE=1 writes it)";
    int width = shot.Surface()->w;
    ASSERT_EQ(want->w, width);
    ASSERT_EQ(want->h, shot.Surface()->h);
    auto a = Pixels(shot.Surface()), b = Pixels(want);
    SDL_FreeSurface(want);
    std::size_t differ = 0, first = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && differ++ == 0) first = i;
    if (differ) {
        std::string actual =
            (std::filesystem::temp_directory_path() / ("veru-render-actual-" + file)).string();
        std::string error;
        shot.SavePng(actual, error);
        ADD_FAILURE() << differ << " pixels differ, the first at (" << first % width << ", " << first / width
                      << "); this run's picture is " << actual;
    }
}

}  // namespace

TEST(ScreenshotTest, DrawsTheSceneAsTheExpectedPicture) {
    Engine engine{EngineOptions{.assetDir = RenderData, .echoLog = false}};
    BuildScene(*engine.scenes().CreateEmpty("Shot"));
    render::RenderHooks hooks = render::DefaultRenderHooks();
    hooks.stateName = [](const GameObject& g) {
        return g.name == "Missing" ? std::string("Swing") : std::string();
    };
    render::OffscreenSurface shot(360, 640, hooks);
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    shot.DrawScenes();

    ExpectPicture(shot, "expected.png");

    // The unreadable picture said so once and drew a placeholder in its place.
    int brokenErrors = 0;
    for (auto& l : engine.trace().Lines())
        if (l.kind == "log" && l.details.find("broken.png") != std::string::npos) ++brokenErrors;
    EXPECT_EQ(brokenErrors, 1);
}

TEST(ScreenshotTest, RenderToPngSaysWhyItCannotWrite) {
    std::string error;
    EXPECT_FALSE(render::RenderToPng("/tmp/x.png", 10, 10, error));
    EXPECT_NE(error.find("no engine"), std::string::npos) << error;

    Engine engine{EngineOptions{.assetDir = RenderData, .echoLog = false}};
    engine.scenes().CreateEmpty("Empty");
    EXPECT_FALSE(render::RenderToPng("/nonexistent-folder/shot.png", 72, 128, error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
    EXPECT_FALSE(render::RenderToPng("/tmp/x.png", 0, 128, error));

    auto path = std::filesystem::temp_directory_path() / "veru-render-small.png";
    ASSERT_TRUE(render::RenderToPng(path.string(), 72, 128, error)) << error;
    SDL_Surface* written = IMG_Load(path.string().c_str());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->w, 72);
    SDL_FreeSurface(written);
    std::filesystem::remove(path);
}

// A clear dialog made of placeholder boxes, at the window's first size (405 x 720): the title and the
// buttons' captions are drawn clean, with no box name over them; the captionless close button and
// the panel's free corner carry their names, small and readable.
TEST(ScreenshotTest, PlaceholderNamesNeverCoverCaptions) {
    Engine engine{EngineOptions{.assetDir = RenderData, .echoLog = false}};
    Scene& scene = *engine.scenes().CreateEmpty("Shot");
    AddImage(scene, "ClearPanel", "HUD/ClearPanel", {0, 0}, {600, 700});
    auto caption = [&](const std::string& button, const std::string& sprite, Vector2 pos, Vector2 size,
                       const std::string& text) {
        GameObject* parent = sprite.empty() ? Add(scene, button, pos, size)
                                            : &AddImage(scene, button, sprite, pos, size)->gameObject();
        auto* t = CreateGameObject(button + "Text", parent)->AddComponent<Text>();
        t->gameObject().transform.size = size;
        t->text = text;
        t->fontSize = 40;
    };
    caption("ClearTitle", "", {0, 250}, {560, 80}, SampleTexts()["clearTitle"]);
    caption("NextBtn", "HUD/NextStageBtn", {-140, -250}, {240, 100}, SampleTexts()["next"]);
    caption("StageBtn", "HUD/StageBtn", {140, -250}, {240, 100}, SampleTexts()["stages"]);
    AddImage(scene, "CloseBtn", "HUD/CloseBtn", {260, 310}, {80, 80});
    render::OffscreenSurface shot(405, 720);
    ASSERT_TRUE(shot.Ok()) << shot.Error();
    shot.DrawScenes();
    ExpectPicture(shot, "clear-dialog.png");
}

// With a texture budget a frame too busy to make every new texture says it is not complete, the
// next frames make the rest, and the finished frame is the one drawn without a budget.
TEST(ScreenshotTest, ATextureBudgetSpreadsANewSceneOverFramesAndEndsComplete) {
    Engine engine{EngineOptions{.assetDir = RenderData, .echoLog = false}};
    BuildScene(*engine.scenes().CreateEmpty("Shot"));
    render::OffscreenSurface whole(360, 640);
    ASSERT_TRUE(whole.Ok()) << whole.Error();
    whole.DrawScenes();
    EXPECT_TRUE(whole.renderer().Complete());

    render::OffscreenSurface spread(360, 640);
    spread.renderer().SetTextureBudget(1e-9);  // one new texture a frame
    int frames = 0;
    do {
        spread.DrawScenes();
    } while (!spread.renderer().Complete() && ++frames < 100);
    EXPECT_GT(frames, 2);
    EXPECT_TRUE(spread.renderer().Complete());
    EXPECT_EQ(Pixels(spread.Surface()), Pixels(whole.Surface()));
}

// A box is drawn from its corners and sides, so its size moves only its far side: a box wider
// than the screen and one wider still, both leaving the screen on the right, look the same.
TEST(ScreenshotTest, ABoxLooksTheSameWhateverItsHiddenSize) {
    auto shot = [](float width) {
        Engine engine{EngineOptions{.assetDir = RenderData, .echoLog = false}};
        Scene& scene = *engine.scenes().CreateEmpty("Shot");
        Image* box = AddImage(scene, "Backdrop", "rooms/backdrop", {-340, 600}, {width, 1000});
        box->gameObject().transform.pivot = {0, 1};
        box->color = {0.9f, 0.8f, 0.7f, 1};
        render::OffscreenSurface surface(720, 1280);
        EXPECT_TRUE(surface.Ok()) << surface.Error();
        surface.DrawScenes();
        return Pixels(surface.Surface());
    };
    EXPECT_EQ(shot(3100), shot(1000));
}

// Boxes of every size with the same corners share one texture; a box too small for its corners
// has one of its own.
TEST(ScreenshotTest, BoxesOfAnySizeShareOneTexture) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(target, nullptr);
    {
        render::BoxCache boxes(target);
        render::BoxCache::Box first = boxes.Get(300, 200, 14, 3);
        ASSERT_NE(first.texture, nullptr);
        EXPECT_GT(first.edge, 0);
        for (auto [w, h] : {std::pair{300, 200}, {2430, 2430}, {40, 4000}, {37, 38}}) {
            EXPECT_TRUE(boxes.Contains(w, h, 14, 3)) << w << " x " << h;
            EXPECT_EQ(boxes.Get(w, h, 14, 3).texture, first.texture) << w << " x " << h;
        }
        EXPECT_FALSE(boxes.Contains(30, 30, 14, 3));
        render::BoxCache::Box small = boxes.Get(30, 30, 14, 3);
        EXPECT_NE(small.texture, first.texture);
        EXPECT_EQ(small.edge, 0);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}
