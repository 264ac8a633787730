#include "tests/engine/platform/jni/BridgeSides.h"

#include "engine/platform/jni/JniEnv.h"
#include "tests/engine/platform/jni/TestJvm.h"

using engine::AdKind;
using engine::CallResult;
using engine::JavaArgs;
using engine::StandInSdk;

namespace {

class StandInSide : public SdkSide {
public:
    // Keeps a reference to an object that belongs to the engine, so this side must go before the
    // engine does.
    explicit StandInSide(engine::Engine& e) : sdk_(e.Global<StandInSdk>()) {}
    const char* Name() const override { return "stand-in"; }
    void SetFill(AdKind kind, bool filled) override { sdk_.SetFill(kind, filled); }
    void SetFlag(const std::string& name, bool value) override { sdk_.SetFlag(name, value); }
    void SetClassAvailable(const std::string& c, bool available) override {
        sdk_.SetClassAvailable(c, available);
    }
    void SetSdkObjectAvailable(bool available) override { sdk_.SetSdkObjectAvailable(available); }
    int FindClassCount(const std::string& c) override { return sdk_.FindClassCount(c); }
    bool Reward() override { return sdk_.Reward(); }
    bool Close() override { return sdk_.Close(); }
    bool Fail() override { return sdk_.Fail(); }
    bool IsShowingAdvert() override { return sdk_.IsShowingAdvert(); }
    bool BannerVisible() override { return sdk_.BannerVisible(); }
    bool BannerHadView() override { return sdk_.BannerHadView(); }
    int ClickMoreCount() override { return sdk_.ClickMoreCount(); }
    std::optional<bool> LastBackResult() override { return sdk_.LastBackResult(); }

private:
    StandInSdk& sdk_;
};

}  // namespace

std::unique_ptr<SdkSide> MakeSide(BridgeKind kind, engine::Engine& engine) {
    if (kind == BridgeKind::StandIn) return std::make_unique<StandInSide>(engine);
    return std::make_unique<JniSide>(engine);
}

JniSide::JniSide(engine::Engine& engine, engine::JniSettings settings) {
    JNIEnv* env = TestJniEnv();
    {
        // Local references made in this block end with the frame, so the loader goes through Share
        // before it is kept.
        engine::jni::LocalFrame frame(env);
        // JNI's FindClass takes the name with slashes; the JavaObject below carries the dotted
        // form.
        jclass cls = env->FindClass("org/veru/sdkstandin/HidingClassLoader");
        jobject loader = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
        loader_ = engine::JavaObject{"org.veru.sdkstandin.HidingClassLoader",
                                     engine::jni::Share(TestJvm(), env, loader)};
    }
    // The bridge searches classes through this loader, which is what lets a test hide a class and
    // count the lookups.
    bridge_ =
        std::make_unique<engine::JniBridge>(TestJvm(), std::move(settings), engine::jni::Get(loader_.ref));
    timeline_ = bridge_->FindClass("org.veru.sdkstandin.Timeline");
    // Timeline is reached by static calls, so its state isn't tied to this object; the reset gives
    // each side a fresh start.
    Timeline("reset");
    // The Java side's clock is the engine's: what falls due is called back at the start of a frame.
    engine.AddFrameHook(engine::FramePhase::Input, [alive = std::weak_ptr<JniSide*>(self_)] {
        // The engine keeps the hook after this side is gone. The lock then fails and the hook does
        // nothing.
        if (auto self = alive.lock()) (*self)->Timeline("advance");
    });
}

JniSide::~JniSide() {
    // Cutting the hook's way back comes first, so no frame can reach a side whose bridge is gone.
    // The explicit reset also ends the bridge before loader_ and timeline_, which plain member
    // order would destroy first.
    self_.reset();
    bridge_.reset();
}

CallResult JniSide::Timeline(const std::string& method, const JavaArgs& args) {
    return bridge_->CallStatic(timeline_, method, args);
}

void JniSide::SetFailing(const std::string& method, bool fails) {
    Timeline("setFailing", {method, fails});
}

void JniSide::SetFill(AdKind kind, bool filled) {
    // The kind crosses as its number, so the order of AdKind must match what the Java side
    // expects.
    Timeline("setFill", {static_cast<int>(kind), filled});
}

void JniSide::SetFlag(const std::string& name, bool value) {
    Timeline("setFlag", {name, value});
}

void JniSide::SetClassAvailable(const std::string& className, bool available) {
    bridge_->Call(loader_, "setAvailable", {className, available});
}

void JniSide::SetSdkObjectAvailable(bool available) {
    Timeline("setSdkObjectAvailable", {available});
}

int JniSide::FindClassCount(const std::string& className) {
    auto r = bridge_->Call(loader_, "lookups", {className});
    // A call that failed or gave no int returns -1, which a test can tell from a true count of 0.
    auto* n = std::get_if<int>(&r.value);
    return n ? *n : -1;
}

bool JniSide::Reward() {
    // A failed call reads as false here, the same as having no video to reward.
    return Timeline("reward").Bool();
}

bool JniSide::Close() {
    return Timeline("close").Bool();
}

bool JniSide::Fail() {
    return Timeline("fail").Bool();
}

bool JniSide::IsShowingAdvert() {
    return Timeline("showingAdvert").Bool();
}

bool JniSide::BannerVisible() {
    return Timeline("bannerVisible").Bool();
}

bool JniSide::BannerHadView() {
    return Timeline("bannerHadView").Bool();
}

int JniSide::ClickMoreCount() {
    auto r = Timeline("clickMoreCount");
    auto* n = std::get_if<int>(&r.value);
    return n ? *n : -1;
}

std::optional<bool> JniSide::LastBackResult() {
    auto r = Timeline("lastBackResult");
    auto* n = std::get_if<int>(&r.value);
    // Java answers with an int because there are three cases: negative for no answer yet, 1 for
    // true, and 0 for false.
    if (!n || *n < 0) return std::nullopt;
    return *n == 1;
}
