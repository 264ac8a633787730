#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"
#include "roomstages/framework/MaItemModel.h"
#include "shell/common/LifecycleSingleton.h"

// The item master data, filled by the bootstrap and kept for look-ups by id.
class MaItemModelManager : public LifecycleSingleton<MaItemModelManager> {
    ENGINE_COMPONENT(MaItemModelManager)
public:
    std::vector<MaItemModel> MaItemModels;

    // The first record with that id, or none.
    const MaItemModel* Find(int id) const;
};
