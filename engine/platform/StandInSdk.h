#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/PooledThread.h"
#include "engine/platform/AndroidBridge.h"

namespace engine {

class Platform;

enum class AdKind { Interstitial, Video, Banner };

// The publisher's Android SDK as the desktop plays it, installed as the platform bridge while it
// exists (Engine::Global<StandInSdk>()). It answers "com.calvenor.sdk.Sdk", "com.ombrel.base.Config",
// "com.ombrel.base.AnalyticsUtil", "com.ombrel.base.LogUtil" and the activity like the real one:
// an advert load is answered after a delay on the engine clock, an interstitial closes itself, a
// rewarded video stays open until Reward, Close or Fail (or, once SetVideosEndThemselves is on, as
// in the game window, rewards by itself after videoDuration seconds unless closed first). Listener calls are
// made from the SDK's own thread at the start of a frame; the frame waits for each, so what they post lands
// in that frame.
//
// Settings: assets/sdk-settings.json, then the data folder's sdk-settings.json over it:
//   {"flags": {"isShowMore": true, "isRy": false}, "ids": {"uuid": "", "app": "", "channel": ""},
//    "fill": {"video": true, "interstitial": true, "banner": true}, "loadDelay": 1,
//    "interstitialDuration": 1, "videoDuration": 5, "packageName": "", "activityClass": "android.app.Activity",
//    "language": ""}
// The app's own ids (its package, its activity's class) come only from there.
// A flag left unset fails as a missing method would.
//
// Trace: "ad PLACEMENT load|show" when the game calls the SDK, "analytics start|finish|fail LEVEL";
// LogUtil.d lines are info log lines. Advert callbacks are traced where they reach the game
// (SdkListenerProxy).
class StandInSdk : public AndroidBridge {
public:
    static constexpr const char* SdkClass = "com.calvenor.sdk.Sdk";
    static constexpr const char* ConfigClass = "com.ombrel.base.Config";
    static constexpr const char* AnalyticsClass = "com.ombrel.base.AnalyticsUtil";
    static constexpr const char* LogClass = "com.ombrel.base.LogUtil";
    static constexpr const char* NoFill = "no fill";

    StandInSdk();
    ~StandInSdk() override;
    StandInSdk(const StandInSdk&) = delete;
    StandInSdk& operator=(const StandInSdk&) = delete;
    static StandInSdk& Current();

    // Set-up.
    void SetFill(AdKind kind, bool filled);
    bool Fill(AdKind kind) const;
    void SetFlag(const std::string& name, bool value) { flags_[name] = value; }
    void ClearFlag(const std::string& name) { flags_.erase(name); }
    void SetDeviceId(std::string id) { uuid_ = std::move(id); }
    void SetAppId(std::string id) { app_ = std::move(id); }
    void SetChannelId(std::string id) { channel_ = std::move(id); }
    void SetLoadDelay(double seconds) { loadDelay_ = seconds; }
    void SetInterstitialDuration(double seconds) { interstitialDuration_ = seconds; }
    void SetVideoDuration(double seconds) { videoDuration_ = seconds; }
    // On: a rewarded video rewards by itself once it has played videoDuration seconds.
    void SetVideosEndThemselves(bool on) { videosEndThemselves_ = on; }
    void SetPackageName(std::string id) { packageName_ = std::move(id); }
    void SetSystemLanguage(std::string language) { language_ = std::move(language); }
    // A class taken away answers "class not found" until it is given back.
    void SetClassAvailable(const std::string& className, bool available);
    // Sdk.get() answers null while this is off.
    void SetSdkObjectAvailable(bool available) { sdkObjectAvailable_ = available; }

    // How the rewarded video now showing ends: reward then close, close only, failure.
    // False (and nothing happens) when no rewarded video shows.
    bool Reward();
    bool Close();
    bool Fail();

    // An interstitial or rewarded video covers the game: taps reach nothing under it.
    bool IsShowingAdvert() const { return showing_.has_value(); }
    bool IsShowingVideo() const { return showing_ && showing_->kind == AdKind::Video; }
    // Seconds until the showing advert ends by itself; none when nothing shows or it waits to be told.
    std::optional<double> AdvertSecondsLeft() const;
    bool AdvertLoaded(const std::string& placement) const;
    bool BannerVisible() const { return bannerVisible_; }
    // Whether the last banner load came with the activity and the view it gave (getViewB).
    bool BannerHadView() const { return bannerHadView_; }
    int ClickMoreCount() const { return clickMore_; }
    std::optional<bool> LastBackResult() const { return lastBackResult_; }
    // Raised with the activity's onBackResult: false lets the app leave (the window quits).
    Event<bool> BackResult;
    int FindClassCount(const std::string& className) const;
    std::thread::id SdkThreadId() const { return worker_.get_id(); }

    // AndroidBridge.
    JavaClass FindClass(const std::string& name) override;
    CallResult CallStatic(const JavaClass& cls, const std::string& method, const JavaArgs& args) override;
    CallResult Call(const JavaObject& target, const std::string& method, const JavaArgs& args) override;
    JavaObject CurrentActivity() override { return activity_; }
    std::string PackageName() override { return packageName_; }
    std::string SystemLanguage() override { return language_; }

private:
    struct Callback {
        std::string method;
        JavaArgs args;
    };
    struct Pending {
        double due;
        std::uint64_t seq;
        std::shared_ptr<JavaProxy> listener;
        // Runs on the main thread when due: settles the SDK's state, says which callback to make.
        std::function<Callback()> resolve;
    };
    struct Placement {
        bool loaded = false;
        std::shared_ptr<JavaProxy> listener;  // of the load that filled it: shows report there
    };
    struct Showing {
        AdKind kind;
        std::string name;
        std::shared_ptr<JavaProxy> listener;
        std::uint64_t serial = 0;
        std::optional<double> endsAt;  // engine time it ends by itself
    };

    void ReadSettings(const std::string& file);
    void Schedule(double delay, std::shared_ptr<JavaProxy> listener, std::function<Callback()> resolve);
    void Schedule(double delay, std::shared_ptr<JavaProxy> listener, Callback callback);
    void OnFrame();
    void RunOnSdkThread(std::function<void()> job);
    void WorkerLoop();
    void Load(AdKind kind, const std::string& name, std::shared_ptr<JavaProxy> listener);
    bool EndVideo(const std::vector<Callback>& callbacks);
    CallResult CallSdk(const std::string& method, const JavaArgs& args);
    CallResult CallConfig(const std::string& method, const JavaArgs& args);

    Platform* platform_ = nullptr;
    std::map<std::string, bool> flags_;
    std::string uuid_ = "test-device-0001", app_ = "test-app", channel_ = "test-channel";
    std::string packageName_, activityClass_ = "android.app.Activity", language_ = "ChineseSimplified";
    bool fill_[3] = {true, true, true};
    double loadDelay_ = 1, interstitialDuration_ = 1, videoDuration_ = 5;
    bool videosEndThemselves_ = false;
    std::uint64_t nextShow_ = 0;
    std::set<std::string> unavailable_;
    std::map<std::string, int> lookups_;
    bool sdkObjectAvailable_ = true;

    JavaObject sdkObject_, activity_, viewB_;
    std::map<std::string, Placement> placements_;
    std::optional<Showing> showing_;
    bool bannerVisible_ = false;
    bool bannerHadView_ = false;
    int clickMore_ = 0;
    std::optional<bool> lastBackResult_;
    std::vector<Pending> pending_;
    std::uint64_t nextSeq_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> job_;
    bool jobDone_ = false;
    bool quit_ = false;
    PooledThread worker_;
};

}  // namespace engine
