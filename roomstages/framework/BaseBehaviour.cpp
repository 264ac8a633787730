#include "roomstages/framework/BaseBehaviour.h"

#include "engine/reflect/ClassBuilder.h"
#include "roomstages/framework/SceneConsts.h"
#include "shell/common/LoadSceneHelper.h"

void BaseBehaviour::Describe(engine::ClassBuilder<BaseBehaviour>&) {}
ENGINE_REGISTER(BaseBehaviour, void, "BaseBehaviour")

void BaseBehaviour::Init() {
    // A pending load already counts as loaded, so components created in the same frame ask once.
    if (!LoadSceneHelper::IsLoadedScene(SceneConsts::Bootstrap))
        LoadSceneHelper::Load(SceneConsts::Bootstrap);
}
