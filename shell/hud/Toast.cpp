/*
 * Runs one toast from text to removal. InitToast and InitCoinToast fill in their variant and both
 * end in FadeBodyWith, which fades the body and that variant's own graphics side by side. The end
 * of the body's fade runs the callback and then destroys the toast's object. Move is independent
 * of the fade and only slides the object to its place in the stack.
 */
#include "shell/hud/Toast.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Graphic.h"
#include "shell/common/ShowHide.h"

void Toast::Describe(engine::ClassBuilder<Toast>& c) {
    c.Field("fadeRect", &Toast::fadeRect);
    c.Field("text_toast", &Toast::text_toast);
    c.Field("fadeTextRect", &Toast::fadeTextRect);
    c.Field("obj_coinToast", &Toast::obj_coinToast);
    c.Field("img_coin", &Toast::img_coin);
    c.Field("text_coinToast", &Toast::text_coinToast);
    c.Field("text_coin_rect", &Toast::text_coin_rect);
}
ENGINE_REGISTER(Toast, void, "Toast")

namespace {
engine::Graphic* GraphicOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Graphic>() : nullptr;
}
}  // namespace

void Toast::InitToast(const std::string& str, std::function<void()> callback) {
    engine::Engine::Current().trace().Add("toast", str);
    if (text_toast) {
        text_toast->gameObject().SetActive(true);
        text_toast->text = str;
    }
    FadeOut(std::move(callback));
}

void Toast::InitCoinToast(const std::string& str, std::function<void()> callback) {
    engine::Engine::Current().trace().Add("toast", str);
    SetShown(obj_coinToast, true);
    if (text_coinToast) text_coinToast->text = str;
    CoinFadeOut(std::move(callback));
}

void Toast::FadeOut(std::function<void()> callback) {
    FadeBodyWith({fadeTextRect.Get()}, std::move(callback));
}

void Toast::CoinFadeOut(std::function<void()> callback) {
    FadeBodyWith({img_coin.Get(), text_coin_rect.Get()}, std::move(callback));
}

void Toast::FadeBodyWith(std::initializer_list<engine::GameObject*> alongside,
                         std::function<void()> callback) {
    // The end may come after the object is already gone, so it is held by a Ref and destroyed only
    // if still alive; the callback runs either way.
    engine::Ref<engine::GameObject> self(&gameObject());
    auto finish = [self, callback = std::move(callback)] {
        if (callback) callback();
        if (self) engine::Destroy(self.Get());
    };
    for (engine::GameObject* other : alongside)
        if (auto* g = GraphicOf(other)) engine::Tween::Fade(g, 0, FadeSeconds);
    // The body's fade carries the end; a template without a body graphic still ends on time.
    if (auto* body = GraphicOf(fadeRect.Get())) {
        engine::Tween::Fade(body, 0, FadeSeconds).OnComplete(std::move(finish));
    } else {
        // This tween sets nothing: it serves purely as a timer of FadeSeconds.
        engine::Tween::To([] { return 0.0f; }, [](float) {}, 1, FadeSeconds)
            .SetTarget(self.Get())
            .OnComplete(std::move(finish));
    }
}

void Toast::Move(float speed, int targetPos) {
    float height = fadeRect ? fadeRect->transform.size.y : 0;
    // The previous slide is stopped first, or two tweens would pull the same y towards different
    // slots when toasts arrive quickly.
    move_.Kill();
    // With a body 80 high the step is 80 + 10 = 90, so slot 1 lies at 90 and slot 3 at 270.
    move_ =
        engine::Tween::LocalMoveY(&gameObject(), (height + StackGap) * static_cast<float>(targetPos), speed);
}
