/*
 * Passes the end of an animation on to another object by sending it the message "OnFirst".
 */
#include "shell/cutscenes/FirstLoad.h"

#include "engine/core/Log.h"
#include "engine/reflect/ClassBuilder.h"

void FirstLoad::Describe(engine::ClassBuilder<FirstLoad>& c) {
    c.Field("sceneController", &FirstLoad::sceneController).Method("EndAnimation", &FirstLoad::EndAnimation);
}
ENGINE_REGISTER(FirstLoad, void, "FirstLoad")

void FirstLoad::EndAnimation() {
    // An unset reference is logged with the object's path, which tells which scene object needs
    // wiring.
    if (!sceneController) {
        engine::Log::Error("FirstLoad on " + gameObject().Path() + " has no top menu controller");
        return;
    }
    sceneController->SendMessage("OnFirst");
}
