/*
 * Hides both pictures of the framed boy when the method, exposed by name through reflection, is
 * called.
 */
#include "roomstages/stages/Stage19ZamokoGaku.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"

void Stage19ZamokoGaku::Describe(engine::ClassBuilder<Stage19ZamokoGaku>& c) {
    c.Field("gakuVeru", &Stage19ZamokoGaku::gakuVeru)
        .Field("gakuNikuVeru", &Stage19ZamokoGaku::gakuNikuVeru)
        .Method("DisableGakuVeru", &Stage19ZamokoGaku::DisableGakuVeru);
}
ENGINE_REGISTER(Stage19ZamokoGaku, void, "Stage19ZamokoGaku")

void Stage19ZamokoGaku::DisableGakuVeru() {
    // Hiding both spares the caller from knowing which face was hung.
    SetShown(gakuVeru, false);
    SetShown(gakuNikuVeru, false);
}
