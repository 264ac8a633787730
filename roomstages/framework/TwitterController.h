#pragma once

#include <string>

// The share link: the short-message service's post page with the game's share text.
class TwitterController {
public:
    // The title, the game's page and the hashtags, each after a space.
    static std::string ShareMessage();
    static void OpenLink();
};
