#pragma once

#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "shell/sdk/AdSdk.h"

namespace CustomListener {

// The listener handed to every advertising call: reloads after closes, retries failed loads, and
// pays a rewarded video's reward on its reward callback only. Make it with std::make_shared.
class CustomAdListener : public AdSdk::AdListener {
public:
    // For loads: no reward.
    CustomAdListener() = default;
    // The reward; with a requester, it is dropped when the requester is gone by then.
    explicit CustomAdListener(std::function<void()> reward, engine::Component* requester = nullptr);

    // The reward; empty for listeners made for loading, and once it has been paid.
    std::function<void()> callBack;

    void onInterstitialLoadFailed(std::string name, std::string reason) override;
    void onInterstitialClosed(std::string name) override;
    void onVideoAdLoaded(std::string name) override;
    void onVideoAdFailed(std::string name, std::string reason) override;
    void onVideoAdClosed(std::string name) override;
    void onVideoAdReward(std::string name) override;
    void onBannerLoaded(std::string name) override;
    void onBannerLoadFailed(std::string name, std::string reason) override;

private:
    engine::Ref<engine::Component> requester_;
    bool hasRequester_ = false;
};

}  // namespace CustomListener
