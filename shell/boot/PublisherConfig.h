#pragma once

#include <string>

// The publisher's configuration questions the title asks, on the Android class
// "com.ombrel.base.Config". Any failure (no such class, no such flag, not on Android) reads as false
// or does nothing, so the title comes up the same without the publisher's SDK.
class PublisherConfig {
public:
    PublisherConfig() = delete;

    static constexpr const char* ClassName = "com.ombrel.base.Config";

    static bool IsShowMore();
    static bool IsRy();
    // Opens the publisher's more-games offer.
    static void ClickMore();

private:
    static bool Flag(const std::string& name);
};
