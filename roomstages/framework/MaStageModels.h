#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "roomstages/framework/MaStageModel.h"

// The stage master data as a serialisable list.
struct MaStageModels {
    std::vector<MaStageModel> maStageModels;
};

void from_json(const nlohmann::json& j, MaStageModels& r);
