/*
 * Turns a pointer click into calls: OnPointerClick checks that the component is active, Click
 * checks that it is interactable, then the stored calls run before the run-time listeners.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::Describe(ClassBuilder<Button>& c) {
    c.Field("onClick", &Button::onClick).Field("interactable", &Button::interactable);
}
ENGINE_REGISTER(Button, void, "Button")

int Button::AddListener(std::function<void()> fn) {
    return listeners_.Add(std::move(fn));
}

int Button::AddListener(Component& owner, std::function<void()> fn, std::string method) {
    return listeners_.Add(std::move(fn), &owner, std::move(method));
}

int Button::AddListener(Component& target, const std::string& method, MethodArg arg) {
    // The name is checked when the listener is added, so a wrong one is logged at once and returns
    // 0 with nothing added.
    if (!target.GetType().FindMethod(method)) {
        Log::Error("Button \"" + gameObject().Path() + "\": " + target.GetType().name + " has no method \"" +
                   method + "\" to call on click");
        return 0;
    }
    // The closure holds a Ref, not a bare pointer, so a click after the target is destroyed calls
    // nothing.
    Ref<Component> ref = &target;
    return listeners_.Add(
        [ref, method, arg] {
            if (ref) InvokeMethod(*ref, method, arg);
        },
        &target, method, arg);
}

void Button::RemoveListener(int id) {
    listeners_.Remove(id);
}

void Button::RemoveAllListeners() {
    listeners_.Clear();
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::InteractableOf(gameObject());
}

void Button::Click() {
    if (!IsInteractable()) return;
    CallList calls = onClick;  // a call may change the list
    InvokeAll(calls);
    listeners_.Invoke();
}

// Calling Click directly skips this active and enabled test.
void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled()) Click();
}

}  // namespace engine
