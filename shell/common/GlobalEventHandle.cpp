/*
 * Keeps all the hub's events in one structure owned by the current engine and hands out references
 * to them, so that code raising an event and code subscribing to it meet at the same object.
 */
#include "shell/common/GlobalEventHandle.h"

#include "engine/Engine.h"

namespace {
struct Hub {
    engine::Event<int, bool> addCoin;
    engine::Event<int> consumeCoin;
    engine::Event<> clickLeft;
    engine::Event<> clickRight;
    engine::Event<bool> adLoaded;
    engine::Event<bool> bannerLoaded;
    engine::Event<int> selectStage;
    engine::Event<> getRank;
};
// Looked up at each call rather than cached, so the events follow the current engine and a new
// engine starts without subscribers.
Hub& TheHub() {
    return engine::Engine::Current().Global<Hub>();
}
}  // namespace

engine::Event<int, bool>& GlobalEventHandle::OnAddCoin() {
    return TheHub().addCoin;
}
engine::Event<int>& GlobalEventHandle::OnConsumeCoin() {
    return TheHub().consumeCoin;
}
engine::Event<>& GlobalEventHandle::OnClickLeftBtn() {
    return TheHub().clickLeft;
}
engine::Event<>& GlobalEventHandle::OnClickRightBtn() {
    return TheHub().clickRight;
}
engine::Event<bool>& GlobalEventHandle::OnAdLoaded() {
    return TheHub().adLoaded;
}
engine::Event<bool>& GlobalEventHandle::OnBannerLoaded() {
    return TheHub().bannerLoaded;
}
engine::Event<int>& GlobalEventHandle::OnSelectStage() {
    return TheHub().selectStage;
}
engine::Event<>& GlobalEventHandle::OnGetRank() {
    return TheHub().getRank;
}
