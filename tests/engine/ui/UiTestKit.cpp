/*
 * Registers the journaling test components under the type names that JSON stages use, and notes
 * trigger contacts with the other collider's tag.
 */
#include "tests/engine/ui/UiTestKit.h"

#include "engine/physics/Collider2D.h"
#include "engine/reflect/ClassBuilder.h"

namespace uitest {

std::vector<std::string>* Tapper::journal = nullptr;

void Recorder::OnTriggerEnter2D(engine::Collider2D& other) {
    Note("Enter(" + other.tag() + ")");
}

void Recorder::OnTriggerExit2D(engine::Collider2D& other) {
    Note("Exit(" + other.tag() + ")");
}

// Bindings find methods by the names listed here, so a file that asks for "Hide" counts as a load
// error.
void Tapper::Describe(engine::ClassBuilder<Tapper>& c) {
    c.Field("label", &Tapper::label).Method("Tap", &Tapper::Tap).Method("TapWith", &Tapper::TapWith);
}
ENGINE_REGISTER(Tapper, void, "UiTestTapper")

void Recorder::Describe(engine::ClassBuilder<Recorder>& c) {
    c.Field("cancelDrag", &Recorder::cancelDrag);
}
ENGINE_REGISTER(Recorder, Tapper, "UiTestRecorder")

}  // namespace uitest
