/*
 * Sends the ranking client's requests over HTTP to a loopback server and checks what the replies
 * leave in the player data, the event count and the engine's trace. A typical case sets the
 * server's answer, which also points the shared ranking settings at it, starts a request, and runs
 * frames until the trace shows the reply; only then does it look at the player. Loops reset the
 * player for each case and count replies from where the trace stands.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/storage/PreferencesStore.h"
#include "shell/data/PreferencesManager.h"
#include "tests/shell/services/RankFixture.h"

namespace {

using namespace std::chrono_literals;
using Server = engine::LoopbackHttpServer;

// The fixture base is built before the member below, so the engine is already there when the
// client is added to its scene.
struct RankingClientTest : ::testing::Test, RankFixture {
    BackController* client = MakeClient(Scene("Stage5"));
};

bool AnyStartsWith(const std::vector<std::string>& lines, const std::string& head) {
    for (auto& l : lines)
        if (l.rfind(head, 0) == 0) return true;
    return false;
}

}  // namespace

TEST_F(RankingClientTest, ARankReplyPlacesThePlayerAndRaisesOnGetRankOnce) {
    Answer(200, R"({"resCode":1,"rank":12})");
    // Sent raw, the & and = would split the id into extra form fields. The decoded fields below
    // must give it back whole, while the traced post shows it escaped as dev%201%26x%3Dy.
    sdk.SetDeviceId("dev 1&x=y");
    client->GetRank();
    EXPECT_EQ(rankEvents, 0) << "the event waits for the reply";
    ASSERT_TRUE(RunUntilReplies(1));

    EXPECT_TRUE(player().InRank);
    EXPECT_EQ(player().Rank, 12);
    EXPECT_TRUE(player().IsGetRank);
    EXPECT_EQ(rankEvents, 1);
    auto got = server->Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, "/rank");
    EXPECT_EQ(got[0].form,
              (engine::FormFields{{"uuid", "dev 1&x=y"}, {"app", "test-app"}, {"channel", "test-channel"}}));
    EXPECT_EQ(Lines("http")[0], "post /rank uuid=dev%201%26x%3Dy&app=test-app&channel=test-channel");
    EXPECT_TRUE(AnyStartsWith(Lines("log"), R"(info Get Rank：{"resCode":1,"rank":12})"));
}

TEST_F(RankingClientTest, RankRepliesAndFailures) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        bool inRank;
        int rank;
        bool isGetRank;
    };
    // KnownPlayer starts each case in rank at place 7 with IsGetRank true, so a failure shows as
    // only the last turning false. 4294967297 is 2^32 + 1 and would wrap to first place in a
    // 32-bit int. The oversized body is 102400 spaces before valid JSON, which a parser would
    // accept, so its size alone must make it fail.
    const std::vector<Case> cases = {
        {"-1: not ranked, the rank kept", 200, R"({"resCode":1,"rank":-1})", false, 7, true},
        {"0 is no place either", 200, R"({"resCode":0,"rank":0})", false, 7, true},
        {"resCode is not looked at", 200, R"({"resCode":0,"rank":3,"extra":[1]})", true, 3, true},
        {"error status", 500, R"({"resCode":1,"rank":3})", true, 7, false},
        {"not JSON", 200, "<html>busy</html>", true, 7, false},
        {"not an object", 200, "[1,2]", true, 7, false},
        {"resCode a string", 200, R"({"resCode":"1","rank":3})", true, 7, false},
        {"no resCode", 200, R"({"rank":3})", true, 7, false},
        {"no rank", 200, R"({"resCode":1})", true, 7, false},
        {"rank a fraction", 200, R"({"resCode":1,"rank":2.5})", true, 7, false},
        {"rank beyond int", 200, R"({"resCode":1,"rank":4294967297})", true, 7, false},
        {"body over the web layer's limit", 200, std::string(100 * 1024, ' ') + R"({"resCode":1,"rank":3})",
         true, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KnownPlayer();
        rankEvents = 0;
        Answer(c.status, c.body);
        // The trace keeps the replies of earlier cases, so waiting for a fixed count of 1 would
        // return too early from the second case on.
        std::size_t before = Replies();
        client->GetRank();
        ASSERT_TRUE(RunUntilReplies(before + 1));
        EXPECT_EQ(player().InRank, c.inRank);
        EXPECT_EQ(player().Rank, c.rank);
        EXPECT_EQ(player().IsGetRank, c.isGetRank);
        EXPECT_EQ(rankEvents, 1);
    }
}

TEST_F(RankingClientTest, NoServerOrNoAnswerInTimeIsAFailure) {
    struct Case {
        const char* what;
        bool refusing;
    };
    for (const Case& c : {Case{"server down", true}, Case{"never answers", false}}) {
        SCOPED_TRACE(c.what);
        KnownPlayer();
        rankEvents = 0;
        server = std::make_unique<Server>([](const Server::Request&) {
            Server::Response r;
            r.neverAnswer = true;
            return r;
        });
        // A refused connection and a timeout must both leave a reply line in the trace, or the
        // wait below would run into its cap.
        ASSERT_TRUE(c.refusing ? server->StartRefusing() : server->Start());
        RankingSettings::Current().SetBaseUrl(server->BaseUrl());
        // 300 ms replaces the fixture's 3 s and stays far below the 8 s cap of RunUntil, so the
        // request gives up first.
        RankingSettings::Current().SetTimeout(300ms);
        std::size_t before = Replies();
        client->GetRank();
        ASSERT_TRUE(RunUntilReplies(before + 1));
        EXPECT_TRUE(player().InRank);
        EXPECT_EQ(player().Rank, 7);
        EXPECT_FALSE(player().IsGetRank);
        EXPECT_EQ(rankEvents, 1);
    }
}

TEST_F(RankingClientTest, TheLoggedReplyIsCutAndCleanOfControlCharacters) {
    Answer(200, "\x1b[2J\r\nfake line\x07" + std::string(2000, 'A'));
    client->GetRank();
    ASSERT_TRUE(RunUntilReplies(1));
    EXPECT_FALSE(player().IsGetRank);
    bool found = false;
    for (auto& line : Lines("log")) {
        if (line.rfind("info Get Rank：", 0) != 0) continue;
        found = true;
        EXPECT_LT(line.size(), 400u);
        // Read as unsigned, since the full-width colon in the prefix is made of bytes above 0x7F,
        // which a signed char would turn negative and fail the check.
        for (unsigned char ch : line) EXPECT_GE(ch, 0x20) << "a control character reached the log";
    }
    EXPECT_TRUE(found);
}

TEST_F(RankingClientTest, AFirstClearReportsTheLevelAndTheReplySetsTheRank) {
    Answer(200, R"({"resCode":1,"rank":4})");
    player().InRank = false;
    // The test does not call the client itself: setting the level on the player is what sends the
    // report. The stored preference is checked before a frame runs, so it must not wait for the
    // reply.
    player().SetStageRank(35);
    EXPECT_EQ(PreferencesManager::GetStageRank(), 35);
    ASSERT_TRUE(RunUntilReplies(1));

    auto got = server->Received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, "/rank/report");
    EXPECT_EQ(got[0].form, (engine::FormFields{{"uuid", "test-device-0001"},
                                               {"app", "test-app"},
                                               {"channel", "test-channel"},
                                               {"level", "35"}}));
    EXPECT_EQ(player().Rank, 4);
    EXPECT_TRUE(player().IsGetRank);
    EXPECT_FALSE(player().InRank) << "a report leaves InRank to the rank request";
    EXPECT_EQ(rankEvents, 0) << "a report raises no event";
    EXPECT_TRUE(AnyStartsWith(Lines("log"), R"(info Report Rank：{"resCode":1,"rank":4})"));
}

TEST_F(RankingClientTest, ReportReplies) {
    struct Case {
        const char* what;
        std::string body;
        bool inRank;
        int rank;
        bool isGetRank;
    };
    // Here resCode counts, unlike in a rank reply: 0 with rank 4 leaves place 7 and clears
    // IsGetRank. A rank of -1 clears InRank, though the test above shows that a rank of 4 does not
    // set it.
    const std::vector<Case> cases = {
        {"refused: resCode 0", R"({"resCode":0,"rank":4})", true, 7, false},
        {"accepted without a rank", R"({"resCode":1})", true, 7, false},
        {"accepted, no place", R"({"resCode":1,"rank":-1})", false, 7, true},
        {"resCode a string", R"({"resCode":"1","rank":4})", true, 7, false},
        {"refused with a broken rank", R"({"resCode":0,"rank":"x"})", true, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KnownPlayer();
        Answer(200, c.body);
        std::size_t before = Replies();
        client->ReportRank(85);
        ASSERT_TRUE(RunUntilReplies(before + 1));
        EXPECT_EQ(server->Received().at(0).form.back(), (std::pair<std::string, std::string>{"level", "85"}));
        EXPECT_EQ(player().InRank, c.inRank);
        EXPECT_EQ(player().Rank, c.rank);
        EXPECT_EQ(player().IsGetRank, c.isGetRank);
    }
    // The count is not reset in the loop, so zero here covers the five cases together.
    EXPECT_EQ(rankEvents, 0);
}

TEST_F(RankingClientTest, RequestsRunSideBySideAndEachWritesOnItsOwnReply) {
    // The server answers one connection at a time, so the report's reply comes second.
    Serve([](const Server::Request& r) {
        Server::Response out;
        out.delay = 50ms;
        out.body = r.path == "/rank" ? R"({"resCode":1,"rank":9})" : R"({"resCode":0})";
        return out;
    });
    client->GetRank();
    client->ReportRank(40);
    ASSERT_TRUE(RunUntilReplies(2));
    // InRank and rank 9 come from the first reply; the refusal after it only clears IsGetRank.
    EXPECT_TRUE(player().InRank);
    EXPECT_EQ(player().Rank, 9);
    EXPECT_FALSE(player().IsGetRank) << "the refused report answered last";
    EXPECT_EQ(rankEvents, 1);
}

TEST_F(RankingClientTest, WithoutTheConfigClassNothingIsSentAndNothingChanges) {
    Answer(200, R"({"resCode":1,"rank":3})");
    KnownPlayer();
    sdk.SetClassAvailable(engine::StandInSdk::ConfigClass, false);
    client->GetRank();
    client->ReportRank(20);
    // There is no reply to wait for, so a few frames give a stray post the chance to reach the
    // trace.
    for (int i = 0; i < 5; ++i) engine.RunFrame();
    EXPECT_TRUE(Lines("http").empty());
    EXPECT_TRUE(player().InRank);
    EXPECT_EQ(player().Rank, 7);
    EXPECT_TRUE(player().IsGetRank);
    EXPECT_EQ(rankEvents, 1) << "the rank page still redraws";
}

TEST_F(RankingClientTest, StartUpAsksForTheRankOnlyWhenTheClientExists) {
    Answer(200, R"({"resCode":1,"rank":5})");
    player().Init();
    ASSERT_TRUE(RunUntilReplies(1));
    EXPECT_EQ(server->Received().at(0).path, "/rank");
    EXPECT_EQ(player().Rank, 5);
}

// A plain TEST with a local RankFixture, because RankingClientTest would add the client. The scene
// is still made, so only the client is missing from it.
TEST(RankingClientAbsentTest, WithoutAClientTheLevelIsStillStoredAndNothingIsSent) {
    RankFixture f;
    f.Scene("Stage5");
    f.Answer(200, R"({"resCode":1,"rank":5})");
    f.player().Init();
    f.player().SetStageRank(36);
    for (int i = 0; i < 5; ++i) f.engine.RunFrame();
    EXPECT_TRUE(f.Lines("http").empty());
    EXPECT_EQ(f.player().StageRank, 36);
    EXPECT_EQ(PreferencesManager::GetStageRank(), 36);
}
