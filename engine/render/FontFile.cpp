/*
 * Chooses the font file for texts by trying a list of paths in order, then a system font. Find
 * returns an empty path when nothing exists, which Found reports as false. SDL_ttf must be running
 * before Find is called, because the system font may be opened to pick a face.
 */
#include "engine/render/FontFile.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine::render {

namespace {

namespace fs = std::filesystem;

bool IsFile(const std::string& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

// The simplified Chinese face of a Noto CJK collection; the first face when it has none.
int ChineseFace(const std::string& path) {
    // Stops at the first index that does not open, so a file with fewer than 16 faces ends the
    // search early.
    for (int face = 0; face < 16; ++face) {
        TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 12, face);
        if (!font) break;
        const char* family = TTF_FontFaceFamilyName(font);
        // The family name belongs to the font, so it is checked before the font is closed.
        bool chinese = family && std::string(family).find("CJK SC") != std::string::npos;
        TTF_CloseFont(font);
        if (chinese) return face;
    }
    return 0;
}

}  // namespace

FontFile FontFile::Find() {
    constexpr const char* name = "veru-cjk.otf";
    std::vector<std::string> candidates;
    if (const char* env = std::getenv("VERU_FONT")) candidates.push_back(env);
    if (char* base = SDL_GetBasePath()) {
        std::string dir = base;
        SDL_free(base);
        candidates.push_back(dir + "../fonts/" + name);
        candidates.push_back(dir + "../share/veru/fonts/" + name);
    }
    if (Engine* engine = Engine::CurrentOrNull())
        candidates.push_back(engine->AssetPath(std::string("Fonts/") + name));
    candidates.push_back(VERU_FONT_FILE);
    // A VERU_FONT path that is not a file is passed over, and one that is gets face 0, even in a
    // collection.
    for (const auto& c : candidates)
        if (IsFile(c)) return {c, 0};

    std::string fallback = VERU_SYSTEM_FONT;
    if (IsFile(fallback)) {
        Log::Warning("The game font " + std::string(VERU_FONT_FILE) +
                     " is missing (build the veru-font target); using " + fallback);
        return {fallback, ChineseFace(fallback)};
    }
    Log::Error("No font found (looked for " + std::string(VERU_FONT_FILE) + " and " + fallback +
               "); texts are not drawn. Set VERU_FONT to a CJK font file.");
    return {};
}

}  // namespace engine::render
