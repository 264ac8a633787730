#pragma once

#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/MethodArg.h"
#include "engine/reflect/PersistentCall.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// A tap target: a click runs the calls set in the file ("onClick"), then the listeners added at
// run time, in the order added. A button that is not interactable (its own flag or a canvas group
// above it) still takes the click, so nothing behind it reacts, but does nothing with it.
class Button : public Component, public PointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    CallList onClick;
    bool interactable = true;

    // Listeners stay until removed or the button goes; the id is only needed to remove one.
    int AddListener(std::function<void()> fn);
    // Skipped once owner is gone; `method` names the call for queries (FindClickHandler).
    int AddListener(Component& owner, std::function<void()> fn, std::string method = {});
    // Calls a method by name on target, as a binding in a file would.
    int AddListener(Component& target, const std::string& method, MethodArg arg = {});
    void RemoveListener(int id);
    // Removes the run-time listeners; the file's calls stay.
    void RemoveAllListeners();

    bool IsInteractable() const;
    // What a click does, when interactable.
    void Click();
    // Visits (method, arg) of every call a click makes that has a name.
    template <class F>
    void ForEachBinding(F&& f) const {
        for (auto& call : onClick) f(call.method, call.arg);
        listeners_.ForEachNamed(f);
    }

    void OnPointerClick(PointerEventData& data) override;

private:
    ListenerList<> listeners_;
};

}  // namespace engine
