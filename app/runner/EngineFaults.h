#pragma once

#include <optional>
#include <string>

namespace engine {
struct TraceLine;
}

namespace veru {

// The engine's own error lines that mean the game's code or data is broken, as opposed to the
// game's own log lines (which it writes on purpose and a player may well provoke): a method
// called by name that does not exist, a binding whose target has gone, a reference to no object,
// an unknown component type or field, a routine or reply handler that ended on an exception.
// The list is in EngineFaults.cpp. Returns what kind of fault a trace line reports, or none.
std::optional<std::string> EngineFault(const engine::TraceLine& line);

}  // namespace veru
