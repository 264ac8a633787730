/*
 * Drives the HTTP client against loopback servers in the same process and checks what was sent,
 * what came back and what was traced. A test gives a server its handler, starts it, posts, and
 * runs frames until the callback fires, because a reply is handed over in a frame and not from
 * inside PostForm. Transfers go on between frames, so waits are capped in wall-clock time and
 * delayed answers are used to force an order. The trace lines of kind "http" and "log" are a
 * second witness beside the reply. The teardown test builds its own engine because it has to
 * destroy it with requests open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/web/HttpClient.h"
#include "engine/web/LoopbackHttpServer.h"

using namespace engine;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

using Server = LoopbackHttpServer;

// Has no behaviour of its own; it ties a callback to the life of a game object.
class Owner : public Component {};

EngineOptions QuietOptions() {
    EngineOptions o;
    o.echoLog = false;
    return o;
}

// The details of every trace line of that kind, in order.
std::vector<std::string> Lines(Engine& e, const std::string& kind) {
    std::vector<std::string> out;
    for (auto& l : e.trace().Lines())
        if (l.kind == kind) out.push_back(l.details);
    return out;
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
    for (auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

struct HttpClientTest : ::testing::Test {
    Engine engine{QuietOptions()};
    // Initialised from engine, so it must stay declared after it.
    HttpClient& http = engine.Global<HttpClient>();

    // Frames until the predicate holds, capped in wall-clock time so a fault cannot hang the suite.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds cap = 5000ms) {
        auto end = Clock::now() + cap;
        // The predicate is tested before the first frame, so a condition that already holds costs
        // no frame at all.
        while (!done()) {
            if (Clock::now() > end) return false;
            engine.RunFrame();
            // Gives the transfer and the server time to progress; without it the loop would spin
            // through frames at full speed.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // One post and its reply, driven to completion.
    std::optional<HttpResponse> Post(const std::string& url, const FormFields& fields,
                                     HttpOptions options = {}) {
        std::optional<HttpResponse> reply;
        // The response is copied out, so the test can look at it after the callback has returned.
        http.PostForm(url, fields, options, [&reply](const HttpResponse& r) { reply = r; });
        EXPECT_FALSE(reply) << "the callback must wait for a later frame";
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); })) << "no reply for " << url;
        return reply;
    }
};

}  // namespace

TEST_F(HttpClientTest, PostsFieldsInOrderEncodedAndTracesBothEnds) {
    Server server([](const Server::Request&) {
        Server::Response r;
        r.body = R"({"resCode":1,"rank":7})";
        return r;
    });
    ASSERT_TRUE(server.Start());
    // The values hold the characters that would break a form body if sent raw: a space, '&', '=',
    // '+' and text outside ASCII.
    FormFields fields = {{"uuid", "a b&c"}, {"app", "日本"}, {"channel", "x=y+z"}, {"level", "85"}};

    auto reply = Post(server.BaseUrl() + "/rank/report", fields);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, R"({"resCode":1,"rank":7})");

    auto got = server.Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].path, "/rank/report");
    EXPECT_EQ(got[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // A space is sent as %20 and not as '+'. The '&' in "a b&c" becomes %26, so it cannot start a
    // new field, and each Japanese character becomes three escapes, one for each UTF-8 byte.
    EXPECT_EQ(got[0].body, "uuid=a%20b%26c&app=%E6%97%A5%E6%9C%AC&channel=x%3Dy%2Bz&level=85");
    // The server's own decoding must give back the same pairs in the same order.
    EXPECT_EQ(got[0].form, fields);

    // The trace names the path without host or port, which differ from run to run, and keeps the
    // encoded body on the post line and the status on the reply line.
    EXPECT_EQ(Lines(engine, "http"),
              (std::vector<std::string>{
                  "post /rank/report uuid=a%20b%26c&app=%E6%97%A5%E6%9C%AC&channel=x%3Dy%2Bz&level=85",
                  "reply /rank/report 200"}));
    EXPECT_EQ(http.Pending(), 0u);
}

TEST_F(HttpClientTest, FailuresReportStatusOrZero) {
    struct Case {
        const char* name;
        Server::Response answer;
        HttpOptions options;
        int status;
        const char* errorPart;
    };
    auto answer = [](int status, std::string body) {
        Server::Response r;
        r.status = status;
        r.body = std::move(body);
        return r;
    };
    Server::Response hang;
    hang.neverAnswer = true;
    Server::Response slow = answer(200, "{}");
    // Longer than the 300 ms timeout and also than the 1500 ms bound below, so a client that sat
    // the answer out would fail the case.
    slow.delay = 2000ms;
    Server::Response hangUp;
    hangUp.closeWithoutAnswer = true;
    Server::Response streamed = answer(200, std::string(5000, 'x'));
    // With no announced length the client cannot refuse up front. It has to count the bytes as
    // they arrive and stop past the limit.
    streamed.noContentLength = true;
    HttpOptions quick{.connectTimeout = 300ms, .totalTimeout = 300ms};
    HttpOptions small{.maxBodyBytes = 1000};
    const std::vector<Case> cases = {
        {"server error keeps status and body", answer(500, "oops"), {}, 500, "500"},
        {"not found", answer(404, ""), {}, 404, "404"},
        {"never answers", hang, quick, 0, "Timeout"},
        {"answers after the timeout", slow, quick, 0, "Timeout"},
        {"closes without answering", hangUp, {}, 0, ""},
        {"announced body over the limit", answer(200, std::string(5000, 'x')), small, 0, "over 1000 bytes"},
        {"streamed body over the limit", streamed, small, 0, "over 1000 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Server server([&c](const Server::Request&) { return c.answer; });
        ASSERT_TRUE(server.Start());
        // All cases share one engine, so lines left by an earlier case could otherwise satisfy the
        // trace checks of this one.
        engine.trace().Clear();
        auto started = Clock::now();
        auto reply = Post(server.BaseUrl() + "/rank", {{"uuid", "u"}}, c.options);
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->ok);
        // Status 0 stands for a request that ended without a usable answer. The two oversized
        // bodies come with a 200 from the server and are still reported as 0.
        EXPECT_EQ(reply->status, c.status);
        EXPECT_NE(reply->error.find(c.errorPart), std::string::npos) << reply->error;
        if (c.status == 500) {
            EXPECT_EQ(reply->body, "oops");
        }
        // No partial body is handed on: an oversized answer yields an empty one, not its first
        // 1000 bytes.
        if (c.status == 0) {
            EXPECT_TRUE(reply->body.empty());
        }
        EXPECT_LT(Clock::now() - started, 1500ms) << "a timeout of 300 ms must end the request";
        EXPECT_TRUE(AnyContains(Lines(engine, "http"), "reply /rank " + std::to_string(c.status)));
        EXPECT_TRUE(AnyContains(Lines(engine, "log"), "warning http: POST /rank"));
    }
}

TEST_F(HttpClientTest, DownServerFailsAtOnce) {
    // The connection is meant to be turned away before any request is read, so the server gets no
    // handler.
    Server down(nullptr);
    ASSERT_TRUE(down.StartRefusing());
    auto started = Clock::now();
    auto reply = Post(down.BaseUrl() + "/rank", {{"uuid", "u"}});
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->status, 0);
    // A refused connection must be reported when it happens and not after a timeout has run down.
    EXPECT_LT(Clock::now() - started, 1000ms);
    EXPECT_EQ(Lines(engine, "http").back(), "reply /rank 0");
}

TEST_F(HttpClientTest, PlainHttpGoesOnlyToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"https://rank.example.com/rank", true},
        {"http://127.0.0.1:8080/rank", true},
        {"http://127.9.8.7/rank", true},
        {"http://localhost:80/rank", true},
        {"http://[::1]:8080/rank", true},
        {"http://rank.example.com/rank", false},
        {"http://127.0.0.1.example.com/rank", false},
        {"http://127.0.0.1@example.com/rank", false},
        {"http://localhost.example.com/rank", false},
        {"http://10.0.0.1/rank", false},
        {"http://0.0.0.0/rank", false},
        {"ftp://127.0.0.1/rank", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpClient::CheckUrl(c.url).ok, c.allowed) << c.url;

    // 0.0.0.0 reaches this machine's server on Linux, so a missing check would show on the server.
    Server server([](const Server::Request&) { return Server::Response{}; });
    ASSERT_TRUE(server.Start());
    // Even a refused URL is answered through the callback in a later frame, as Post expects, so
    // callers have one way to handle failure.
    auto reply = Post("http://0.0.0.0:" + std::to_string(server.Port()) + "/rank", {{"uuid", "secret-id"}});
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->status, 0);
    EXPECT_TRUE(server.Received().empty());
    auto logs = Lines(engine, "log");
    EXPECT_TRUE(AnyContains(logs, "error http: POST /rank refused"));
    // The refusal is logged with method and path; the values of the form must not show up there.
    EXPECT_FALSE(AnyContains(logs, "secret-id"));
    EXPECT_EQ(Lines(engine, "http").back(), "reply /rank 0");
}

TEST_F(HttpClientTest, ReplyToDestroyedOwnerIsDropped) {
    Server server([](const Server::Request& r) {
        Server::Response out;
        out.body = r.path;
        // Keeps both answers outstanding while the first owner is destroyed below.
        out.delay = 100ms;
        return out;
    });
    ASSERT_TRUE(server.Start());
    Scene* scene = engine.scenes().CreateEmpty("Test", LoadSceneMode::Single);
    auto* gone = scene->CreateRoot("gone")->AddComponent<Owner>();
    auto* kept = scene->CreateRoot("kept")->AddComponent<Owner>();
    int goneCalls = 0;
    std::optional<HttpResponse> keptReply;
    // The last argument is the owner: once it is gone the callback must not run.
    http.PostForm(
        server.BaseUrl() + "/gone", {}, {}, [&](const HttpResponse&) { ++goneCalls; }, gone);
    http.PostForm(
        server.BaseUrl() + "/kept", {}, {}, [&](const HttpResponse& r) { keptReply = r; }, kept);
    Destroy(&gone->gameObject());
    // Lets a frame pass after Destroy, well before the delayed answers are due.
    engine.RunFrame();

    // A dropped reply counts as done too, so zero pending means that both requests were dealt with
    // and goneCalls can be judged.
    ASSERT_TRUE(RunUntil([&] { return http.Pending() == 0; }));
    EXPECT_EQ(goneCalls, 0);
    ASSERT_TRUE(keptReply);
    EXPECT_EQ(keptReply->body, "/kept");
    EXPECT_TRUE(AnyContains(Lines(engine, "log"), "warning http: reply to /gone dropped: its owner is gone"));
}

TEST_F(HttpClientTest, RepliesReadyTogetherArriveInRequestOrder) {
    Server slow([](const Server::Request&) {
        Server::Response r;
        r.body = "slow";
        r.delay = 150ms;
        return r;
    });
    Server fast([](const Server::Request&) {
        Server::Response r;
        r.body = "fast";
        return r;
    });
    ASSERT_TRUE(slow.Start());
    ASSERT_TRUE(fast.Start());
    std::vector<std::string> order;
    auto note = [&order](const HttpResponse& r) { order.push_back(r.body); };
    // The slow server is asked first, so the order of completion is the reverse of the order of
    // the requests.
    http.PostForm(slow.BaseUrl() + "/a", {}, {}, note);
    http.PostForm(fast.BaseUrl() + "/b", {}, {}, note);
    // Waits for the transfers without running a frame. Both replies are then ready, yet no
    // callback has been called.
    ASSERT_TRUE(http.WaitForIdle(3000ms));
    EXPECT_TRUE(order.empty());
    // One frame delivers both, and request order wins over the order in which they finished.
    engine.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"slow", "fast"}));
}

TEST_F(HttpClientTest, RunnerWaitMakesTheReplyLandInTheNextFrame) {
    Server server([](const Server::Request&) {
        Server::Response r;
        r.delay = 100ms;
        return r;
    });
    ASSERT_TRUE(server.Start());
    // From now on a frame waits up to 3000 ms for open replies, which makes the frame a reply
    // lands in independent of the network's speed.
    http.WaitForRepliesEachFrame(3000ms);
    // -1 is no frame count, so a callback that never ran cannot pass for an answer.
    long long askedIn = engine.FrameCount(), answeredIn = -1;
    http.PostForm(server.BaseUrl() + "/rank", {}, {},
                  [&](const HttpResponse&) { answeredIn = engine.FrameCount(); });
    engine.RunFrame();
    // The server takes 100 ms, far longer than a plain frame, but the single RunFrame still brings
    // the reply: asked in frame n, answered in n + 1.
    EXPECT_EQ(answeredIn, askedIn + 1);
}

TEST_F(HttpClientTest, OversizedRequestIsRejectedByTheServer) {
    Server server(LoopbackHttpServer::RankHandler(3));
    ASSERT_TRUE(server.Start());
    // The value alone is as long as the limit, so the five bytes of "uuid=" push the body over it.
    auto reply = Post(server.BaseUrl() + "/rank", {{"uuid", std::string(Server::MaxRequestBytes, 'u')}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 413);
    // A rejected request is not recorded as received.
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(HttpClientTest, RankHandlerAnswersBothPaths) {
    Server server(LoopbackHttpServer::RankHandler(42));
    ASSERT_TRUE(server.Start());
    auto rank = Post(server.BaseUrl() + "/rank", {{"uuid", "u"}, {"app", "a"}, {"channel", "c"}});
    auto report = Post(server.BaseUrl() + "/rank/report", {{"uuid", "u"}, {"level", "85"}});
    auto other = Post(server.BaseUrl() + "/other", {});
    ASSERT_TRUE(rank && report && other);
    EXPECT_EQ(rank->body, R"({"resCode":1,"rank":42})");
    EXPECT_EQ(report->body, R"({"resCode":1,"rank":42})");
    EXPECT_EQ(other->status, 404);
}

TEST(HttpClientTeardown, EngineGoesAwayWithRequestsInFlight) {
    Server hang([](const Server::Request&) {
        Server::Response r;
        r.neverAnswer = true;
        return r;
    });
    Server fast([](const Server::Request&) { return Server::Response{}; });
    ASSERT_TRUE(hang.Start());
    ASSERT_TRUE(fast.Start());
    std::string tracePath = ::testing::TempDir() + "http_teardown_trace.txt";
    // Lives outside the engine's scope, so it can still be read after the engine is gone.
    int calls = 0;
    {
        // Held by pointer so that the engine can be destroyed at a chosen, timed moment.
        auto engine = std::make_unique<Engine>(QuietOptions());
        // The trace is written to a file because the engine's own copy goes away with it, and the
        // lines of interest are written during teardown.
        ASSERT_TRUE(engine->trace().OpenFile(tracePath));
        auto& http = engine->Global<HttpClient>();
        // Ten seconds is well above the five allowed for teardown, so a request that merely timed
        // out could not pass for an aborted one.
        HttpOptions patient{.connectTimeout = 10000ms, .totalTimeout = 10000ms};
        http.PostForm(hang.BaseUrl() + "/hang", {}, patient, [&calls](const HttpResponse&) { ++calls; });
        // This one's reply is posted to the main thread but no frame runs to take it.
        http.PostForm(fast.BaseUrl() + "/posted", {}, patient, [&calls](const HttpResponse&) { ++calls; });
        engine->RunFrame();
        // One deadline covers the three waits below together, not 3000 ms for each.
        auto until = Clock::now() + 3000ms;
        while (hang.Received().empty() && Clock::now() < until) std::this_thread::sleep_for(5ms);
        while (fast.Received().empty() && Clock::now() < until) std::this_thread::sleep_for(5ms);
        // Without this the teardown might begin before the request had reached the server, and
        // nothing would be in flight.
        ASSERT_FALSE(hang.Received().empty());
        ASSERT_FALSE(fast.Received().empty());
        // Wait for the fast reply to reach the main-thread queue, however busy the machine is.
        while (engine->mainThread().Empty() && Clock::now() < until) std::this_thread::sleep_for(5ms);
        ASSERT_FALSE(engine->mainThread().Empty());
        auto started = Clock::now();
        engine.reset();
        EXPECT_LT(Clock::now() - started, 5000ms) << "teardown must abort the transfer, not wait it out";
    }
    // Neither the aborted request nor the reply already queued may call back into a half-destroyed
    // engine.
    EXPECT_EQ(calls, 0);
    std::ifstream in(tracePath);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("reply to /hang dropped: the engine is shutting down"), std::string::npos);
    EXPECT_NE(text.str().find("reply to /posted dropped: the engine is shutting down"), std::string::npos);
    std::remove(tracePath.c_str());
}
