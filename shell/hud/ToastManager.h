#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "shell/hud/Toast.h"

// The toast host of a scene: toasts are made under its object and stack upwards from its origin.
// The newest host is the one the static calls use; every scene that shows toasts needs one.
class ToastManager : public engine::Component {
    ENGINE_COMPONENT(ToastManager)
public:
    static constexpr float RestackSeconds = 0.5f;

    // The most recently created host, or none.
    static ToastManager* Instance();

    // Resource path of the toast template.
    std::string prefab_toast = "Prefabs/UI/Toast";
    // The toasts still fading, newest first.
    std::vector<engine::Ref<Toast>> ToastList;

    // The message of a Language code.
    static void Show(const std::string& msg);
    // The text as given.
    static void ShowMsg(const std::string& msg);
    // "UI_CoinReward" formatted with the value, on the coin variant.
    static void ShowCoinToast(int value);

    void Awake() override;
    void OnDestroy() override;

private:
    static void Create(const std::string& text, bool coin);
    void Arrived(engine::GameObject* copy, const std::string& text, bool coin);
    void Remove(const Toast* toast);
};
