/*
 * Looks up fixed texts by number in a table that the first Get fills from a JSON asset. The table
 * is a global of the current engine, so later calls share it. A bad row is logged and left out
 * while the rest still load.
 */
#include "roomstages/framework/LocalizeTextConsts.h"

#include <map>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kPath = "ScriptableObjects/LocalizeTexts";

struct LocalizeTextTable {
    bool loaded = false;
    std::map<int, std::array<std::string, 3>> rows;

    void Load() {
        // Set before reading, so a missing or malformed asset is not read again on every Get; the
        // table then stays empty.
        loaded = true;
        auto doc = engine::Resources::LoadJson(kPath);
        if (!doc) return;
        auto texts = doc->find("texts");
        if (!doc->is_object() || texts == doc->end() || !texts->is_array()) {
            engine::Log::Error(std::string(kPath) + ": expected {\"texts\": [...]}");
            return;
        }
        for (std::size_t i = 0; i < texts->size(); ++i) {
            const auto& row = (*texts)[i];
            const nlohmann::json* value = row.is_object() && row.contains("value") ? &row["value"] : nullptr;
            const nlohmann::json* forms = row.is_object() && row.contains("texts") ? &row["texts"] : nullptr;
            // The tests run left to right, so neither pointer is followed while null. A row with
            // two texts fails on the size and is skipped.
            bool ok = value && value->is_number_integer() && forms && forms->is_array() && forms->size() == 3;
            for (std::size_t k = 0; ok && k < 3; ++k) ok = (*forms)[k].is_string();
            if (!ok) {
                engine::Log::Error(std::string(kPath) + ": /texts/" + std::to_string(i) +
                                   " needs an integer \"value\" and three strings in \"texts\"");
                continue;
            }
            // emplace keeps the first row of a repeated value: a second row with value 3 changes
            // nothing.
            rows.emplace(value->get<int>(), std::array<std::string, 3>{(*forms)[0].get<std::string>(),
                                                                       (*forms)[1].get<std::string>(),
                                                                       (*forms)[2].get<std::string>()});
        }
    }
};
}  // namespace

const std::array<std::string, 3>* LocalizeTextConsts::Get(LocalizeTextEnums text) {
    auto& table = engine::Engine::Current().Global<LocalizeTextTable>();
    if (!table.loaded) table.Load();
    auto it = table.rows.find(static_cast<int>(text));
    // The pointer leads into the table itself, so callers get no copy.
    return it == table.rows.end() ? nullptr : &it->second;
}
