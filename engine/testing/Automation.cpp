/*
 * Keeps one Automation, built on the first call and shared by callers.
 */
#include "engine/testing/Automation.h"

namespace engine {

Automation& GameAutomation() {
    static Automation automation;
    return automation;
}

}  // namespace engine
