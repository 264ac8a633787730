#include "engine/platform/JavaProxy.h"

#include "engine/Engine.h"

namespace engine {

JavaProxy::JavaProxy(std::string interfaceName)
    : interfaceName_(std::move(interfaceName)), queue_(&Engine::Current().mainThread()) {}

void JavaProxy::CallFromPlatform(std::string method, JavaArgs args) {
    // The posted work keeps the proxy alive until it has run.
    queue_->Post([self = shared_from_this(), method = std::move(method), args = std::move(args)] {
        self->Invoke(method, args);
    });
}

}  // namespace engine
