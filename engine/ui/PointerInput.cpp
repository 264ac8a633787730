/*
 * Turns queued presses, moves and releases into handler calls on the objects under the pointer.
 * Input is only recorded when it arrives; ProcessQueued, run by the input frame hook, takes it in
 * order and hands it to DoPress, DoMove or DoRelease. DoPress fixes the gesture's targets in data_
 * and clickTarget_, which the later steps use and clear, while UpdateHover tracks the entered
 * objects. Choosing and calling are separate: FindHandlerUp picks an object, Execute calls its
 * components.
 */
#include "engine/ui/PointerInput.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

namespace {

bool Handles(Component& c, PointerEventType type) {
    if (!c.enabled()) return false;
    // A trigger implements all nine interfaces, so the casts below would succeed for it even with
    // nothing bound; asking it first lets an event it has no call for go on to the parents.
    if (auto* trigger = dynamic_cast<EventTrigger*>(&c)) return trigger->Handles(type);
    switch (type) {
        case PointerEventType::Down:
            return dynamic_cast<PointerDownHandler*>(&c) != nullptr;
        case PointerEventType::Up:
            return dynamic_cast<PointerUpHandler*>(&c) != nullptr;
        case PointerEventType::Click:
            return dynamic_cast<PointerClickHandler*>(&c) != nullptr;
        case PointerEventType::BeginDrag:
            return dynamic_cast<BeginDragHandler*>(&c) != nullptr;
        case PointerEventType::Drag:
            return dynamic_cast<DragHandler*>(&c) != nullptr;
        case PointerEventType::EndDrag:
            return dynamic_cast<EndDragHandler*>(&c) != nullptr;
        case PointerEventType::Drop:
            return dynamic_cast<DropHandler*>(&c) != nullptr;
        case PointerEventType::Enter:
            return dynamic_cast<PointerEnterHandler*>(&c) != nullptr;
        case PointerEventType::Exit:
            return dynamic_cast<PointerExitHandler*>(&c) != nullptr;
    }
    return false;
}

// Needs a Handles check first: casting a reference to an interface the component lacks throws
// std::bad_cast.
void Deliver(Component& c, PointerEventType type, PointerEventData& data) {
    switch (type) {
        case PointerEventType::Down:
            return dynamic_cast<PointerDownHandler&>(c).OnPointerDown(data);
        case PointerEventType::Up:
            return dynamic_cast<PointerUpHandler&>(c).OnPointerUp(data);
        case PointerEventType::Click:
            return dynamic_cast<PointerClickHandler&>(c).OnPointerClick(data);
        case PointerEventType::BeginDrag:
            return dynamic_cast<BeginDragHandler&>(c).OnBeginDrag(data);
        case PointerEventType::Drag:
            return dynamic_cast<DragHandler&>(c).OnDrag(data);
        case PointerEventType::EndDrag:
            return dynamic_cast<EndDragHandler&>(c).OnEndDrag(data);
        case PointerEventType::Drop:
            return dynamic_cast<DropHandler&>(c).OnDrop(data);
        case PointerEventType::Enter:
            return dynamic_cast<PointerEnterHandler&>(c).OnPointerEnter(data);
        case PointerEventType::Exit:
            return dynamic_cast<PointerExitHandler&>(c).OnPointerExit(data);
    }
}

bool HasHandler(const GameObject& g, PointerEventType type) {
    for (auto& c : g.components())
        if (Handles(*c, type)) return true;
    return false;
}

// The nearest active object from `from` up the parents with a handler for the event.
GameObject* FindHandlerUp(GameObject* from, PointerEventType type) {
    for (GameObject* g = from; g; g = g->parent())
        if (g->activeInHierarchy() && HasHandler(*g, type)) return g;
    return nullptr;
}

// Every handler of the event on the object, in component order. `owed` events (up, end-drag)
// reach an object that was hidden since its gesture began.
void Execute(const Ref<GameObject>& target, PointerEventType type, PointerEventData& data, bool owed) {
    GameObject* g = target.Get();
    if (!g) return;
    // A handler may add, remove or disable components, so the loop walks its own list of Refs and
    // asks Handles again before each call; a component added meanwhile does not get this event.
    std::vector<Ref<Component>> comps;
    for (auto& c : g->components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        if (!target || (!owed && !target->activeInHierarchy())) return;
        if (Component* c = ref.Get(); c && Handles(*c, type)) Deliver(*c, type, data);
    }
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// The event type counts before nearness: the whole chain is searched for a click handler first, so
// one on a grandparent is returned even if the object itself has a down handler.
GameObject* PressHandlerOf(GameObject* object) {
    for (PointerEventType type :
         {PointerEventType::Click, PointerEventType::Down, PointerEventType::BeginDrag})
        if (GameObject* g = FindHandlerUp(object, type)) return g;
    return nullptr;
}

GameObject* PressTarget(Vector2 screen) {
    return PressHandlerOf(Raycast(screen));
}

PointerInput::PointerInput() {
    auto& engine = Engine::Current();
    engine.Global<Physics2D>();  // made first, so its own pass runs before the pointer's in a frame
    engine.AddFrameHook(FramePhase::Input, [this] { ProcessQueued(); });
}

void PointerInput::Press(Vector2 screen) {
    queue_.push_back({Kind::Press, screen});
}

void PointerInput::Move(Vector2 screen) {
    queue_.push_back({Kind::Move, screen});
}

void PointerInput::Release(Vector2 screen) {
    queue_.push_back({Kind::Release, screen});
}

void PointerInput::SetCovered(bool covered) {
    queue_.push_back({covered ? Kind::Cover : Kind::Uncover, {}});
}

void PointerInput::ProcessQueued() {
    // Events a handler queues wait for the next frame.
    if (processing_) return;
    processing_ = true;
    // Taking the queue out lets handlers push new events without disturbing the loop, and the flag
    // above makes a nested call return at once, so no event is routed in the middle of another.
    auto queue = std::move(queue_);
    queue_.clear();
    auto& physics = Engine::Current().Global<Physics2D>();
    for (const Queued& e : queue) {
        switch (e.kind) {
            case Kind::Cover:
                // The running gesture is cancelled at its last known position. With Press, Cover,
                // Release, Uncover queued, the cover ends the press without a click and the later
                // release is dropped.
                if (!covered_) DoRelease(data_.position, true);
                covered_ = true;
                break;
            case Kind::Uncover:
                covered_ = false;
                break;
            case Kind::Press:
                if (!covered_) DoPress(e.position);
                break;
            case Kind::Move:
                if (!covered_) DoMove(e.position);
                break;
            case Kind::Release:
                if (!covered_) DoRelease(e.position, false);
                break;
        }
        physics.UpdateContacts();
    }
    processing_ = false;
}

void PointerInput::DoPress(Vector2 p) {
    if (pressed_) {
        Log::Warning("A press came while the pointer was down; the earlier press is released first");
        // The old gesture ends as a normal release at its last position, so it may still click or
        // drop; without this its objects would miss their up and end-drag.
        DoRelease(data_.position, false);
    }
    data_ = PointerEventData{};
    data_.position = p;
    data_.pressPosition = p;
    pressed_ = true;
    dragBegan_ = false;
    GameObject* hit = Raycast(p);
    data_.pointerEnter = hit;
    data_.rawPointerPress = hit;
    // Targets are chosen from what lay under the finger before any handler ran.
    clickTarget_ = FindHandlerUp(hit, PointerEventType::Click);
    GameObject* drag = FindHandlerUp(hit, PointerEventType::BeginDrag);
    GameObject* dragOnly = FindHandlerUp(hit, PointerEventType::Drag);
    // The nearer of the two: dragOnly lies on the same chain, so the deeper one wins.
    for (GameObject* g = hit; g; g = g->parent()) {
        // With a drag handler on an icon and a begin-drag handler on the list around it, the icon
        // becomes the candidate. If neither was found, pointerDrag stays empty and the gesture
        // cannot become a drag.
        if (g == drag || g == dragOnly) {
            data_.pointerDrag = g;
            break;
        }
    }
    GameObject* down = FindHandlerUp(hit, PointerEventType::Down);
    data_.pointerPress = down ? down : clickTarget_.Get();
    Ref<GameObject> hitRef = hit;
    UpdateHover(hitRef.Get());
    if (down) Execute(Ref<GameObject>(down), PointerEventType::Down, data_, false);
}

void PointerInput::DoMove(Vector2 p) {
    data_.delta = p - data_.position;
    data_.position = p;
    if (!pressed_) return;
    GameObject* hit = Raycast(p);
    data_.pointerEnter = hit;
    UpdateHover(hit);
    // The distance is taken from the press, not the last move, so slow small steps add up. The
    // test is strict: at the default threshold of 5, an offset of (3, 4) is exactly 5 and does not
    // begin a drag, while (4, 4), about 5.7, does.
    if (!dragBegan_ && data_.pointerDrag && Distance(p, data_.pressPosition) > dragThreshold) {
        dragBegan_ = true;
        data_.dragging = true;
        clickTarget_ = nullptr;
        if (data_.pointerPress && data_.pointerPress != data_.pointerDrag) {
            Ref<GameObject> press = data_.pointerPress;
            // Cleared so that the release does not send a second up. A press target that is also
            // the candidate keeps its up until the release.
            data_.pointerPress = nullptr;
            Execute(press, PointerEventType::Up, data_, true);
        }
        // Execute takes its target by reference, so it gets a copy: CancelDrag empties
        // pointerDrag, which would otherwise stop the call for the object's remaining components.
        Ref<GameObject> dragged = data_.pointerDrag;
        Execute(dragged, PointerEventType::BeginDrag, data_, false);
    }
    // The move that begins a drag also delivers the first drag, unless the begin handler
    // cancelled. dragBegan_ stays set even then, so a refused drag neither starts again nor ends
    // in a click.
    if (dragBegan_ && data_.pointerDrag) {
        Ref<GameObject> dragged = data_.pointerDrag;
        Execute(dragged, PointerEventType::Drag, data_, false);
    }
}

void PointerInput::DoRelease(Vector2 p, bool cancelled) {
    if (!pressed_) return;
    data_.delta = p - data_.position;
    data_.position = p;
    Ref<GameObject> hit = cancelled ? nullptr : Raycast(p);
    data_.pointerEnter = hit;
    Ref<GameObject> press = data_.pointerPress;
    Ref<GameObject> dragged = dragBegan_ ? data_.pointerDrag : nullptr;
    Ref<GameObject> click = clickTarget_;
    if (press) Execute(press, PointerEventType::Up, data_, true);
    // Handlers are compared, not hit objects: pressing a button's label and releasing on its icon
    // still clicks, as both lead up to the button. Without a drag candidate, the distance moved in
    // between does not matter.
    if (!cancelled && !dragBegan_ && click &&
        FindHandlerUp(hit.Get(), PointerEventType::Click) == click.Get())
        Execute(click, PointerEventType::Click, data_, false);
    if (dragged) {
        // The target hears of the drop before the dragged object hears the drag has ended.
        if (!cancelled) {
            Ref<GameObject> target = FindHandlerUp(hit.Get(), PointerEventType::Drop);
            if (target) Execute(target, PointerEventType::Drop, data_, false);
        }
        Execute(dragged, PointerEventType::EndDrag, data_, true);
    }
    // Reset only after the calls above, so up, click, drop and end-drag handlers still see
    // IsPressed() as true; the exits below already see it as false.
    pressed_ = false;
    dragBegan_ = false;
    data_.dragging = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.pointerDrag = nullptr;
    clickTarget_ = nullptr;
    UpdateHover(nullptr);  // a lifted finger leaves everything it was over
}

void PointerInput::UpdateHover(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = hit; g; g = g->parent()) chain.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& list, const GameObject* g) {
        for (auto& r : list)
            if (r.Get() == g) return true;
        return false;
    };
    // Only the difference between the chains is sent, exits first and each from the deepest object
    // up. Going from one child to its sibling sends an exit and an enter to those two, and nothing
    // to the parents they share.
    auto old = std::move(hovered_);
    hovered_ = chain;
    for (auto& r : old)
        if (r && !contains(chain, r.Get())) Execute(r, PointerEventType::Exit, data_, false);
    for (auto& r : chain)
        if (r && !contains(old, r.Get())) Execute(r, PointerEventType::Enter, data_, false);
}

}  // namespace engine
