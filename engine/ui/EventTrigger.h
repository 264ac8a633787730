#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/MethodArg.h"
#include "engine/reflect/PersistentCall.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Calls per pointer event, set in a file (fields "pointerDown", "pointerUp", "pointerClick",
// "beginDrag", "drag", "endDrag", "drop", "pointerEnter", "pointerExit") or added at run time.
// It takes an event only when it has a call or a listener for it, so an event it has nothing for
// goes on up the parents. Disabling the component turns it off as a whole.
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
    ENGINE_COMPONENT(EventTrigger)
public:
    using Listener = std::function<void(PointerEventData&)>;

    CallList pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag, drop, pointerEnter, pointerExit;

    CallList& Calls(PointerEventType type);
    const CallList& Calls(PointerEventType type) const;
    // As Button::AddListener, per event; ids are unique over all events of this trigger.
    int AddListener(PointerEventType type, Listener fn);
    int AddListener(PointerEventType type, Component& owner, Listener fn, std::string method = {});
    int AddListener(PointerEventType type, Component& target, const std::string& method, MethodArg arg = {});
    void RemoveListener(int id);
    void RemoveAllListeners();

    bool Handles(PointerEventType type) const;
    // The file's calls, then the listeners.
    void Fire(PointerEventType type, PointerEventData& data);
    template <class F>
    void ForEachBinding(PointerEventType type, F&& f) const {
        for (auto& call : Calls(type)) f(call.method, call.arg);
        listeners_[Index(type)].ForEachNamed(f);
    }

    void OnPointerDown(PointerEventData& d) override { Fire(PointerEventType::Down, d); }
    void OnPointerUp(PointerEventData& d) override { Fire(PointerEventType::Up, d); }
    void OnPointerClick(PointerEventData& d) override { Fire(PointerEventType::Click, d); }
    void OnBeginDrag(PointerEventData& d) override { Fire(PointerEventType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Fire(PointerEventType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Fire(PointerEventType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Fire(PointerEventType::Drop, d); }
    void OnPointerEnter(PointerEventData& d) override { Fire(PointerEventType::Enter, d); }
    void OnPointerExit(PointerEventData& d) override { Fire(PointerEventType::Exit, d); }

private:
    static constexpr int kTypes = 9;
    static int Index(PointerEventType type) { return static_cast<int>(type); }
    std::array<ListenerList<PointerEventData&>, kTypes> listeners_;
};

}  // namespace engine
