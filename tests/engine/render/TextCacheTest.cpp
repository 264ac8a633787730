/*
 * Exercises line breaking, glyph coverage and the caching of rendered text against a real font,
 * drawing into memory through a software renderer. The fixture builds a fresh cache for each test,
 * so its counts of rendered and cached blocks start at zero. Blocks age by frames, which is why
 * the caching test ends each round of Get calls with EndFrame. Coverage is checked with the
 * strings gathered from the JSON files, and line breaks with widths measured directly through
 * SDL_ttf.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/MediaLibraries.h"
#include "engine/render/TextCache.h"

using engine::render::FontFile;
using engine::render::TextCache;

namespace {

// A text cache on a software renderer, with the game font as the build made it.
struct TextCacheTest : ::testing::Test {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<TextCache> texts;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine::render::MediaLibraries::Ensure(error)) << error;
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(std::filesystem::exists(VERU_FONT_FILE)) << "the build makes " << VERU_FONT_FILE;
        texts = std::make_unique<TextCache>(sdl, FontFile{VERU_FONT_FILE, 0});
    }
    // The cache goes first, while the renderer it was given still exists, and the renderer goes
    // before the surface it draws on. The null checks matter because TearDown also runs when an
    // ASSERT has ended SetUp early.
    void TearDown() override {
        texts.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
};

// Every string in the JSON files below a folder.
void CollectStrings(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string()) out.push_back(j.get<std::string>());
    // Object keys are gathered as well as values: {"a":["b"]} gives "a", then "b".
    if (j.is_object())
        for (auto& item : j.items()) out.push_back(item.key());
    if (j.is_structured())
        for (auto& value : j) CollectStrings(value, out);
}

std::vector<std::pair<std::string, std::string>> GameTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::string folder : {std::string(VERU_ASSET_DIR), std::string(VERU_TEST_DATA)}) {
        // A recursive_directory_iterator throws on a folder that does not exist, so such a folder
        // is passed over.
        if (!std::filesystem::is_directory(folder)) continue;
        for (auto& e : std::filesystem::recursive_directory_iterator(folder)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            // With exceptions off, malformed JSON comes back as a discarded value, which adds no
            // strings, instead of ending the test.
            auto j = nlohmann::json::parse(in, nullptr, false);
            std::vector<std::string> strings;
            if (!j.is_discarded()) CollectStrings(j, strings);
            for (auto& s : strings) texts.emplace_back(e.path().string(), s);
        }
    }
    return texts;
}

}  // namespace

TEST_F(TextCacheTest, TheGameFontHasAGlyphForEveryTextInTheData) {
    auto all = GameTexts();
    // With no strings the loop below would check nothing and still pass.
    ASSERT_FALSE(all.empty());
    bool chinese = false;
    for (auto& [file, text] : all) {
        std::string missing;
        EXPECT_TRUE(texts->Covers(text, &missing)) << file << ": \"" << text << "\" lacks " << missing;
        chinese = chinese || text.find("\xE5\xBC\x80") != std::string::npos;  // 开
    }
    EXPECT_TRUE(chinese) << "the sample data holds Chinese text";
    std::string missing;
    EXPECT_FALSE(texts->Covers("ok \xF0\x9F\x98\x80", &missing));  // an emoji is not in the font
    EXPECT_EQ(missing, "\xF0\x9F\x98\x80");
}

TEST_F(TextCacheTest, RendersEachDistinctTextOnceAndDropsWhatIsNoLongerShown) {
    for (int frame = 0; frame < 5; ++frame) {
        texts->Get("开始游戏", 32, 0, TextCache::Align::Center);
        texts->Get("Start", 32, 0, TextCache::Align::Center);
        texts->EndFrame();
    }
    EXPECT_EQ(texts->RenderedBlocks(), 2);
    // Size and alignment are part of a block's identity. Each of these calls differs from the
    // cached "Start" in one of them and is rendered anew, so 2 becomes 4.
    texts->Get("Start", 40, 0, TextCache::Align::Center);
    texts->Get("Start", 32, 0, TextCache::Align::Left);
    EXPECT_EQ(texts->RenderedBlocks(), 4);
    // The block is compared after a second Get has run, so it must stay valid while another is
    // added. These are renders five and six.
    const auto& block = texts->Get("A\nB", 32, 0, TextCache::Align::Center);
    EXPECT_GT(block.height, texts->Get("A", 32, 0, TextCache::Align::Center).height);

    // Only one of the six blocks is asked for in these frames. The other five go unused long
    // enough to be dropped, while this one stays cached and needs no seventh render.
    for (int frame = 0; frame < 400; ++frame) {
        texts->Get("Start", 32, 0, TextCache::Align::Center);
        texts->EndFrame();
    }
    EXPECT_EQ(texts->CachedBlocks(), 1u);
    EXPECT_EQ(texts->RenderedBlocks(), 6);
}

TEST_F(TextCacheTest, BreaksLinesAtNewlinesAndWhereTheyWouldOverflow) {
    struct Case {
        std::string text;
        int wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 0, {""}},
        {"one\ntwo", 0, {"one", "two"}},
        {"one\n\nthree\n", 0, {"one", "", "three", ""}},
        {"windows\r\nline", 0, {"windows", "line"}},
        {"a long sentence here", 0, {"a long sentence here"}},
    };
    // A wrap of 0 sets no width limit, so these cases break at newlines alone. Empty lines are
    // kept, also after a final newline: "one\n\nthree\n" gives four lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(texts->Lines(c.text, 20, c.wrap), c.lines);
    }

    // Wrapped: every line fits, Latin words stay whole, Chinese breaks between characters.
    TTF_Font* font = TTF_OpenFont(VERU_FONT_FILE, 20);
    ASSERT_NE(font, nullptr);
    // Measures with the font file and size that the Lines calls use, so the expected breaks hold
    // for the font's real widths.
    auto width = [&](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };
    const std::string latin = "press start to play the game";
    // Two spare pixels let "press start" fit but leave no room for another word. The space at a
    // break belongs to neither line.
    int wrap = width("press start") + 2;
    auto lines = texts->Lines(latin, 20, wrap);
    EXPECT_EQ(lines, (std::vector<std::string>{"press start", "to play the", "game"}));
    const std::string chinese = "开始游戏开始游戏开始游戏";
    wrap = width("开始游戏") + 2;
    EXPECT_EQ(texts->Lines(chinese, 20, wrap),
              (std::vector<std::string>{"开始游戏", "开始游戏", "开始游戏"}));
    // A width too small for any character still puts one on each line, so no text is lost.
    EXPECT_EQ(texts->Lines("开始", 20, 1), (std::vector<std::string>{"开", "始"}));

    // A closing mark that would start a line takes the character before it along.
    for (const std::string mark : {"。", "，", "！", "？", "、", "」"}) {
        SCOPED_TRACE(mark);
        // The width still fits four characters. The mark would be the fifth and start line two, so
        // 戏 moves down with it, leaving three characters above and four below.
        EXPECT_EQ(texts->Lines("开始游戏" + mark + "开始", 20, wrap),
                  (std::vector<std::string>{"开始游", "戏" + mark + "开始"}));
    }
    TTF_CloseFont(font);
}
