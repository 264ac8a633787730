#pragma once

#include <string>
#include <variant>

namespace engine {

// The one optional argument a binding, an animation event or a message passes to a method.
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;

std::string MethodArgText(const MethodArg& arg);

}  // namespace engine
