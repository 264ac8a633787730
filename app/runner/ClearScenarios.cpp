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
        if (row.is_object() && row.value("SceneID", 0) > 0)
            ids.emplace(row.value("SceneID", 0), row.value("StageID", 0));
    return ids;
}

// The line that says the stage was cleared: the clear shown, or the clear recorded (a chained
// episode's ending scene records it).
bool IsClearCheck(const std::vector<std::string>& w) {
    if (w.size() >= 2 && w[0] == "expect" && w[1] == "clear") return true;
    return w.size() >= 3 && w[0] == "expect" && w[1] == "pref" && w[2].rfind("StageClear_", 0) == 0;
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
        bool cleared = false;
        for (const auto& line : file.lines) {
            const auto& w = line.words;
            if (stage == 0 && w.size() > 1 && (w[0] == "stage" || w[0] == "room")) {
                int n = std::atoi(w[1].c_str());
                stage = w[0] == "stage" ? n : (sceneIds.count(n) ? sceneIds[n] : 0);
            }
            if (w[0] == "tap" || w[0] == "drag") ++actions;
            if (IsClearCheck(w)) {
                cleared = true;
                break;
            }
        }
        if (stage <= 0 || !cleared) continue;
        auto it = found.find(stage);
        if (it == found.end() || actions < it->second.actions) found[stage] = {e.path().string(), actions};
    }
    return found;
}

}  // namespace veru
