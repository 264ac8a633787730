#pragma once

#include <memory>
#include <string>

#include "engine/platform/JavaValue.h"

namespace engine {

class MainThreadQueue;

// A C++ object standing for an Android interface (a listener), handed to the Android side as a
// call argument. The Android side calls it on a thread of its own; every call is queued for the
// main thread and reaches Invoke there, in the order made. Make proxies with std::make_shared.
class JavaProxy : public std::enable_shared_from_this<JavaProxy> {
public:
    // Must be made on the main thread while an engine runs: calls go to that engine's queue.
    explicit JavaProxy(std::string interfaceName);
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    const std::string& interfaceName() const { return interfaceName_; }

    // Android side, any thread.
    void CallFromPlatform(std::string method, JavaArgs args);

protected:
    // Main thread. An unknown method or wrong arguments: log and return.
    virtual void Invoke(const std::string& method, const JavaArgs& args) = 0;

private:
    std::string interfaceName_;
    MainThreadQueue* queue_;
};

}  // namespace engine
