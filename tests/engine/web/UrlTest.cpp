#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/web/HttpClient.h"
#include "engine/web/UrlCodec.h"
#include "engine/web/UrlOpener.h"

using namespace engine;

TEST(UrlCodec, EscapesQueryValuesAndDecodesForms) {
    struct Case {
        std::string raw;
        std::string escaped;
    };
    const std::vector<Case> cases = {
        {"Az09-._~", "Az09-._~"},
        {"a b", "a%20b"},
        {"x=y&z+w?#/", "x%3Dy%26z%2Bw%3F%23%2F"},
        {"全服排名：未上榜", "%E5%85%A8%E6%9C%8D%E6%8E%92%E5%90%8D%EF%BC%9A%E6%9C%AA%E4%B8%8A%E6%A6%9C"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlCodec::Escape(c.raw), c.escaped);
        EXPECT_EQ(UrlCodec::Unescape(c.escaped, false), c.raw);
    }
    // What browsers and other clients send: '+' for a space, stray '%', empty pairs, no '='.
    EXPECT_EQ(UrlCodec::DecodeForm("a=1+2&&b&c=%zz%4&d=%41"),
              (FormFields{{"a", "1 2"}, {"b", ""}, {"c", "%zz%4"}, {"d", "A"}}));
    FormFields fields = {{"k y", "v&w"}, {"level", "85"}};
    // The round trip covers a key with a space and a value with '&', which must not split the
    // pair.
    EXPECT_EQ(UrlCodec::DecodeForm(UrlCodec::EncodeForm(fields)), fields);
}

TEST(HttpClientForLog, StripsControlsAndCutsOnCharacterBoundary) {
    // The line break, carriage return and both control bytes vanish without a space in their
    // place, which keeps a reply on one log line.
    EXPECT_EQ(HttpClient::ForLog("{\"rank\":\n3}\r\x01\x7f"), "{\"rank\":3}");
    // Each of these characters is three bytes; seven bytes leave room for two of them.
    EXPECT_EQ(HttpClient::ForLog("全服排名", 7), "全服...");
    // Without an explicit limit 300 bytes are kept and "..." is added: 303.
    EXPECT_EQ(HttpClient::ForLog(std::string(1000, 'x')).size(), 303u);
}

TEST(UrlOpener, TracesAndOpensOnlySafeLinks) {
    EngineOptions quiet;
    quiet.echoLog = false;
    Engine engine{quiet};
    auto& opener = engine.Global<UrlOpener>();
    std::vector<std::string> opened;
    // Records the link instead of launching it on the machine that runs the tests.
    opener.SetOpener([&opened](const std::string& url) { opened.push_back(url); });

    const std::string share = "https://share.example.com/?text=" + UrlCodec::Escape("我过了 84 关!");
    EXPECT_TRUE(opener.OpenURL("market://details?id=com.example.game"));
    EXPECT_TRUE(opener.OpenURL(share));
    // Besides foreign schemes, an unescaped space or line break is enough for a refusal; the line
    // break could start a false trace line.
    for (const char* bad : {"", "javascript:alert(1)", "file:///etc/passwd", "https://x.example/a b",
                            "https://x.example/\n0.000 url forged", "intent://x"})
        EXPECT_FALSE(opener.OpenURL(bad)) << bad;

    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.game", share}));
    std::vector<std::string> urls;
    int errors = 0;
    for (auto& l : engine.trace().Lines()) {
        if (l.kind == "url") urls.push_back(l.details);
        if (l.kind == "log" && l.details.starts_with("error url: refused")) ++errors;
    }
    // A link is traced as "url" only when it was opened, while each of the six refused ones leaves
    // one error line.
    EXPECT_EQ(urls, opened);
    EXPECT_EQ(errors, 6);
}
