#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "roomstages/framework/MaStageModel.h"

// The data asset "ScriptableObjects/MaStages": {"maStageModels": [{"id", "name_jp", ...}, ...]}.
struct MaStageAsset {
    std::vector<MaStageModel> maStageModels;
};

void from_json(const nlohmann::json& j, MaStageAsset& r);
