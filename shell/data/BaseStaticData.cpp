/*
 * Loads a table's JSON and checks its shape before other code sees it. LoadTableRows tests the
 * address, the file, the array and each row in that order, and logs one reason at the first
 * failure. LoadTableArray builds on it for callers that need their own copy.
 */
#include "shell/data/BaseStaticData.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/JsonFile.h"
#include "engine/core/Log.h"

void ReportTableError(const std::string& txtName, const std::string& reason) {
    engine::Log::Error("Load Data Error：" + txtName + "\n" + reason);
}

std::shared_ptr<const nlohmann::json> LoadTableRows(const std::string& txtName) {
    std::string path = "Data/" + txtName;
    // Table names may come from data: one that climbs out of the asset folder is refused.
    if (!engine::AssetCatalog::Current().CheckAddress(path + ".json")) {
        ReportTableError(txtName, "\"" + path + "\" is not a path inside the assets");
        return nullptr;
    }
    engine::JsonFile file = engine::JsonFile::Read(engine::Engine::Current().AssetPath(path + ".json"));
    if (!file.found) {
        ReportTableError(txtName, "no text resource \"" + path + "\"");
        return nullptr;
    }
    if (!file.doc || !file.doc->is_array()) {
        ReportTableError(txtName, "the text is not a JSON array");
        return nullptr;
    }
    // One bad row rejects the whole table, so readers can look up fields by key in each row. An
    // empty array passes and gives a table with no rows.
    for (const auto& row : *file.doc) {
        if (!row.is_object()) {
            ReportTableError(txtName, "a row is not an object");
            return nullptr;
        }
    }
    return file.doc;
}

bool LoadTableArray(const std::string& txtName, nlohmann::json& array) {
    std::shared_ptr<const nlohmann::json> rows = LoadTableRows(txtName);
    if (!rows) return false;
    // A deep copy: changes to `array` don't reach the shared document. On failure `array` keeps
    // its old content.
    array = *rows;
    return true;
}
