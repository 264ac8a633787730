/*
 * Holds one process-wide naming function, empty until someone assigns it.
 */
#include "engine/render/PlaceholderNames.h"

namespace engine::render {

std::function<std::string(const std::string& address)>& PlaceholderNamer() {
    static std::function<std::string(const std::string&)> namer;
    return namer;
}

}  // namespace engine::render
