#include "engine/web/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kReadTimeoutMs = 5000;  // a client that stops sending mid-request is dropped
constexpr int kWriteTimeoutMs = 5000;
// The two limits above are counted in waits of this length that bring nothing: 5000 / 20 = 250 of
// them.
constexpr int kStepMs = 20;

// Changes ASCII letters only, whatever the locale; bytes of UTF-8 text pass through untouched.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Also serves as the body of the server's own error replies. A handler may use a status not listed
// here; the line then reads, for example, "HTTP/1.1 302 Status".
const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 411:
            return "Length Required";
        case 413:
            return "Content Too Large";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// Parses the head (request line and headers, without the blank line). False when malformed.
bool ParseHead(std::string_view head, LoopbackHttpServer::Request& r) {
    auto eol = head.find("\r\n");
    std::string_view line = head.substr(0, eol);
    auto sp1 = line.find(' ');
    // Without a first space there is nothing to search after: npos + 1 would wrap to 0 and start
    // again at the front.
    auto sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
    if (sp1 == std::string_view::npos || sp2 == std::string_view::npos || sp1 == 0 || sp2 == sp1 + 1)
        return false;
    if (line.substr(sp2 + 1).substr(0, 5) != "HTTP/") return false;
    r.method = std::string(line.substr(0, sp1));
    // "POST /rank?x=1 HTTP/1.1" has its spaces at 4 and 14, so the target is the 9 characters
    // "/rank?x=1", split into path "/rank" and query "x=1".
    std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    auto q = target.find('?');
    r.path = std::string(target.substr(0, q));
    if (q != std::string_view::npos) r.query = std::string(target.substr(q + 1));
    std::string_view rest = eol == std::string_view::npos ? std::string_view{} : head.substr(eol + 2);
    while (!rest.empty()) {
        auto end = rest.find("\r\n");
        std::string_view h = rest.substr(0, end);
        // The last header has no line end of its own, because the caller cuts the head before the
        // blank line; npos therefore means "last one", not an error.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 2);
        if (h.empty()) continue;
        auto colon = h.find(':');
        if (colon == std::string_view::npos || colon == 0) return false;
        r.headers.emplace_back(Lower(h.substr(0, colon)), std::string(Trim(h.substr(colon + 1))));
    }
    return true;
}

// Digits only, so a sign, a blank or a list such as "5, 5" is refused. The cap of 12 digits keeps
// the sum far below the limit of a 64-bit size.
bool ParseLength(const std::string& text, std::size_t& out) {
    if (text.empty() || text.size() > 12) return false;
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

// Setting -1 makes a second close harmless, which lets Stop run again from the destructor.
void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

std::string LoopbackHttpServer::Request::Header(std::string_view name) const {
    // Only the asked name needs lowering, since ParseHead stored the others in lower case.
    std::string key = Lower(name);
    for (const auto& [k, v] : headers)
        if (k == key) return v;
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {}

LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
}

bool LoopbackHttpServer::Start() {
    if (!StartRefusing()) return false;
    int pipeFds[2];
    // Connections that arrive while another is being served wait in the listen queue. The error
    // text is read from errno before Stop, whose close calls could change it.
    if (::listen(listenFd_, 16) != 0 || ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        Log::Error(std::string("loopback server: cannot listen: ") + std::strerror(errno));
        Stop();
        return false;
    }
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    // Clears what an earlier Stop left behind. It must come before the thread starts, or Serve
    // would see the old flag and return immediately.
    stopping_ = false;
    thread_ = std::thread([this] { Serve(); });
    return true;
}

bool LoopbackHttpServer::StartRefusing() {
    // An open descriptor is the mark of a started server, so Start after StartRefusing is refused
    // too until Stop is called.
    if (listenFd_ >= 0) {
        Log::Error("loopback server: already started");
        return false;
    }
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        Log::Error(std::string("loopback server: socket failed: ") + std::strerror(errno));
        return false;
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname then overwrites addr with the one
    // chosen, in network byte order.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        Log::Error(std::string("loopback server: bind failed: ") + std::strerror(errno));
        CloseFd(listenFd_);
        return false;
    }
    port_ = ntohs(addr.sin_port);
    return true;
}

// The order matters: raise the flag, wake the thread, join it, and only then close the
// descriptors. Closing first could let the system reuse a number the thread is still polling.
// Without a thread or a pipe, as after StartRefusing, those steps are skipped.
void LoopbackHttpServer::Stop() {
    stopping_ = true;
    if (wakeWrite_ >= 0) {
        char b = 1;
        [[maybe_unused]] auto n = ::write(wakeWrite_, &b, 1);
    }
    if (thread_.joinable()) thread_.join();
    CloseFd(listenFd_);
    CloseFd(wakeRead_);
    CloseFd(wakeWrite_);
}

std::string LoopbackHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

// A true result does not mean the descriptor is ready: on a timeout or an interrupted poll
// *revents is 0, and the caller must look at it. The wake byte is never read, so once it is
// written every later wait ends at once as well.
bool LoopbackHttpServer::WaitFor(int fd, short events, int ms, short* revents) {
    pollfd fds[2] = {{fd, events, 0}, {wakeRead_, POLLIN, 0}};
    *revents = 0;
    int n = ::poll(fds, 2, ms);
    if (stopping_ || (n > 0 && fds[1].revents)) return false;
    if (n > 0) *revents = fds[0].revents;
    return true;
}

void LoopbackHttpServer::Serve() {
    while (!stopping_) {
        short ev = 0;
        if (!WaitFor(listenFd_, POLLIN, 1000, &ev)) break;
        if (!(ev & POLLIN)) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        // A failed accept, for instance when the client has already left, costs only that
        // connection; the loop goes on.
        if (fd < 0) continue;
        ServeConnection(fd);
        ::close(fd);
    }
}

void LoopbackHttpServer::ServeConnection(int fd) {
    auto send = [this, fd](const Response& r) {
        std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + Reason(r.status) + "\r\n";
        out += "Content-Type: " + r.contentType + "\r\n";
        if (!r.noContentLength) out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += r.body;
        std::size_t sent = 0;
        // Grows only on empty waits and is not reset by progress, so the limit covers the whole
        // reply rather than each piece.
        int waited = 0;
        while (sent < out.size() && waited < kWriteTimeoutMs) {
            short ev = 0;
            if (!WaitFor(fd, POLLOUT, kStepMs, &ev)) return;
            if (ev & (POLLERR | POLLHUP)) return;
            if (!(ev & POLLOUT)) {
                waited += kStepMs;
                continue;
            }
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE could end the process.
            ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client went away
            sent += static_cast<std::size_t>(n);
        }
    };
    auto plain = [](int status) {
        Response r;
        r.status = status;
        r.contentType = "text/plain";
        r.body = Reason(status);
        return r;
    };

    // Read the head, then the body its Content-Length announces, all within the size bound.
    std::string data;
    std::size_t headEnd = std::string::npos;
    std::size_t need = 0;
    Request request;
    int waited = 0;
    char buf[4096];
    for (;;) {
        if (headEnd == std::string::npos) {
            // Searches all bytes so far, so a blank line split between two reads is still found.
            headEnd = data.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                if (!ParseHead(std::string_view(data).substr(0, headEnd), request)) return send(plain(400));
                // Chunked bodies are not decoded; the client is told to send a length instead.
                if (!request.Header("transfer-encoding").empty()) return send(plain(411));
                std::size_t length = 0;
                std::string cl = request.Header("content-length");
                if (!cl.empty() && !ParseLength(cl, length)) return send(plain(400));
                // The first test keeps the unsigned subtraction in the second from wrapping. With
                // headEnd at 100, a body of up to 65536 - 100 - 4 = 65432 bytes is accepted.
                if (headEnd + 4 > MaxRequestBytes || length > MaxRequestBytes - headEnd - 4)
                    return send(plain(413));
                need = headEnd + 4 + length;
            } else if (data.size() > MaxRequestBytes) {
                return send(plain(413));
            }
        }
        // A request without Content-Length has a need of headEnd + 4, so it is complete as soon as
        // its head is.
        if (headEnd != std::string::npos && data.size() >= need) break;
        if (waited >= kReadTimeoutMs) return;
        short ev = 0;
        if (!WaitFor(fd, POLLIN, kStepMs, &ev)) return;
        if (!(ev & (POLLIN | POLLHUP | POLLERR))) {
            waited += kStepMs;
            continue;
        }
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        data.append(buf, static_cast<std::size_t>(n));
    }
    // Bytes beyond the announced length are left out; they are not read as a second request.
    request.body = data.substr(headEnd + 4, need - headEnd - 4);
    if (request.Header("content-type").starts_with("application/x-www-form-urlencoded"))
        request.form = UrlCodec::DecodeForm(request.body);
    {
        std::lock_guard lock(mutex_);
        // Recorded before the handler runs, so requests that are delayed or never answered count
        // too, while those refused above with 400, 411 or 413 do not.
        received_.push_back(request);
    }

    Response response;
    try {
        // Runs without the mutex, so a handler may call Received. It should throw only types
        // derived from std::exception, which become a 500.
        response = handler_ ? handler_(request) : plain(404);
    } catch (const std::exception&) {
        response = plain(500);
    }
    if (response.closeWithoutAnswer) return;
    // Waiting in small steps keeps Stop quick and notices a client that gave up.
    auto hold = [this, fd](int ms, bool forever) {
        // Time is counted in whole steps: a delay of 50 takes three, at t = 0, 20 and 40, about 60
        // ms with a quiet client.
        for (int t = 0; forever || t < ms; t += kStepMs) {
            short ev = 0;
            if (!WaitFor(fd, POLLIN, kStepMs, &ev)) return false;
            if (ev & (POLLHUP | POLLERR)) return false;
            if (ev & POLLIN) {
                char b[256];
                // Reading 0 bytes means the client closed its side. Other late bytes are
                // discarded, otherwise they would keep the socket readable and the waits would
                // stop pausing.
                if (::recv(fd, b, sizeof b, MSG_DONTWAIT) == 0) return false;
            }
        }
        return true;
    };
    if (response.neverAnswer) {
        hold(0, true);
        return;
    }
    if (response.delay.count() > 0 && !hold(static_cast<int>(response.delay.count()), false)) return;
    send(response);
}

LoopbackHttpServer::Handler LoopbackHttpServer::RankHandler(int rank) {
    // The path is tested before the method, so GET "/other" is 404 and GET "/rank" is 405. The
    // rank is copied into the handler.
    return [rank](const Request& r) {
        Response out;
        if (r.path != "/rank" && r.path != "/rank/report") {
            out.status = 404;
            out.body = "{}";
        } else if (r.method != "POST") {
            out.status = 405;
            out.body = "{}";
        } else {
            out.body = "{\"resCode\":1,\"rank\":" + std::to_string(rank) + "}";
        }
        return out;
    };
}

}  // namespace engine
