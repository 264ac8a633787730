#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/web/UrlCodec.h"

namespace engine {

// A small HTTP/1.1 server on 127.0.0.1 at a port the system picks, for tests and the scenario
// runner. One thread, one connection at a time, every answer closes its connection. The handler
// runs on the server's thread; it must not touch the engine.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;                                          // the target up to '?'
        std::string query;                                         // after '?', as sent
        std::vector<std::pair<std::string, std::string>> headers;  // names in lower case, in order
        std::string body;
        FormFields form;  // decoded fields of a form body, in order
        // The first header of that name (any case), empty when absent.
        std::string Header(std::string_view name) const;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        // Test knobs: wait before answering; hold the connection without ever answering (until the
        // client gives up or the server stops); close at once without a word; send no length, so
        // the body ends where the connection does.
        std::chrono::milliseconds delay{0};
        bool neverAnswer = false;
        bool closeWithoutAnswer = false;
        bool noContentLength = false;
    };

    using Handler = std::function<Response(const Request&)>;

    // A request larger than this (head and body) is answered 413 without reaching the handler.
    static constexpr std::size_t MaxRequestBytes = 64 * 1024;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Listens and serves; false (logged) when the socket cannot be set up.
    bool Start();
    // Holds a port without listening on it: a connection there is refused at once, and no other
    // program can take the port meanwhile. A server that is "down".
    bool StartRefusing();
    void Stop();
    int Port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string BaseUrl() const;
    // Every request that reached the handler so far.
    std::vector<Request> Received() const;

    // The ranking server: POST "/rank" and "/rank/report" answer {"resCode":1,"rank":RANK}
    // (1: accepted); another path is 404, another method 405.
    static Handler RankHandler(int rank);

private:
    void Serve();
    void ServeConnection(int fd);
    // Waits up to `ms` for the connection or the stop pipe; false when the server stops.
    bool WaitFor(int fd, short events, int ms, short* revents);

    Handler handler_;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Request> received_;
};

}  // namespace engine
