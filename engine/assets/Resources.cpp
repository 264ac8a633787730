/*
 * Turns paths into text, JSON, sprites and clips. Text and JSON try the .json ending, then .txt,
 * while pictures and sounds are left to the asset catalogue. The field codecs at the end send
 * scene values through the same loads, so an address in a scene file resolves as one asked for in
 * code.
 */
#include "engine/assets/Resources.h"

#include "engine/Engine.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/JsonFile.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto& catalog = AssetCatalog::Current();
    if (!catalog.CheckAddress(path)) return std::nullopt;
    for (const char* ending : {".json", ".txt"})
        if (auto text = catalog.ReadAssetFile(path + ending)) return text;
    catalog.ReportMissing("Resource", path);
    return std::nullopt;
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    auto& catalog = AssetCatalog::Current();
    if (!catalog.CheckAddress(path)) return std::nullopt;
    for (const char* ending : {".json", ".txt"}) {
        JsonFile file = JsonFile::Read(Engine::Current().AssetPath(path + ending));
        if (!file.found) continue;
        // Copies the tree out of the shared cache, so a caller may change its own without touching
        // what others read.
        if (file.doc) return *file.doc;
        try {
            // Only for the parser's own account of what is wrong.
            [[maybe_unused]] auto refused = nlohmann::json::parse(file.text);
        } catch (const nlohmann::json::parse_error& e) {
            Log::Error(path + ": not valid JSON: " + e.what());
        }
        // A file that is there but invalid ends the search: a broken .json is not covered by a
        // .txt beside it.
        return std::nullopt;
    }
    catalog.ReportMissing("Resource", path);
    return std::nullopt;
}

Sprite Resources::LoadSprite(const std::string& path) {
    return AssetCatalog::Current().FindSprite(path);
}

AudioClip Resources::LoadAudioClip(const std::string& path) {
    return AssetCatalog::Current().FindClip(path);
}

void FieldCodec<Sprite>::Load(Sprite& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
    if (jsonread::IsNull(j)) return void(v = Sprite{});
    // On a wrong type the field keeps the value it had; only null clears it.
    if (!jsonread::IsString(j)) return ctx.Error(path, "expected a sprite address, found " + jsonread::TypeName(j));
    v = Resources::LoadSprite(jsonread::String(j));
}

void FieldCodec<AudioClip>::Load(AudioClip& v, JsonValue j, LoadContext& ctx, const JsonPath& path) {
    if (jsonread::IsNull(j)) return void(v = AudioClip{});
    if (!jsonread::IsString(j)) return ctx.Error(path, "expected a sound path, found " + jsonread::TypeName(j));
    v = Resources::LoadAudioClip(jsonread::String(j));
}

}  // namespace engine
