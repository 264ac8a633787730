/*
 * Answers each pointer event from two places: the reflected call list for that event, picked by
 * Calls, and the run-time listeners kept in an array at the event's Index. Handles tells whether
 * either has something to call, and Fire runs both. A listener id also encodes its event, so
 * RemoveListener finds the right list from the id alone.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ClassBuilder.h"

namespace engine {

void EventTrigger::Describe(ClassBuilder<EventTrigger>& c) {
    c.Field("pointerDown", &EventTrigger::pointerDown)
        .Field("pointerUp", &EventTrigger::pointerUp)
        .Field("pointerClick", &EventTrigger::pointerClick)
        .Field("beginDrag", &EventTrigger::beginDrag)
        .Field("drag", &EventTrigger::drag)
        .Field("endDrag", &EventTrigger::endDrag)
        .Field("drop", &EventTrigger::drop)
        .Field("pointerEnter", &EventTrigger::pointerEnter)
        .Field("pointerExit", &EventTrigger::pointerExit);
}
ENGINE_REGISTER(EventTrigger, void, "EventTrigger")

CallList& EventTrigger::Calls(PointerEventType type) {
    return const_cast<CallList&>(static_cast<const EventTrigger*>(this)->Calls(type));
}

const CallList& EventTrigger::Calls(PointerEventType type) const {
    switch (type) {
        case PointerEventType::Down:
            return pointerDown;
        case PointerEventType::Up:
            return pointerUp;
        case PointerEventType::Click:
            return pointerClick;
        case PointerEventType::BeginDrag:
            return beginDrag;
        case PointerEventType::Drag:
            return drag;
        case PointerEventType::EndDrag:
            return endDrag;
        case PointerEventType::Drop:
            return drop;
        case PointerEventType::Enter:
            return pointerEnter;
        case PointerEventType::Exit:
            return pointerExit;
    }
    return pointerDown;
}

// The list's own id times the number of events, plus the event: unique over the trigger.
int EventTrigger::AddListener(PointerEventType type, Listener fn) {
    // List ids start at 1, so the smallest result is 9 and 0 stays free to mean failure. The first
    // Drag listener (index 4) gets 1 * 9 + 4 = 13.
    return listeners_[Index(type)].Add(std::move(fn)) * kTypes + Index(type);
}

int EventTrigger::AddListener(PointerEventType type, Component& owner, Listener fn, std::string method) {
    return listeners_[Index(type)].Add(std::move(fn), &owner, std::move(method)) * kTypes + Index(type);
}

int EventTrigger::AddListener(PointerEventType type, Component& target, const std::string& method,
                              MethodArg arg) {
    // The name is looked up once, on adding, so a misspelt one is logged here and gives 0, an id
    // that RemoveListener ignores.
    if (!target.GetType().FindMethod(method)) {
        Log::Error("EventTrigger \"" + gameObject().Path() + "\": " + target.GetType().name +
                   " has no method \"" + method + "\" to call");
        return 0;
    }
    // The lambda holds a Ref and tests it, so a call after the target is gone does nothing.
    Ref<Component> ref = &target;
    Listener fn = [ref, method, arg](PointerEventData&) {
        if (ref) InvokeMethod(*ref, method, arg);
    };
    return listeners_[Index(type)].Add(std::move(fn), &target, method, arg) * kTypes + Index(type);
}

void EventTrigger::RemoveListener(int id) {
    if (id <= 0) return;
    // Undoes the encoding: for 13, 13 % 9 = 4 picks the Drag list and 13 / 9 = 1 is the id within
    // it.
    listeners_[id % kTypes].Remove(id / kTypes);
}

void EventTrigger::RemoveAllListeners() {
    for (auto& l : listeners_) l.Clear();
}

bool EventTrigger::Handles(PointerEventType type) const {
    // Listeners whose owner is gone do not count, so a trigger left with only those lets the event
    // go on to the parents.
    return !Calls(type).empty() || !listeners_[Index(type)].Empty();
}

void EventTrigger::Fire(PointerEventType type, PointerEventData& data) {
    CallList calls = Calls(type);  // a call may change the list
    InvokeAll(calls);
    listeners_[Index(type)].Invoke(data);
}

}  // namespace engine
