/*
 * Sends form posts over libcurl on one worker thread and hands the replies to callbacks on the
 * main thread. PostForm checks the URL, records the callback under a new id and queues a Job;
 * WorkerLoop turns jobs into Transfers, drives them together on one multi handle and pushes each
 * outcome as a Done; Deliver, posted to the main thread's queue, matches ids to callbacks. The two
 * threads meet in Shared, whose mutex guards the queues, counters and flags. The callback table
 * itself is touched by the main thread alone and needs no lock.
 */
#include "engine/web/HttpClient.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/web/CurlLibrary.h"

namespace engine {

namespace {

struct Job {
    std::uint64_t id = 0;
    std::string url;
    std::string body;
    HttpOptions options;
    bool loopback = false;
};

// One transfer on the worker thread; owns its curl handles.
struct Transfer {
    Job job;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string reply;
    bool tooLarge = false;

    explicit Transfer(Job j) : job(std::move(j)) {}
    ~Transfer() {
        if (easy) Curl()->easy_cleanup(easy);
        if (headers) Curl()->slist_free_all(headers);
    }
};

std::size_t WriteReply(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // With a limit of 100 and 90 bytes held, a block of 20 would make 110, so none of it is kept.
    // Counting here also covers replies that announce no length.
    if (t->reply.size() + n > t->job.options.maxBodyBytes) {
        t->tooLarge = true;
        return 0;  // makes curl abort the transfer
    }
    t->reply.append(data, n);
    return n;
}

bool SetUp(Transfer& t) {
    t.easy = Curl()->easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    // A copy, so that defaults can stand in for missing timeouts. Zero must not reach curl, where
    // a total timeout of 0 means no limit at all.
    HttpOptions o = t.job.options;
    if (o.connectTimeout.count() <= 0) o.connectTimeout = HttpOptions{}.connectTimeout;
    if (o.totalTimeout.count() <= 0) o.totalTimeout = HttpOptions{}.totalTimeout;
    t.headers = Curl()->slist_append(t.headers, "Content-Type: application/x-www-form-urlencoded");
    // A header name with nothing after the colon tells curl to leave that header out.
    t.headers = Curl()->slist_append(t.headers, "Expect:");  // no 100-continue round trip
    bool ok =
        Curl()->easy_setopt(e, CURLOPT_URL, t.job.url.c_str()) == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeout.count())) ==
            CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(o.totalTimeout.count())) == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes)) == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_HTTPHEADER, t.headers) == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.job.body.size())) ==
            CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_POSTFIELDS, t.job.body.c_str()) == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteReply) == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
        Curl()->easy_setopt(e, CURLOPT_USERAGENT, "veru") == CURLE_OK;
    // A proxy from the environment would carry a loopback request off the machine in the clear.
    if (ok && t.job.loopback) ok = Curl()->easy_setopt(e, CURLOPT_PROXY, "") == CURLE_OK;
    return ok;
}

HttpResponse ResponseOf(Transfer& t, CURLcode code) {
    HttpResponse r;
    // Tested first because an abort by WriteReply reaches here as a general write error, which
    // would hide the real cause.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "reply body over " + std::to_string(t.job.options.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        r.error = Curl()->easy_strerror(code);
    } else {
        long status = 0;
        Curl()->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        // A 404 thus has ok false, status 404 and an error text, and still keeps its body; a
        // transport failure leaves status at 0.
        r.ok = status >= 200 && status < 300;
        r.body = std::move(t.reply);
        if (!r.ok) r.error = "HTTP status " + std::to_string(status);
    }
    return r;
}

// A URL that could not be parsed still gets one blank-free word in the trace.
std::string TraceWord(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // At most 200 input bytes are used. A space becomes %20 and a newline %0A, so the result stays
    // one word on one line; empty text becomes a dash.
    for (char ch : text.substr(0, 200)) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out.empty() ? std::string("-") : out;
}

std::string UrlPart(CURLU* u, CURLUPart part) {
    char* text = nullptr;
    std::string out;
    if (Curl()->url_get(u, part, &text, 0) == CURLUE_OK && text) out = text;
    // The text belongs to curl and must go back through its own free, which accepts null when the
    // part was absent.
    Curl()->free(text);
    return out;
}

}  // namespace

struct HttpClient::Done {
    std::uint64_t id = 0;
    HttpResponse response;
    bool logged = false;  // the failure was logged when it was asked for
};

// Between the main thread and the worker; lives until both have let go.
struct HttpClient::Shared {
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<Job> queued;
    std::vector<Done> done;
    // Jobs taken from queued whose outcome has not been pushed yet; idle means this is 0 and
    // queued is empty.
    std::size_t onWire = 0;
    bool stopping = false;
    // Set while a posted Deliver has yet to take its batch, so a burst of replies posts only once.
    bool deliveryPosted = false;
    CURLM* multi = nullptr;
    MainThreadQueue* queue = nullptr;
    // Main thread only: the client is gone, posted deliveries do nothing.
    bool closed = false;
    HttpClient* client = nullptr;

    // Any thread. One delivery at a time is posted; it takes every reply ready by then.
    static void Push(const std::shared_ptr<Shared>& self, Done d) {
        std::lock_guard lock(self->mutex);
        self->done.push_back(std::move(d));
        if (self->deliveryPosted) return;
        self->deliveryPosted = true;
        // Posted with the mutex held, so the queue must not run the call at once: Deliver takes
        // the same mutex. The captured pointer keeps Shared alive until the call has run, even
        // after the client is gone.
        self->queue->Post([self] {
            if (!self->closed) self->client->Deliver();
        });
    }
};

HttpClient::HttpClient() : engine_(&Engine::Current()), shared_(std::make_shared<Shared>()) {
    shared_->queue = &engine_->mainThread();
    shared_->client = this;
}

HttpClient::~HttpClient() {
    // The order matters: deliveries are disabled, the worker is told to stop, woken and joined,
    // and only then is the multi handle freed, since the worker uses it until it ends. Transfers
    // still running are abandoned and their callbacks are not called.
    shared_->closed = true;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        shared_->queued.clear();
    }
    if (shared_->multi) Curl()->multi_wakeup(shared_->multi);
    if (worker_.joinable()) worker_.join();
    if (shared_->multi) Curl()->multi_cleanup(shared_->multi);
    shared_->multi = nullptr;
    for (auto& [id, w] : waiting_)
        Log::Warning("http: reply to " + w.path + " dropped: the engine is shutting down");
    waiting_.clear();
}

void HttpClient::PostForm(const std::string& url, const FormFields& fields, const HttpOptions& options,
                          HttpCallback callback, Ref<Component> owner) {
    UrlCheck check = CheckUrl(url);
    // The path leaves out host and query; a URL that yielded no path is logged in escaped form.
    std::string path = check.path.empty() ? TraceWord(url) : check.path;
    std::string body = UrlCodec::EncodeForm(fields);
    engine_->trace().Add("http", body.empty() ? "post " + path : "post " + path + " " + body);

    std::uint64_t id = nextId_++;
    // Taken before owner is moved away. It later tells a request that never had an owner from one
    // whose owner has vanished.
    bool hasOwner = static_cast<bool>(owner);
    // Registered before anything is pushed or queued, so that Deliver finds the entry however soon
    // the outcome arrives.
    waiting_[id] = Waiting{path, std::move(callback), std::move(owner), hasOwner};

    if (!check.ok) {
        Log::Error("http: POST " + path + " refused: " + check.error);
        // Refusals take the same route as replies, so the callback runs later from the main queue
        // and never inside PostForm.
        Shared::Push(shared_, Done{id, HttpResponse{false, 0, {}, check.error}, true});
        return;
    }
    if (!EnsureWorker()) {
        Log::Error("http: POST " + path + " failed: the web worker could not start");
        Shared::Push(shared_, Done{id, HttpResponse{false, 0, {}, "web worker not running"}, true});
        return;
    }
    {
        std::lock_guard lock(shared_->mutex);
        // The last field marks loopback: CheckUrl accepts plain http for loopback hosts only.
        shared_->queued.push_back(Job{id, url, std::move(body), options, check.scheme == "http"});
    }
    // Ends the worker's poll, which could otherwise sleep up to a second. A wakeup sent before the
    // poll begins is remembered by curl and not lost.
    Curl()->multi_wakeup(shared_->multi);
}

bool HttpClient::WaitIdle(Shared& s, std::chrono::milliseconds cap) {
    std::unique_lock lock(s.mutex);
    // False means the cap ran out first. True means the replies have been pushed, not that their
    // callbacks have run.
    return s.idle.wait_for(lock, cap, [&s] { return s.queued.empty() && s.onWire == 0; });
}

bool HttpClient::WaitForIdle(std::chrono::milliseconds cap) {
    return WaitIdle(*shared_, cap);
}

void HttpClient::WaitForRepliesEachFrame(std::chrono::milliseconds cap) {
    if (waitsEachFrame_) return;
    waitsEachFrame_ = true;
    // The hook holds the shared state, not the client, so it stays harmless if the client goes first.
    engine_->AddFrameHook(FramePhase::Input, [shared = shared_, cap] { WaitIdle(*shared, cap); });
}

bool HttpClient::EnsureWorker() {
    // The worker is started by the first accepted request and serves all later ones; a failed
    // start is tried again on the next request.
    if (worker_.joinable()) return true;
    if (!Curl()) return false;
    // Created before the thread starts, so the worker sees the handle without locking.
    shared_->multi = Curl()->multi_init();
    if (!shared_->multi) return false;
    worker_ = PooledThread([shared = shared_] { WorkerLoop(shared); });
    return true;
}

void HttpClient::WorkerLoop(std::shared_ptr<Shared> s) {
    std::vector<std::unique_ptr<Transfer>> transfers;
    auto finish = [&s](std::uint64_t id, HttpResponse r) {
        // The push comes before the count drops, so whoever sees the client idle can rely on the
        // reply being ready for delivery.
        Shared::Push(s, Done{id, std::move(r)});
        std::lock_guard lock(s->mutex);
        --s->onWire;
        s->idle.notify_all();
    };
    for (;;) {
        std::deque<Job> fresh;
        {
            std::lock_guard lock(s->mutex);
            if (s->stopping) break;
            fresh.swap(s->queued);
            // Counted under the same lock that empties the queue; otherwise WaitIdle could see no
            // jobs in either place while this thread holds them.
            s->onWire += fresh.size();
        }
        for (auto& job : fresh) {
            auto t = std::make_unique<Transfer>(std::move(job));
            if (!SetUp(*t) || Curl()->multi_add_handle(s->multi, t->easy) != CURLM_OK) {
                finish(t->job.id, HttpResponse{false, 0, {}, "could not set up the request"});
                continue;
            }
            transfers.push_back(std::move(t));
        }
        int running = 0;
        Curl()->multi_perform(s->multi, &running);
        int left = 0;
        // Curl's message is valid only until its handle is removed, so the handle and result are
        // copied out first.
        while (CURLMsg* m = Curl()->multi_info_read(s->multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            CURL* easy = m->easy_handle;
            CURLcode code = m->data.result;
            auto it = std::find_if(transfers.begin(), transfers.end(),
                                   [easy](const auto& t) { return t->easy == easy; });
            if (it == transfers.end()) continue;
            Curl()->multi_remove_handle(s->multi, easy);
            // Taken out of the list before finishing, so the transfer and its handle are freed at
            // the end of this pass.
            std::unique_ptr<Transfer> t = std::move(*it);
            transfers.erase(it);
            finish(t->job.id, ResponseOf(*t, code));
        }
        // Woken early by a new request or by the destructor; curl shortens the wait for its own timers.
        Curl()->multi_poll(s->multi, nullptr, 0, 1000, nullptr);
    }
    // Detaches the unfinished transfers before the vector destroys their easy handles; the
    // destructor frees the multi handle after the join.
    for (auto& t : transfers) Curl()->multi_remove_handle(s->multi, t->easy);
}

void HttpClient::Deliver() {
    std::vector<Done> batch;
    {
        std::lock_guard lock(shared_->mutex);
        batch.swap(shared_->done);
        // Cleared under the lock that takes the batch: a reply pushed after this posts a new
        // delivery, and none is left behind.
        shared_->deliveryPosted = false;
    }
    // Replies taken together run in request order: 7 and 5 are handled as 5, 7. Across batches,
    // order follows completion.
    std::sort(batch.begin(), batch.end(), [](const Done& a, const Done& b) { return a.id < b.id; });
    for (auto& d : batch) {
        auto it = waiting_.find(d.id);
        if (it == waiting_.end()) continue;
        // Moved out and erased before the callback runs, since a callback may call PostForm and
        // change the table. The mutex is free by then for the same reason.
        Waiting w = std::move(it->second);
        waiting_.erase(it);
        const HttpResponse& r = d.response;
        engine_->trace().Add("http", "reply " + w.path + " " + std::to_string(r.status));
        if (!r.ok && !d.logged) {
            // Status 0 means no HTTP answer came, so the error text is logged instead.
            if (r.status != 0)
                Log::Warning("http: POST " + w.path + " answered " + std::to_string(r.status));
            else
                Log::Warning("http: POST " + w.path + " failed: " + r.error);
        }
        if (w.hasOwner && (!w.owner || w.owner->DestroyPending())) {
            Log::Warning("http: reply to " + w.path + " dropped: its owner is gone");
            continue;
        }
        if (!w.callback) continue;
        // An exception is caught for each reply, so one failing handler does not cost the rest of
        // the batch their callbacks.
        try {
            w.callback(r);
        } catch (const std::exception& e) {
            Log::Error("http: reply handler for " + w.path + " threw: " + e.what());
        } catch (...) {
            Log::Error("http: reply handler for " + w.path + " threw");
        }
    }
}

HttpClient::UrlCheck HttpClient::CheckUrl(const std::string& url) {
    UrlCheck c;
    if (!Curl()) {
        c.error = "libcurl is not available";
        return c;
    }
    CURLU* u = Curl()->url();
    if (!u) {
        c.error = "out of memory";
        return c;
    }
    // With flags 0 curl requires a scheme and refuses those it does not support, so "host/path"
    // alone fails here.
    if (Curl()->url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        Curl()->url_cleanup(u);
        c.error = "malformed or unsupported URL";
        return c;
    }
    c.scheme = UrlPart(u, CURLUPART_SCHEME);
    c.host = UrlPart(u, CURLUPART_HOST);
    c.path = UrlPart(u, CURLUPART_PATH);
    Curl()->url_cleanup(u);
    if (c.path.empty()) c.path = "/";
    if (c.scheme == "https") {
        c.ok = true;
    } else if (c.scheme == "http") {
        c.ok = IsLoopbackHost(c.host);
        if (!c.ok)
            c.error =
                "plain http to " + TraceWord(c.host) + "; only loopback hosts may be reached without TLS";
    } else {
        c.error = "scheme " + TraceWord(c.scheme) + " is not allowed";
    }
    return c;
}

bool HttpClient::IsLoopbackHost(std::string_view host) {
    std::string h;
    for (char ch : host) h += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    if (h == "localhost" || h == "::1" || h == "[::1]") return true;
    int parts = 0;
    std::size_t i = 0;
    int first = -1;
    // Runs while i equals the size too, so an empty host or a trailing dot shows up as an empty
    // part and is refused.
    while (i <= h.size()) {
        std::size_t dot = h.find('.', i);
        if (dot == std::string::npos) dot = h.size();
        std::string_view part(h.data() + i, dot - i);
        // Three digits at most also keeps value under 1000, so it cannot overflow.
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (char ch : part) {
            if (ch < '0' || ch > '9') return false;
            value = value * 10 + (ch - '0');
        }
        if (value > 255) return false;
        if (parts == 0) first = value;
        ++parts;
        i = dot + 1;
    }
    return parts == 4 && first == 127;
}

std::string HttpClient::ForLog(std::string_view text, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of a UTF-8 character: 0xC3 starts 2 bytes, 0xE2 3 and
        // 0xF0 4. A stray byte counts as 1, and the length is clipped at the end of the text.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        len = std::min(len, text.size() - i);
        if (c < 0x20 || c == 0x7f) {
            ++i;
            continue;
        }
        // Cuts between characters: with a limit of 4, three letters and a 2-byte character give
        // the letters and the dots. The dots come on top of the limit, and skipped control bytes
        // do not count.
        if (out.size() + len > maxBytes) {
            out += "...";
            break;
        }
        out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

}  // namespace engine
