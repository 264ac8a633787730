#pragma once

#include <string>

// The links of the room-stage menus, read once per run from "settings/rooms_links": the maker's
// site, the share service, the other game's app id, and the title and page the share text names.
class RoomLinkSettings {
public:
    static constexpr const char* Path = "settings/rooms_links";
    static const RoomLinkSettings& Current();

    std::string makerSite;  // "https://..." without a trailing slash
    std::string shareSite;  // "https://..." of the short-message service
    std::string otherGameAppId;
    std::string gameTitle;
    std::string gamePageLink;

private:
    bool loaded_ = false;
};
