#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/PooledThread.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/web/UrlCodec.h"

namespace engine {

class Engine;

// A timeout of zero or less means the default, never "wait forever".
struct HttpOptions {
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{15000};
    // A reply body longer than this is a failure, so a broken server cannot fill memory.
    std::size_t maxBodyBytes = 64 * 1024;
};

// ok: a complete reply with a 2xx status. status: the HTTP status of a complete reply (any code),
// 0 when there was none (refused, no connection, timeout, body over the limit).
struct HttpResponse {
    bool ok = false;
    int status = 0;
    std::string body;
    std::string error;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// Form posts on a worker thread (libcurl). The callback runs on the main thread in a later frame,
// replies that are ready at the same time in the order they were asked for. An Engine Global:
//   Engine::Current().Global<HttpClient>().PostForm(base + "/rank", {{"uuid", id}}, {}, onReply, this);
// https is checked (certificate and host); plain http goes only to loopback hosts.
// Trace: "http post PATH FIELDS" when asked, "http reply PATH STATUS" when the reply reaches the
// main thread.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread only. With an owner, the callback is dropped (and a warning logged) when the
    // owner is gone by then.
    void PostForm(const std::string& url, const FormFields& fields, const HttpOptions& options,
                  HttpCallback callback, Ref<Component> owner = {});

    // Requests whose callback has not run (or been dropped) yet.
    std::size_t Pending() const { return waiting_.size(); }
    // Blocks until no request is queued or on the wire, at most `cap`; true when idle. The headless
    // runner calls it before a frame so a reply lands in the same frame however fast the machine is.
    bool WaitForIdle(std::chrono::milliseconds cap);
    // Does that at the start of every frame, before the main-thread work: a reply then arrives in
    // the frame after its request (a timeout after its time). Set once, by the headless runner.
    void WaitForRepliesEachFrame(std::chrono::milliseconds cap);

    struct UrlCheck {
        bool ok = false;
        std::string scheme;
        std::string host;
        std::string path;
        std::string error;
    };
    // Whether a URL may be posted to: https anywhere, http to loopback hosts only.
    static UrlCheck CheckUrl(const std::string& url);
    // 127.0.0.0/8 in dotted decimal, "localhost", "::1" (bracketed or not).
    static bool IsLoopbackHost(std::string_view host);
    // A body or other outside text made fit for a log line: control characters removed, cut to
    // maxBytes on a UTF-8 character boundary ("..." marks a cut).
    static std::string ForLog(std::string_view text, std::size_t maxBytes = 300);

private:
    struct Shared;
    struct Done;
    struct Waiting {
        std::string path;
        HttpCallback callback;
        Ref<Component> owner;
        bool hasOwner = false;
    };

    void Deliver();
    void Complete(std::uint64_t id, HttpResponse response);
    bool EnsureWorker();
    static void WorkerLoop(std::shared_ptr<Shared> shared);
    static bool WaitIdle(Shared& shared, std::chrono::milliseconds cap);

    Engine* engine_;
    std::shared_ptr<Shared> shared_;
    PooledThread worker_;
    std::map<std::uint64_t, Waiting> waiting_;  // main thread only: callbacks never leave it
    std::uint64_t nextId_ = 1;
    bool waitsEachFrame_ = false;
};

}  // namespace engine
