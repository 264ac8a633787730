/*
 * Links the ad SDK's callbacks to AdManager and GlobalEventHandle: a closed ad starts the next
 * load, a failed one a delayed retry, and video results are raised as true or false. The reward
 * callback runs the stored function at most once, then saves the preferences.
 */
#include "shell/services/CustomAdListener.h"

#include <memory>

#include "engine/core/Log.h"
#include "shell/common/GlobalEventHandle.h"
#include "shell/data/PreferencesManager.h"
#include "shell/services/AdManager.h"

namespace CustomListener {

CustomAdListener::CustomAdListener(std::function<void()> reward, engine::Component* requester)
    : callBack(std::move(reward)), requester_(requester), hasRequester_(requester != nullptr) {}

void CustomAdListener::onInterstitialLoadFailed(std::string, std::string) {
    AdManager::Instance()->OnDelayLoadInterstitial();
}

void CustomAdListener::onInterstitialClosed(std::string) {
    // The same listener serves the next interstitial (a new one if this one is not shared).
    auto self = std::static_pointer_cast<AdSdk::AdListener>(weak_from_this().lock());
    AdManager::Instance()->LoadInterstitial(self ? self : std::make_shared<CustomAdListener>());
}

void CustomAdListener::onVideoAdLoaded(std::string) {
    GlobalEventHandle::OnAdLoaded().Raise(true);
}

void CustomAdListener::onVideoAdFailed(std::string, std::string) {
    GlobalEventHandle::OnAdLoaded().Raise(false);
    AdManager::Instance()->OnDelayLoadVideo();
}

void CustomAdListener::onVideoAdClosed(std::string) {
    GlobalEventHandle::OnAdLoaded().Raise(false);
    // The reload gets a fresh listener with no reward, so one left unpaid by this showing cannot
    // pay on the next.
    AdManager::Instance()->LoadVideo(std::make_shared<CustomAdListener>());
}

void CustomAdListener::onVideoAdReward(std::string name) {
    if (!callBack) return;
    // Taken out first: one showing pays once, however often the SDK repeats the callback.
    auto reward = std::move(callBack);
    // A moved-from std::function has an unspecified state; only this makes the check at the top
    // reliable.
    callBack = nullptr;
    // A requester that is gone reads as null, just like none given; hasRequester_ tells the two
    // apart.
    if (hasRequester_ && !requester_) {
        engine::Log::Warning("Video reward of " + name + " dropped: the screen that asked for it is gone");
        return;
    }
    reward();
    PreferencesManager::Save();
}

void CustomAdListener::onBannerLoaded(std::string) {
    AdManager::Instance()->ShowBanner();
}

void CustomAdListener::onBannerLoadFailed(std::string, std::string) {
    AdManager::Instance()->OnDelayLoadBanner();
}

}  // namespace CustomListener
