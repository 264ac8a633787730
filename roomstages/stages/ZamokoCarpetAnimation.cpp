/*
 * Turns a call from the carpet's animation into the stage script's success flag. StageClear only
 * sets IsSuccessFlg; acting on it is left to the script.
 */
#include "roomstages/stages/ZamokoCarpetAnimation.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

void ZamokoCarpetAnimation::Describe(engine::ClassBuilder<ZamokoCarpetAnimation>& c) {
    c.Field("stage09PrefabController", &ZamokoCarpetAnimation::stage09PrefabController)
        .Method("StageClear", &ZamokoCarpetAnimation::StageClear);
}
ENGINE_REGISTER(ZamokoCarpetAnimation, void, "ZamokoCarpetAnimation")

void ZamokoCarpetAnimation26::Describe(engine::ClassBuilder<ZamokoCarpetAnimation26>& c) {
    // Another data name for the inherited member: what template 26 puts under it lands in the
    // field that StageClear reads.
    c.Field("stage26PrefabController", &ZamokoCarpetAnimation26::stage09PrefabController);
}
ENGINE_REGISTER(ZamokoCarpetAnimation26, ZamokoCarpetAnimation, "ZamokoCarpetAnimation26")

void ZamokoCarpetAnimation::StageClear() {
    // The path is logged so that the object whose reference was left unfilled can be found.
    if (!stage09PrefabController) {
        engine::Log::Error("ZamokoCarpetAnimation: no stage script on \"" + gameObject().Path() + "\"");
        return;
    }
    stage09PrefabController->IsSuccessFlg = true;
}
