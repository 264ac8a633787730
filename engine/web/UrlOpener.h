#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens links outside the game (the store page, web pages, share links). An Engine Global: the
// window plugs in the system opener; a headless run has none, and the trace line is the effect.
class UrlOpener {
public:
    using Opener = std::function<void(const std::string& url)>;

    // Traces "url URL" and hands the URL to the opener. Refused with a logged error, and nothing
    // traced: an empty URL, one holding blanks or control characters, a scheme other than https,
    // http or market. Query values are escaped by the caller with UrlCodec::Escape.
    bool OpenURL(const std::string& url);
    void SetOpener(Opener opener) { opener_ = std::move(opener); }
    // Opens with the desktop's or the phone's own handler (SDL_OpenURL).
    static Opener SystemOpener();

private:
    Opener opener_;
};

}  // namespace engine
