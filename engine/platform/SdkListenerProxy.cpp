/*
 * Turns a callback that arrives as a method name and an argument list into a call of the matching
 * virtual method. Invoke finds the name in the Slots table, checks the arguments against the shape
 * in that row, adds a trace entry if the row has a trace word, and switches on the row's index. A
 * name or argument list that does not fit is logged and dropped before an override can run.
 */
#include "engine/platform/SdkListenerProxy.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Argument shapes: NameReason is two strings, ViewType an object followed by an int. Name and
// Reason pass the same test and differ only in what the string says.
enum class Params { Name, NameReason, None, Reason, ViewType };

struct Slot {
    std::string_view method;
    Params params;
    const char* traced;  // the trace word for an outcome the game reacts to, else none
};

// A row's index is its case number in Invoke, so a row inserted or moved here shifts the later
// ones away from their cases, and the compiler will not notice. onVideoAdFailed, for one, is row 7
// and is called by case 7.
constexpr std::array<Slot, 23> Slots{{
    {"onInterstitialLoaded", Params::Name, "loaded"},
    {"onInterstitialLoadFailed", Params::NameReason, "fail"},
    {"onInterstitialShow", Params::Name, nullptr},
    {"onInterstitialClicked", Params::Name, nullptr},
    {"onInterstitialClosed", Params::Name, "close"},
    {"onVideoAdLoaded", Params::Name, "loaded"},
    {"onVideoAdShow", Params::Name, nullptr},
    {"onVideoAdFailed", Params::NameReason, "fail"},
    {"onVideoAdClicked", Params::Name, nullptr},
    {"onVideoAdComplete", Params::Name, nullptr},
    {"onVideoAdClosed", Params::Name, "close"},
    {"onVideoAdReward", Params::Name, "reward"},
    {"onSplashLoaded", Params::None, nullptr},
    {"onSplashLoadFailed", Params::Reason, nullptr},
    {"onSplashClicked", Params::ViewType, nullptr},
    {"onSplashShow", Params::ViewType, nullptr},
    {"onSplashSkip", Params::None, nullptr},
    {"onSplashTimeOver", Params::None, nullptr},
    {"onBannerLoaded", Params::Name, "loaded"},
    {"onBannerLoadFailed", Params::NameReason, "fail"},
    {"onBannerShow", Params::Name, nullptr},
    {"onBannerClicked", Params::Name, nullptr},
    {"onBannerClosed", Params::Name, "close"},
}};

// The size is tested before an element is read, so a short list is not indexed past its end. A
// null where text is expected is refused, since monostate is not a string.
bool ArgsFit(Params params, const JavaArgs& a) {
    auto isText = [&](std::size_t i) { return std::holds_alternative<std::string>(a[i]); };
    switch (params) {
        case Params::None:
            return a.empty();
        case Params::Name:
        case Params::Reason:
            return a.size() == 1 && isText(0);
        case Params::NameReason:
            return a.size() == 2 && isText(0) && isText(1);
        case Params::ViewType:
            return a.size() == 2 && std::holds_alternative<JavaObject>(a[0]) &&
                   std::holds_alternative<int>(a[1]);
    }
    return false;
}

}  // namespace

const std::array<std::string_view, 23>& SdkListenerProxy::Methods() {
    // Built once, on first use. The views point at string literals, so they stay valid for the
    // whole run.
    static const std::array<std::string_view, 23> names = [] {
        std::array<std::string_view, 23> n{};
        for (std::size_t i = 0; i < Slots.size(); ++i) n[i] = Slots[i].method;
        return n;
    }();
    return names;
}

void SdkListenerProxy::Invoke(const std::string& method, const JavaArgs& args) {
    std::size_t slot = 0;
    while (slot < Slots.size() && Slots[slot].method != method) ++slot;
    if (slot == Slots.size()) return Log::Error(std::string(InterfaceName) + " has no method " + method);
    if (!ArgsFit(Slots[slot].params, args))
        return Log::Error(std::string(InterfaceName) + "." + method + " called with the wrong arguments");

    auto text = [&](std::size_t i) { return std::get<std::string>(args[i]); };
    // Each row with a trace word takes a name first, and text(0) relies on that: a word on
    // onSplashLoaded would read from an empty list. As an example, onVideoAdFailed("x", "no fill")
    // traces "x fail" and then runs case 7.
    if (Slots[slot].traced) Engine::Current().trace().Add("ad", text(0) + " " + Slots[slot].traced);
    switch (slot) {
        case 0:
            return onInterstitialLoaded(text(0));
        case 1:
            return onInterstitialLoadFailed(text(0), text(1));
        case 2:
            return onInterstitialShow(text(0));
        case 3:
            return onInterstitialClicked(text(0));
        case 4:
            return onInterstitialClosed(text(0));
        case 5:
            return onVideoAdLoaded(text(0));
        case 6:
            return onVideoAdShow(text(0));
        case 7:
            return onVideoAdFailed(text(0), text(1));
        case 8:
            return onVideoAdClicked(text(0));
        case 9:
            return onVideoAdComplete(text(0));
        case 10:
            return onVideoAdClosed(text(0));
        case 11:
            return onVideoAdReward(text(0));
        case 12:
            return onSplashLoaded();
        case 13:
            return onSplashLoadFailed(text(0));
        case 14:
            return onSplashClicked(std::get<JavaObject>(args[0]), std::get<int>(args[1]));
        case 15:
            return onSplashShow(std::get<JavaObject>(args[0]), std::get<int>(args[1]));
        case 16:
            return onSplashSkip();
        case 17:
            return onSplashTimeOver();
        case 18:
            return onBannerLoaded(text(0));
        case 19:
            return onBannerLoadFailed(text(0), text(1));
        case 20:
            return onBannerShow(text(0));
        case 21:
            return onBannerClicked(text(0));
        case 22:
            return onBannerClosed(text(0));
    }
}

}  // namespace engine
