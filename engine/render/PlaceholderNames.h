#pragma once

#include <functional>
#include <string>

namespace engine::render {

// What a placeholder box for a sprite address is called on screen when the game knows a better
// name than the address (an item icon: the item's name). Set once by the game when it starts;
// answers "" for addresses it does not name.
std::function<std::string(const std::string& address)>& PlaceholderNamer();

}  // namespace engine::render
