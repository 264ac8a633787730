/*
 * Sends all levels through Emit, which adds to the trace only while an engine exists, so logging
 * works without one.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/Engine.h"

namespace engine {

namespace {
bool echo = true;

void Emit(const char* level, std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    if (echo) std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(text.size()), text.data());
    if (auto* e = Engine::CurrentOrNull())
        e->trace().Add("log", std::string(level) + " " + std::string(text));
}
}  // namespace

void Log::Info(std::string_view text) {
    Emit("info", text);
}
void Log::Warning(std::string_view text) {
    Emit("warning", text);
}
void Log::Error(std::string_view text) {
    Emit("error", text);
}
void Log::SetEcho(bool e) {
    echo = e;
}

}  // namespace engine
