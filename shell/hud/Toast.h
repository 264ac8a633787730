#pragma once

#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

// One message popped over the screen: shown, faded out over FadeSeconds, then destroyed.
// Every field is set in the toast template.
class Toast : public engine::Component {
    ENGINE_COMPONENT(Toast)
public:
    static constexpr float FadeSeconds = 2.0f;
    // Gap between two stacked toasts, on top of the body's height.
    static constexpr float StackGap = 10.0f;

    engine::Ref<engine::GameObject> fadeRect;  // the body; its height sets the stacking step
    engine::Ref<engine::Text> text_toast;
    engine::Ref<engine::GameObject> fadeTextRect;
    engine::Ref<engine::GameObject> obj_coinToast;
    engine::Ref<engine::GameObject> img_coin;
    engine::Ref<engine::Text> text_coinToast;
    engine::Ref<engine::GameObject> text_coin_rect;

    // A plain toast; `callback` runs when it has faded, just before it is destroyed.
    void InitToast(const std::string& str, std::function<void()> callback);
    // The coin variant.
    void InitCoinToast(const std::string& str, std::function<void()> callback);
    void FadeOut(std::function<void()> callback);
    void CoinFadeOut(std::function<void()> callback);
    // Slides to stack slot `targetPos` (1 is the lowest) above the host's origin in `speed` seconds.
    void Move(float speed, int targetPos);

private:
    void FadeBodyWith(std::initializer_list<engine::GameObject*> alongside, std::function<void()> callback);
    engine::Tween move_;
};
