#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/StandInSdk.h"
#include "engine/platform/jni/JniBridge.h"

// The publisher's side as a test sets it up and reads it back, the same on both bridges: the
// desktop stand-in, or the JNI bridge over the Java stand-ins.
class SdkSide {
public:
    virtual ~SdkSide() = default;
    virtual const char* Name() const = 0;
    virtual void SetFill(engine::AdKind kind, bool filled) = 0;
    virtual void SetFlag(const std::string& name, bool value) = 0;
    virtual void SetClassAvailable(const std::string& className, bool available) = 0;
    virtual void SetSdkObjectAvailable(bool available) = 0;
    virtual int FindClassCount(const std::string& className) = 0;
    virtual bool Reward() = 0;
    virtual bool Close() = 0;
    virtual bool Fail() = 0;
    virtual bool IsShowingAdvert() = 0;
    virtual bool BannerVisible() = 0;
    virtual bool BannerHadView() = 0;
    virtual int ClickMoreCount() = 0;
    virtual std::optional<bool> LastBackResult() = 0;
};

enum class BridgeKind { StandIn, Jni };

// Installs the side as the engine's bridge; it goes before the engine.
std::unique_ptr<SdkSide> MakeSide(BridgeKind kind, engine::Engine& engine);

// The JNI side with its Java controls, for the tests that only the JNI bridge has.
class JniSide : public SdkSide {
public:
    explicit JniSide(engine::Engine& engine, engine::JniSettings settings = {});
    ~JniSide() override;

    engine::JniBridge& bridge() { return *bridge_; }
    // A static call on the stand-ins' control class.
    engine::CallResult Timeline(const std::string& method, const engine::JavaArgs& args = {});
    void SetFailing(const std::string& method, bool fails);

    const char* Name() const override { return "jni"; }
    void SetFill(engine::AdKind kind, bool filled) override;
    void SetFlag(const std::string& name, bool value) override;
    void SetClassAvailable(const std::string& className, bool available) override;
    void SetSdkObjectAvailable(bool available) override;
    int FindClassCount(const std::string& className) override;
    bool Reward() override;
    bool Close() override;
    bool Fail() override;
    bool IsShowingAdvert() override;
    bool BannerVisible() override;
    bool BannerHadView() override;
    int ClickMoreCount() override;
    std::optional<bool> LastBackResult() override;

private:
    std::shared_ptr<JniSide*> self_ = std::make_shared<JniSide*>(this);  // the frame hook's way back
    std::unique_ptr<engine::JniBridge> bridge_;
    engine::JavaObject loader_;
    engine::JavaClass timeline_;
};
