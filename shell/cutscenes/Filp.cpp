/*
 * Hides its own object when Flip, registered by name, is called.
 */
#include "shell/cutscenes/Filp.h"

#include "engine/reflect/ClassBuilder.h"

void Filp::Describe(engine::ClassBuilder<Filp>& c) {
    c.Method("Flip", &Filp::Flip);
}
ENGINE_REGISTER(Filp, void, "Filp")

void Filp::Flip() {
    gameObject().SetActive(false);
}
