#include "app/runner/EngineFaults.h"

#include <array>
#include <string_view>

#include "engine/core/Trace.h"

namespace veru {

namespace {

struct FaultPattern {
    const char* what;
    std::string_view prefix;    // the error text starts with it ("" for any)
    std::string_view fragment;  // and holds it further on ("" for nothing more)
};

// Every engine error that fails a soak. Load errors read "FILE: JSON PATH: REASON".
constexpr std::array<FaultPattern, 12> Faults = {{
    {"a method called by name does not exist", "Method \"", "\" not found on "},
    {"a method called by name refused its argument", "Method \"", "\" cannot take the argument"},
    {"a binding names a method no component has", "No component of \"", "\" has a method \""},
    // Bindings checked at load, animation events, tween completions.
    {"a call by name reaches no component with that method", "", ": no component of \""},
    {"a click handler names a method its target lacks", "", " has no method \""},
    {"a binding whose target has gone", "The call of \"", "\" has lost its target"},
    {"a reference to no object", "", ": no object at \""},
    {"an unknown component type", "", ": unknown component type \""},
    {"a component type that cannot be made", "Cannot add component \"", "\": it has no factory"},
    {"an unknown field", "", ": unknown field \""},
    {"a routine ended on an exception", "A routine ended on an exception", ""},
    {"a web reply handler threw", "http: reply handler for ", " threw"},
}};

constexpr std::string_view ErrorPrefix = "error ";

}  // namespace

std::optional<std::string> EngineFault(const engine::TraceLine& line) {
    if (line.kind != "log") return std::nullopt;
    std::string_view details = line.details;
    if (details.substr(0, ErrorPrefix.size()) != ErrorPrefix) return std::nullopt;
    std::string_view text = details.substr(ErrorPrefix.size());
    for (const auto& f : Faults) {
        if (text.substr(0, f.prefix.size()) != f.prefix) continue;
        if (!f.fragment.empty() && text.find(f.fragment, f.prefix.size()) == std::string_view::npos) continue;
        return std::string(f.what);
    }
    return std::nullopt;
}

}  // namespace veru
