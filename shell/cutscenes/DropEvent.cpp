/*
 * Shows the referenced object when OnShowObj is called; the method is registered by name so that
 * an animation event can find it.
 */
#include "shell/cutscenes/DropEvent.h"

#include "engine/reflect/ClassBuilder.h"
#include "shell/common/ShowHide.h"

void DropEvent::Describe(engine::ClassBuilder<DropEvent>& c) {
    c.Field("Brother", &DropEvent::Brother).Method("OnShowObj", &DropEvent::OnShowObj);
}
ENGINE_REGISTER(DropEvent, void, "DropEvent")

void DropEvent::OnShowObj() {
    SetShown(Brother.Get(), true);
}
