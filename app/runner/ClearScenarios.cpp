#include "app/runner/ClearScenarios.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/runner/ScenarioFile.h"

namespace veru {

namespace {

std::map<int, int> StageIdsBySceneId(const std::string& stageTable) {
    std::map<int, int> ids;
    std::ifstream in(stageTable);
    auto rows = nlohmann::json::parse(in, nullptr, false);
    if (!rows.is_array()) return ids;
    for (const auto& row : rows)
        if (row.is_object() && row.value("SceneID", 0) > 0) ids.emplace(row.value("SceneID", 0), row.value("StageID", 0));
    return ids;
}

}  // namespace

std::map<int, ClearScenario> FindClearScenarios(const std::string& folder, const std::string& stageTable) {
    std::map<int, ClearScenario> found;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return found;
    auto sceneIds = StageIdsBySceneId(stageTable);
    for (auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".scenario") continue;
        if (e.path().filename().string().find("clear") == std::string::npos) continue;
        ScenarioFile file = ReadScenarioFile(e.path().string());
        int stage = 0, actions = 0;
        for (const auto& line : file.lines) {
            const std::string& cmd = line.words[0];
            if (stage == 0 && line.words.size() > 1 && (cmd == "stage" || cmd == "room")) {
                int n = std::atoi(line.words[1].c_str());
                stage = cmd == "stage" ? n : (sceneIds.count(n) ? sceneIds[n] : 0);
            }
            if (cmd == "tap" || cmd == "drag") ++actions;
        }
        if (stage <= 0) continue;
        auto it = found.find(stage);
        if (it == found.end() || actions < it->second.actions) found[stage] = {e.path().string(), actions};
    }
    return found;
}

}  // namespace veru
