/*
 * Routes a debug line to the Java log class on Android and to the engine log elsewhere.
 */
#include "shell/sdk/LogUtil.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "shell/sdk/AndroidClassHandle.h"

namespace {
struct Agent {
    AndroidClassHandle handle{LogUtil::ClassName};
};
}  // namespace

void LogUtil::Debug(const std::string& msg) {
    if (!engine::Platform::IsAndroid()) return engine::Log::Info(msg);
    // Get receives no missing line here: with the class missing, that line would re-enter Debug
    // and recurse without end.
    const engine::JavaClass& agent = engine::Engine::Current().Global<Agent>().handle.Get();
    if (agent) engine::Platform::CallStatic(agent, "d", {msg});
}
