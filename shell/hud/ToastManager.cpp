/*
 * Turns a static call into a toast on the newest live host. Create picks the host and loads the
 * template under it; Arrived, run when the copy is there, lists the toast, starts its fade and
 * moves the whole stack. When a fade ends, Remove takes the toast off the list again. The hosts
 * themselves sit in an engine-wide list that Awake adds to and OnDestroy removes from.
 */
#include "shell/hud/ToastManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "shell/common/TextUtils.h"
#include "shell/data/LanguageStaticData.h"

void ToastManager::Describe(engine::ClassBuilder<ToastManager>& c) {
    c.Field("prefab_toast", &ToastManager::prefab_toast);
}
ENGINE_REGISTER(ToastManager, void, "ToastManager")

namespace {
// Hosts in the order they were created; the newest live one serves, so when a scene's own host
// goes the one that stays (the HUD's) takes over again.
struct ToastHosts {
    std::vector<engine::Ref<ToastManager>> hosts;
};
ToastHosts& Hosts() {
    return engine::Engine::Current().Global<ToastHosts>();
}
}  // namespace

ToastManager* ToastManager::Instance() {
    auto& hosts = Hosts().hosts;
    // Dead hosts are dropped before the lookup, so back() is a live one.
    std::erase_if(hosts, [](const engine::Ref<ToastManager>& h) { return !h; });
    return hosts.empty() ? nullptr : hosts.back().Get();
}

void ToastManager::Awake() {
    ToastList.clear();
    Hosts().hosts.push_back(this);
}

void ToastManager::OnDestroy() {
    std::erase_if(Hosts().hosts, [this](const engine::Ref<ToastManager>& h) { return !h || h == this; });
}

void ToastManager::Show(const std::string& msg) {
    Create(LanguageStaticData::GetLanguageByCode(msg), false);
}

void ToastManager::ShowMsg(const std::string& msg) {
    Create(msg, false);
}

void ToastManager::ShowCoinToast(int value) {
    Create(FormatMessage(LanguageStaticData::GetLanguageByCode("UI_CoinReward"), std::to_string(value)),
           true);
}

void ToastManager::Create(const std::string& text, bool coin) {
    ToastManager* host = Instance();
    if (!host) {
        engine::Log::Error("No toast host in the open scenes; toast not shown: " + text);
        return;
    }
    // The copy arrives later, so the host is held by a Ref and the toast is skipped if the host
    // has gone by then.
    engine::Ref<ToastManager> self(host);
    engine::Assets::InstantiateAsync(
        host->prefab_toast, engine::Ref<engine::GameObject>(&host->gameObject()),
        [self, text, coin](engine::GameObject* copy) {
            if (self) self->Arrived(copy, text, coin);
        },
        self);
}

void ToastManager::Arrived(engine::GameObject* copy, const std::string& text, bool coin) {
    if (!copy) return;  // the template is absent; loading it has logged that
    Toast* toast = copy->GetComponent<Toast>();
    if (!toast) {
        engine::Log::Error("Toast template \"" + prefab_toast + "\" has no Toast");
        engine::Destroy(copy);
        return;
    }
    std::erase_if(ToastList, [](const engine::Ref<Toast>& t) { return !t; });
    // The newest goes in front because the index sets the slot: entry 0 moves to slot 1, the
    // lowest, and pushes the others up.
    ToastList.insert(ToastList.begin(), toast);
    engine::Ref<ToastManager> self(this);
    // The raw toast pointer is only compared in Remove, not dereferenced.
    auto removeIt = [self, toast] {
        if (self) self->Remove(toast);
    };
    if (coin) {
        toast->InitCoinToast(text, removeIt);
    } else {
        toast->InitToast(text, removeIt);
    }
    // With three toasts listed, the new one slides to slot 1 and the older two to slots 2 and 3.
    // Remove does not restack, so gaps close at the next arrival.
    for (std::size_t i = 0; i < ToastList.size(); ++i)
        ToastList[i]->Move(RestackSeconds, static_cast<int>(i) + 1);
}

void ToastManager::Remove(const Toast* toast) {
    std::erase_if(ToastList, [toast](const engine::Ref<Toast>& t) { return !t || t == toast; });
}
