/*
 * Fills one settings object per engine from a JSON asset on the first call to Current and hands
 * out the same object afterwards. Callers get a reference, so they see the shared values and not a
 * copy.
 */
#include "roomstages/framework/RoomLinkSettings.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace {
// A missing key and a value that is not a string are treated alike: logged, then read as empty, so
// the other links still load.
std::string Read(const nlohmann::json& doc, const char* key) {
    auto it = doc.find(key);
    if (it != doc.end() && it->is_string()) return it->get<std::string>();
    engine::Log::Error(std::string("RoomLinkSettings: ") + RoomLinkSettings::Path + " has no text \"" + key +
                       "\"");
    return {};
}
}  // namespace

const RoomLinkSettings& RoomLinkSettings::Current() {
    auto& settings = engine::Engine::Current().Global<RoomLinkSettings>();
    if (settings.loaded_) return settings;
    // Marked before loading, so a failed read is not tried again.
    settings.loaded_ = true;
    // Missing settings leave the links empty: opening one is then refused by the URL opener.
    if (auto doc = engine::Resources::LoadJson(Path); doc && doc->is_object()) {
        settings.makerSite = Read(*doc, "makerSite");
        settings.shareSite = Read(*doc, "shareSite");
        settings.otherGameAppId = Read(*doc, "otherGameAppId");
        settings.gameTitle = Read(*doc, "gameTitle");
        settings.gamePageLink = Read(*doc, "gamePageLink");
    }
    return settings;
}
