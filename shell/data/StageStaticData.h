/*
 * Finds Stage rows by scene id or stage id, and turns a stage id into its scene id.
 */
#pragma once

#include "shell/data/BaseStaticData.h"
#include "shell/data/Stage.h"

class StageStaticData : public BaseStaticData<StageStaticData, Stage> {
public:
    const Stage* GetStageBySceneID(int id) {
        return First([id](const Stage& r) { return r.SceneID == id; });
    }
    const Stage* GetStageByStageID(int stageID) {
        return First([stageID](const Stage& r) { return r.StageID == stageID; });
    }
    // -1 when no row has that stage id.
    int GetSceneIDByStageID(int stageID) {
        // The lookup gives null for an unknown stage, so it is tested before SceneID is read.
        const Stage* row = GetStageByStageID(stageID);
        return row ? row->SceneID : -1;
    }

protected:
    std::string TxtName() const override { return "Stage"; }
};
