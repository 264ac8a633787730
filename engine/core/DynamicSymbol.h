#pragma once

#include <dlfcn.h>

namespace engine {

// Sets `call` to the function `name` of a library opened with dlopen; false if it has none.
template <typename Call>
bool FindSymbol(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

}  // namespace engine
