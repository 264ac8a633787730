#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"
#include "roomstages/framework/MaStageModel.h"
#include "shell/common/LifecycleSingleton.h"

// The stage master data, filled by the bootstrap and kept for look-ups by id.
class MaStageModelManager : public LifecycleSingleton<MaStageModelManager> {
    ENGINE_COMPONENT(MaStageModelManager)
public:
    std::vector<MaStageModel> MaStageModels;

    // The first record with that id, or none.
    const MaStageModel* Find(int id) const;
};
