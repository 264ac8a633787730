/*
 * Plays an advert SDK on the engine clock and answers the calls that Platform hands to its bridge.
 * Calls that lead to a callback queue it in pending_, sorted by due time. OnFrame takes the due
 * entries, settles state through resolve, then passes the listener call to the worker thread and
 * waits for it. As the frame stands still during that call, the advert state is kept without a
 * lock; mutex_ covers only the job handover and the quit flag. At most one interstitial or video
 * is up at a time, held in showing_, and banners are tracked apart from it.
 */
#include "engine/platform/StandInSdk.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaProxy.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdkListenerProxy.h"

namespace engine {

namespace {

using json = nlohmann::json;

constexpr const char* ListenerInterface = SdkListenerProxy::InterfaceName;

// Argument lists checked against a JNI-like signature: S String, Z boolean, I int,
// O object, L a listener proxy.
bool Fits(const JavaArgs& args, std::string_view signature) {
    // With the sizes equal, a caller that got true may read its arguments by position. A null
    // argument (monostate) fits no letter, while an empty JavaObject still passes as O.
    if (args.size() != signature.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const JavaValue& a = args[i];
        switch (signature[i]) {
            case 'S':
                if (!std::holds_alternative<std::string>(a)) return false;
                break;
            case 'Z':
                if (!std::holds_alternative<bool>(a)) return false;
                break;
            case 'I':
                if (!std::holds_alternative<int>(a)) return false;
                break;
            case 'O':
                if (!std::holds_alternative<JavaObject>(a)) return false;
                break;
            case 'L': {
                // get_if gives null for another type, and the shared pointer it finds may itself
                // be null, so both are tested before interfaceName() is called.
                auto* p = std::get_if<std::shared_ptr<JavaProxy>>(&a);
                if (!p || !*p || (*p)->interfaceName() != ListenerInterface) return false;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

// Throws std::bad_variant_access if the argument is not a string, so call it only after Fits. The
// reference points into args; a lambda that runs later has to hold a copy.
const std::string& Text(const JavaArgs& args, std::size_t i) {
    return std::get<std::string>(args[i]);
}

std::shared_ptr<JavaProxy> Listener(const JavaArgs& args, std::size_t i) {
    return std::get<std::shared_ptr<JavaProxy>>(args[i]);
}

CallResult NoMethod(const std::string& cls, const std::string& method, const JavaArgs& args) {
    return CallResult::Failure("no such method: " + cls + "." + method + " with " +
                               std::to_string(args.size()) + " argument(s)");
}

// The int is never read; its allocation gives the object an identity. JavaObject compares ref
// alone, so two objects with the same className differ, while a copy of sdkObject_ equals the
// original.
JavaObject MakeObject(const char* className) {
    return JavaObject{className, std::make_shared<int>(0)};
}

}  // namespace

// The worker may start running before the constructor body does. worker_ is declared last in the
// class, so the mutex, condition variable and job fields it uses are already built.
StandInSdk::StandInSdk()
    : sdkObject_(MakeObject(SdkClass)),
      viewB_(MakeObject("android.widget.FrameLayout")),
      worker_([this] { WorkerLoop(); }) {
    Engine& engine = Engine::Current();
    // Made here, so it is made before this and goes after it.
    platform_ = &Platform::Current();
    platform_->SetBridge(this);
    engine.AddFrameHook(FramePhase::Input, [this] { OnFrame(); });
    ReadSettings(engine.AssetPath("sdk-settings.json"));
    ReadSettings(engine.DataPath("sdk-settings.json"));
    // Made after both reads, since either file may change activityClass_.
    activity_ = MakeObject(activityClass_.c_str());
}

StandInSdk::~StandInSdk() {
    {
        // Set under the mutex, so the worker cannot test quit_, miss the change and then sleep
        // through the notify. The join must finish before the members the worker uses are
        // destroyed.
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
    // Another bridge may have been installed since; that one stays.
    if (platform_->bridge() == this) platform_->SetBridge(nullptr);
}

StandInSdk& StandInSdk::Current() {
    return Engine::Current().Global<StandInSdk>();
}

// Keys are applied one by one, so a bad value leaves the current one standing, be it the default
// or one from an earlier file, and the rest are still read. A file that cannot be opened is
// skipped without a message.
void StandInSdk::ReadSettings(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    json doc = json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return Log::Error(file + ": not a JSON object; SDK settings ignored");
    auto bad = [&](const std::string& where, const char* what) {
        Log::Error(file + ": " + where + ": expected " + what + "; ignored");
    };
    if (auto it = doc.find("flags"); it != doc.end()) {
        // The is_object test in the loop condition skips a "flags" that is an array or a plain
        // value, so f.key(), which throws outside objects, is not reached.
        for (auto f = it->begin(); it->is_object() && f != it->end(); ++f) {
            if (f->is_boolean()) {
                flags_[f.key()] = f->get<bool>();
            } else {
                bad("/flags/" + f.key(), "true or false");
            }
        }
    }
    if (auto it = doc.find("ids"); it != doc.end() && it->is_object()) {
        std::pair<const char*, std::string*> ids[] = {
            {"uuid", &uuid_}, {"app", &app_}, {"channel", &channel_}};
        for (auto& [key, target] : ids) {
            if (!it->contains(key)) continue;
            if ((*it)[key].is_string()) {
                *target = (*it)[key].get<std::string>();
            } else {
                bad(std::string("/ids/") + key, "a string");
            }
        }
    }
    if (auto it = doc.find("fill"); it != doc.end() && it->is_object()) {
        std::pair<const char*, AdKind> kinds[] = {
            {"interstitial", AdKind::Interstitial}, {"video", AdKind::Video}, {"banner", AdKind::Banner}};
        for (auto& [key, kind] : kinds) {
            if (!it->contains(key)) continue;
            if ((*it)[key].is_boolean()) {
                SetFill(kind, (*it)[key].get<bool>());
            } else {
                bad(std::string("/fill/") + key, "true or false");
            }
        }
    }
    std::pair<const char*, double*> times[] = {{"loadDelay", &loadDelay_},
                                               {"interstitialDuration", &interstitialDuration_},
                                               {"videoDuration", &videoDuration_}};
    for (auto& [key, target] : times) {
        if (!doc.contains(key)) continue;
        // Zero is accepted: with a loadDelay of 0 a load is due at once, and OnFrame answers it
        // without waiting for the clock to move.
        if (doc[key].is_number() && doc[key].get<double>() >= 0) {
            *target = doc[key].get<double>();
        } else {
            bad(std::string("/") + key, "seconds");
        }
    }
    std::pair<const char*, std::string*> texts[] = {
        {"packageName", &packageName_}, {"activityClass", &activityClass_}, {"language", &language_}};
    for (auto& [key, target] : texts) {
        if (!doc.contains(key)) continue;
        if (doc[key].is_string()) {
            *target = doc[key].get<std::string>();
        } else {
            bad(std::string("/") + key, "a string");
        }
    }
}

// The enum value is the index: 0 interstitial, 1 video, 2 banner. The name tables in Load follow
// the same order.
void StandInSdk::SetFill(AdKind kind, bool filled) {
    fill_[static_cast<int>(kind)] = filled;
}

bool StandInSdk::Fill(AdKind kind) const {
    return fill_[static_cast<int>(kind)];
}

void StandInSdk::SetClassAvailable(const std::string& className, bool available) {
    if (available) {
        unavailable_.erase(className);
    } else {
        unavailable_.insert(className);
    }
}

int StandInSdk::FindClassCount(const std::string& className) const {
    auto it = lookups_.find(className);
    return it == lookups_.end() ? 0 : it->second;
}

std::optional<double> StandInSdk::AdvertSecondsLeft() const {
    if (!showing_ || !showing_->endsAt) return std::nullopt;
    // Clamped because the clock can pass endsAt before OnFrame has run the entry that takes the
    // advert down.
    return std::max(0.0, *showing_->endsAt - Engine::Current().Time());
}

bool StandInSdk::AdvertLoaded(const std::string& placement) const {
    auto it = placements_.find(placement);
    return it != placements_.end() && it->second.loaded;
}

// --- the SDK's clock and thread ---

void StandInSdk::Schedule(double delay, std::shared_ptr<JavaProxy> listener,
                          std::function<Callback()> resolve) {
    double due = Engine::Current().Time() + delay;
    // upper_bound inserts behind entries with the same due time, so equal times keep their order
    // of scheduling. With entries due at 3, 5 and 5, a new one due at 5 becomes the fourth. Reward
    // needs this to have its callbacks arrive in order.
    auto at = std::upper_bound(pending_.begin(), pending_.end(), due,
                               [](double d, const Pending& p) { return d < p.due; });
    pending_.insert(at, Pending{due, nextSeq_++, std::move(listener), std::move(resolve)});
}

void StandInSdk::Schedule(double delay, std::shared_ptr<JavaProxy> listener, Callback callback) {
    Schedule(delay, std::move(listener), [callback = std::move(callback)] { return callback; });
}

void StandInSdk::OnFrame() {
    // The small margin keeps rounding in the sum of time and delay from pushing an entry to a
    // later frame.
    double now = Engine::Current().Time() + 1e-9;
    while (!pending_.empty() && pending_.front().due <= now) {
        // The entry leaves the queue before resolve runs, because resolve may schedule more (the
        // video timer does, through Reward) and an insert can invalidate references into the
        // vector.
        Pending p = std::move(pending_.front());
        pending_.erase(pending_.begin());
        Callback callback = p.resolve();
        // An empty method means resolve only changed state and there is nobody to tell.
        if (!p.listener || callback.method.empty()) continue;
        auto listener = p.listener;
        RunOnSdkThread([listener, callback] { listener->CallFromPlatform(callback.method, callback.args); });
    }
}

// The frame sleeps here until the worker sets jobDone_; the wait releases the mutex so that the
// worker can take job_. A job must not call this itself, as the one worker would then wait for
// itself forever.
void StandInSdk::RunOnSdkThread(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    job_ = std::move(job);
    jobDone_ = false;
    wake_.notify_all();
    wake_.wait(lock, [this] { return jobDone_; });
}

void StandInSdk::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || job_; });
        // A job still in place when quit_ is set runs first; the thread ends once it wakes without
        // one.
        if (!job_) return;
        auto job = std::move(job_);
        // A moved-from std::function has unspecified content, so it is cleared by hand; otherwise
        // the wait could wake again for a job already taken.
        job_ = nullptr;
        lock.unlock();
        job();
        lock.lock();
        jobDone_ = true;
        wake_.notify_all();
    }
}

// --- adverts ---

void StandInSdk::Load(AdKind kind, const std::string& name, std::shared_ptr<JavaProxy> listener) {
    Engine::Current().trace().Add("ad", name + " load");
    Schedule(loadDelay_, listener, [this, kind, name, listener]() -> Callback {
        static const char* loaded[] = {"onInterstitialLoaded", "onVideoAdLoaded", "onBannerLoaded"};
        static const char* failed[] = {"onInterstitialLoadFailed", "onVideoAdFailed", "onBannerLoadFailed"};
        int k = static_cast<int>(kind);
        // Asked when the delay is over, so a SetFill made in the meantime counts. Without fill the
        // placement is left as it was, and an advert loaded earlier under that name can still be
        // shown.
        if (!Fill(kind)) return {failed[k], {name, std::string(NoFill)}};
        // A placement holds one advert however often it is loaded; a repeated load replaces the
        // listener.
        placements_[name] = Placement{true, listener};
        return {loaded[k], {name}};
    });
}

// Clears showing_ at once but leaves the callbacks to OnFrame, so a new advert can go up before
// the listener hears that the old one ended. The listener is copied out first because the reset
// destroys showing_'s own.
bool StandInSdk::EndVideo(const std::vector<Callback>& callbacks) {
    if (!IsShowingVideo()) return false;
    auto listener = showing_->listener;
    showing_.reset();
    for (auto& c : callbacks) Schedule(0, listener, c);
    return true;
}

bool StandInSdk::Reward() {
    // Tested here as well as in EndVideo, because the next line reads showing_, which must not be
    // empty.
    if (!IsShowingVideo()) return false;
    std::string name = showing_->name;
    return EndVideo(
        {{"onVideoAdComplete", {name}}, {"onVideoAdReward", {name}}, {"onVideoAdClosed", {name}}});
}

bool StandInSdk::Close() {
    if (!IsShowingVideo()) return false;
    std::string name = showing_->name;
    return EndVideo({{"onVideoAdClosed", {name}}});
}

// No onVideoAdClosed follows a failure, so onVideoAdFailed is the listener's only sign that the
// video ended.
bool StandInSdk::Fail() {
    if (!IsShowingVideo()) return false;
    std::string name = showing_->name;
    return EndVideo({{"onVideoAdFailed", {name, std::string("video failed while playing")}}});
}

// Name and argument shape are matched together, so a known method with wrong arguments falls
// through to NoMethod at the end. A Void result says only that the call was understood, not that
// an advert appeared.
CallResult StandInSdk::CallSdk(const std::string& method, const JavaArgs& args) {
    auto& trace = Engine::Current().trace();
    if (method == "isLoaded" && Fits(args, "S")) return CallResult::Value(AdvertLoaded(Text(args, 0)));
    if (method == "loadInterstitial" && Fits(args, "OSL")) {
        Load(AdKind::Interstitial, Text(args, 1), Listener(args, 2));
        return CallResult::Void();
    }
    if (method == "loadRewardedVideo" && Fits(args, "OSL")) {
        Load(AdKind::Video, Text(args, 1), Listener(args, 2));
        return CallResult::Void();
    }
    if (method == "loadBanner" && Fits(args, "OSLOII")) {
        // Objects compare by reference, so only the activity and view handed out by this SDK
        // count. The two ints are checked for type and otherwise ignored.
        bannerHadView_ =
            std::get<JavaObject>(args[0]) == activity_ && std::get<JavaObject>(args[3]) == viewB_;
        Load(AdKind::Banner, Text(args, 1), Listener(args, 2));
        return CallResult::Void();
    }
    if (method == "showInterstitial" && Fits(args, "S")) {
        const std::string& name = Text(args, 0);
        trace.Add("ad", name + " show");
        auto& placement = placements_[name];
        // Nothing loaded, or an advert already up: the real SDK shows nothing and says nothing.
        if (!placement.loaded || showing_) return CallResult::Void();
        // One load pays for one show. A show refused because another advert is up returns before
        // this and keeps the advert loaded.
        placement.loaded = false;
        auto listener = placement.listener;
        double now = Engine::Current().Time();
        showing_ = Showing{AdKind::Interstitial, name, listener, nextShow_++, now + interstitialDuration_};
        Schedule(0, listener, Callback{"onInterstitialShow", {name}});
        // With a duration of 1, an interstitial shown at time 10 goes down in the first OnFrame at
        // 11 or later. showing_ is cleared before the close callback goes out, so the listener can
        // show another loaded advert from inside it.
        Schedule(interstitialDuration_, listener, [this, name]() -> Callback {
            if (showing_ && showing_->kind == AdKind::Interstitial) showing_.reset();
            return {"onInterstitialClosed", {name}};
        });
        return CallResult::Void();
    }
    if (method == "showRewardedVideo" && Fits(args, "SL")) {
        const std::string& name = Text(args, 0);
        auto listener = Listener(args, 1);
        trace.Add("ad", name + " show");
        auto& placement = placements_[name];
        // Unlike an interstitial, a refused video is reported, and to the listener passed with
        // this call rather than the one given at load.
        if (!placement.loaded || showing_) {
            Schedule(0, listener, Callback{"onVideoAdFailed", {name, std::string("no video ready")}});
            return CallResult::Void();
        }
        placement.loaded = false;
        std::uint64_t serial = nextShow_++;
        std::optional<double> endsAt;
        if (videosEndThemselves_) endsAt = Engine::Current().Time() + videoDuration_;
        showing_ = Showing{AdKind::Video, name, listener, serial, endsAt};
        Schedule(0, listener, Callback{"onVideoAdShow", {name}});
        if (endsAt) {
            // Watched to the end: the same callbacks as a reward the player waited for.
            Schedule(videoDuration_, nullptr, [this, serial]() -> Callback {
                // The timer outlives a video that was closed early. Say video 4 starts at 0 and is
                // closed at 2, and video 5 starts at 3: with a duration of 5, the timer of video 4
                // fires at 5, finds serial 5 and leaves that video running.
                if (IsShowingVideo() && showing_->serial == serial) Reward();
                return {};
            });
        }
        return CallResult::Void();
    }
    if (method == "showBanner" && Fits(args, "SI")) {
        const std::string& name = Text(args, 0);
        trace.Add("ad", name + " show");
        auto& placement = placements_[name];
        // loaded is not cleared for a banner, so one load serves repeated shows, and an advert in
        // showing_ does not block it.
        if (!placement.loaded) return CallResult::Void();
        bannerVisible_ = true;
        Schedule(0, placement.listener, Callback{"onBannerShow", {name}});
        return CallResult::Void();
    }
    if (method == "hideBanner" && Fits(args, "S")) {
        // Hides the banner whatever placement is named, and sends no callback.
        bannerVisible_ = false;
        return CallResult::Void();
    }
    return NoMethod(SdkClass, method, args);
}

// --- configuration, analytics, log, activity ---

CallResult StandInSdk::CallConfig(const std::string& method, const JavaArgs& args) {
    if (!args.empty()) return NoMethod(ConfigClass, method, args);
    if (method == "getUUID") return CallResult::Value(uuid_);
    if (method == "getApp") return CallResult::Value(app_);
    if (method == "getChannel") return CallResult::Value(channel_);
    if (method == "clickMore") {
        ++clickMore_;
        return CallResult::Void();
    }
    // Comes after the fixed names, so a flag called getApp, say, would not be read here.
    if (auto it = flags_.find(method); it != flags_.end()) return CallResult::Value(it->second);
    return NoMethod(ConfigClass, method, args);
}

JavaClass StandInSdk::FindClass(const std::string& name) {
    // Failed lookups count too, as does each Platform::CallStatic by class name, which looks the
    // class up anew.
    ++lookups_[name];
    static const std::set<std::string> known = {SdkClass, ListenerInterface, ConfigClass, AnalyticsClass,
                                                LogClass};
    bool isActivity = !activityClass_.empty() && name == activityClass_;
    // unavailable_ overrules both the known names and the activity. The empty result keeps the
    // name, which Platform::CallStatic puts in its failure text.
    if ((!known.count(name) && !isActivity) || unavailable_.count(name)) return JavaClass{name, nullptr};
    return JavaClass{name, std::make_shared<std::string>(name)};
}

// Goes by cls.name and ignores ref, so a JavaClass found before SetClassAvailable took the class
// away still works.
CallResult StandInSdk::CallStatic(const JavaClass& cls, const std::string& method, const JavaArgs& args) {
    if (cls.name == SdkClass) {
        if (method == "get" && args.empty())
            return CallResult::Value(sdkObjectAvailable_ ? sdkObject_ : JavaObject{});
        return NoMethod(cls.name, method, args);
    }
    if (cls.name == ConfigClass) return CallConfig(method, args);
    if (cls.name == AnalyticsClass && Fits(args, "S")) {
        static const std::pair<const char*, const char*> events[] = {
            {"startLevel", "start"}, {"finishLevel", "finish"}, {"failLevel", "fail"}};
        for (auto& [name, word] : events) {
            // A method missing from the table ends the loop without a return and reaches NoMethod
            // below.
            if (method != name) continue;
            Engine::Current().trace().Add("analytics", std::string(word) + " " + Text(args, 0));
            return CallResult::Void();
        }
    }
    if (cls.name == LogClass && method == "d" && Fits(args, "S")) {
        Log::Info(Text(args, 0));
        return CallResult::Void();
    }
    return NoMethod(cls.name, method, args);
}

CallResult StandInSdk::Call(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    if (target == sdkObject_) return CallSdk(method, args);
    if (target == activity_) {
        if (method == "getViewB" && args.empty()) return CallResult::Value(viewB_);
        if (method == "onBackResult" && Fits(args, "Z")) {
            // Stored before the event is raised, so a handler that asks LastBackResult already
            // gets this value.
            lastBackResult_ = std::get<bool>(args[0]);
            BackResult.Raise(*lastBackResult_);
            return CallResult::Void();
        }
    }
    return NoMethod(target.className, method, args);
}

}  // namespace engine
