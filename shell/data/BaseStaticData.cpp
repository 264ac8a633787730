#include "shell/data/BaseStaticData.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"

void ReportTableError(const std::string& txtName, const std::string& reason) {
    engine::Log::Error("Load Data Error：" + txtName + "\n" + reason);
}

bool LoadTableArray(const std::string& txtName, nlohmann::json& array) {
    std::string path = "Data/" + txtName;
    // Table names may come from data: one that climbs out of the asset folder is refused.
    if (!engine::AssetCatalog::Current().CheckAddress(path + ".json")) {
        ReportTableError(txtName, "\"" + path + "\" is not a path inside the assets");
        return false;
    }
    std::ifstream in(engine::Engine::Current().AssetPath(path + ".json"), std::ios::binary);
    if (!in) {
        ReportTableError(txtName, "no text resource \"" + path + "\"");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto wrapped = nlohmann::json::parse("{ \"Array\": " + text.str() + "}", nullptr, false);
    if (wrapped.is_discarded()) {
        ReportTableError(txtName, "the text is not a JSON array");
        return false;
    }
    const auto& rows = wrapped["Array"];
    if (!rows.is_array()) {
        ReportTableError(txtName, "the text is not a JSON array");
        return false;
    }
    for (const auto& row : rows) {
        if (!row.is_object()) {
            ReportTableError(txtName, "a row is not an object");
            return false;
        }
    }
    array = rows;
    return true;
}
