#pragma once

#include <optional>
#include <string>

// The publisher's configuration answers ("com.ombrel.base.Config"), each asked on a fresh class
// lookup. A failed call (off Android, class or method missing) counts as false, does nothing, or
// gives none for the ids.
class SdkConfig {
public:
    static constexpr const char* ClassName = "com.ombrel.base.Config";

    // Whether the title shows the more-games button.
    static bool IsShowMore();
    // Whether the title shows the publisher's logo.
    static bool IsRy();
    // Opens the publisher's more-games offer.
    static void ClickMore();
    // The device, app and channel ids the ranking requests send.
    static std::optional<std::string> GetUUID();
    static std::optional<std::string> GetApp();
    static std::optional<std::string> GetChannel();
};
