#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// One row of the stage master data: a name, a description and three hints in two languages.
struct MaStageModel {
    int id = 0;
    std::string name_jp;
    std::string description_jp;
    std::string hint1_jp;
    std::string hint2_jp;
    std::string hint3_jp;
    std::string name_en;
    std::string description_en;
    std::string hint1_en;
    std::string hint2_en;
    std::string hint3_en;
};

void from_json(const nlohmann::json& j, MaStageModel& r);
