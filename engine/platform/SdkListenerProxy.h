#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/platform/JavaProxy.h"

namespace engine {

// The publisher SDK's listener interface "com.calvenor.sdk.ISdkListener", its callbacks in the
// interface's slot order; each does nothing unless overridden. "name" is the placement the call was
// made for, "reason" the SDK's failure text. Callbacks run on the main thread. The advert outcomes
// the game reacts to are written to the trace as "ad PLACEMENT loaded|fail|reward|close" just
// before the callback runs.
class SdkListenerProxy : public JavaProxy {
public:
    static constexpr const char* InterfaceName = "com.calvenor.sdk.ISdkListener";
    static const std::array<std::string_view, 23>& Methods();

    SdkListenerProxy() : JavaProxy(InterfaceName) {}

    virtual void onInterstitialLoaded(std::string /*name*/) {}
    virtual void onInterstitialLoadFailed(std::string /*name*/, std::string /*reason*/) {}
    virtual void onInterstitialShow(std::string /*name*/) {}
    virtual void onInterstitialClicked(std::string /*name*/) {}
    virtual void onInterstitialClosed(std::string /*name*/) {}
    virtual void onVideoAdLoaded(std::string /*name*/) {}
    virtual void onVideoAdShow(std::string /*name*/) {}
    virtual void onVideoAdFailed(std::string /*name*/, std::string /*reason*/) {}
    virtual void onVideoAdClicked(std::string /*name*/) {}
    virtual void onVideoAdComplete(std::string /*name*/) {}
    virtual void onVideoAdClosed(std::string /*name*/) {}
    virtual void onVideoAdReward(std::string /*name*/) {}
    virtual void onSplashLoaded() {}
    virtual void onSplashLoadFailed(std::string /*reason*/) {}
    virtual void onSplashClicked(JavaObject /*view*/, int /*type*/) {}
    virtual void onSplashShow(JavaObject /*view*/, int /*type*/) {}
    virtual void onSplashSkip() {}
    virtual void onSplashTimeOver() {}
    virtual void onBannerLoaded(std::string /*name*/) {}
    virtual void onBannerLoadFailed(std::string /*name*/, std::string /*reason*/) {}
    virtual void onBannerShow(std::string /*name*/) {}
    virtual void onBannerClicked(std::string /*name*/) {}
    virtual void onBannerClosed(std::string /*name*/) {}

protected:
    void Invoke(const std::string& method, const JavaArgs& args) final;
};

}  // namespace engine
