#pragma once

#include <chrono>
#include <string>

// Where the ranking client posts and how long it waits, read once per run from
// "settings/ranking" ({"baseUrl": "https://...", "timeoutSeconds": 10}). The scenario runner and
// the tests point it at a server on loopback instead.
class RankingSettings {
public:
    static RankingSettings& Current();

    // Empty when the settings could not be read: the client then sends nothing.
    const std::string& BaseUrl() const { return baseUrl_; }
    std::chrono::milliseconds Timeout() const { return timeout_; }
    void SetBaseUrl(std::string baseUrl);
    void SetTimeout(std::chrono::milliseconds timeout);
    // Whether the address is a stand-in under the reserved ".example" domain, which no server
    // answers. The first call of a run says so in the log; the client then sends nothing.
    bool IsPlaceholder();

    static constexpr const char* Path = "settings/ranking";
    static constexpr std::chrono::milliseconds DefaultTimeout{10000};

private:
    void Load();

    bool loaded_ = false;
    bool placeholderLogged_ = false;
    std::string baseUrl_;
    std::chrono::milliseconds timeout_ = DefaultTimeout;
};
