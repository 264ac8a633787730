#pragma once

#include "engine/Engine.h"

// The single-instance base of plain objects: made with its parameterless constructor on first use,
// kept for the rest of the run. Never none.
template <class T>
class Singleton {
public:
    static T& Instance() { return engine::Engine::Current().Global<T>(); }
};
