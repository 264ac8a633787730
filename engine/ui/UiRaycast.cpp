/*
 * Lists the graphics of the loaded scenes in drawing order and finds which of them lie under a
 * screen point. Collect walks each tree, passing the canvas order down; Ordered sorts what it
 * gathered back to front, and the raycasts read that list from its end, so the front graphic comes
 * first. The list is rebuilt on each call, so a raycast costs a full walk and sort.
 */
#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

namespace {

// A graphic with the order of its nearest canvas, held beside it so that sorting need not climb
// the hierarchy.
struct Entry {
    int sortingOrder;
    Graphic* graphic;
};

void Collect(GameObject& g, int sortingOrder, bool forRaycast, std::vector<Entry>& out) {
    if (!g.activeSelf()) return;
    // The first canvas not being destroyed sets the order; a disabled one hides the subtree, as
    // does any enabled group that blocks no raycasts, for a raycast.
    for (auto& c : g.components()) {
        if (c->GetUiRole() != UiRole::Canvas || c->DestroyPending()) continue;
        if (!c->enabled()) return;
        // The order replaces the inherited one and is not added to it: a canvas of order 2 inside
        // one of order 5 sorts at 2, behind its parent's graphics. The parameter is a copy, so
        // siblings keep theirs.
        sortingOrder = static_cast<Canvas&>(*c).sortingOrder;
        break;
    }
    if (forRaycast)
        for (auto& c : g.components())
            if (c->GetUiRole() == UiRole::CanvasGroup && c->enabled() &&
                !static_cast<CanvasGroup&>(*c).blocksRaycasts)
                return;
    for (auto& c : g.components()) {
        if (c->GetUiRole() != UiRole::Graphic || !c->enabled()) continue;
        auto& graphic = static_cast<Graphic&>(*c);
        if (forRaycast && !graphic.raycastTarget) continue;
        out.push_back({sortingOrder, &graphic});
    }
    // Children follow the object's own graphics, which puts them in front of it after the stable
    // sort.
    for (auto& child : g.children()) Collect(*child, sortingOrder, forRaycast, out);
}

// Back to front; the sort is stable so hierarchy order holds within one sorting order.
std::vector<Entry> Ordered(bool forRaycast) {
    std::vector<Entry> out;
    for (auto& scene : Engine::Current().scenes().Scenes()) {
        if (!scene->isLoaded()) continue;
        // Graphics under no canvas sort at 0.
        for (auto& root : scene->roots()) Collect(*root, 0, forRaycast, out);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Entry& a, const Entry& b) { return a.sortingOrder < b.sortingOrder; });
    return out;
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    for (auto& e : Ordered(false)) out.push_back(e.graphic);
    return out;
}

std::vector<Graphic*> RaycastAll(Vector2 screen) {
    std::vector<Graphic*> out;
    auto entries = Ordered(true);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (RectContainsScreenPoint(it->graphic->gameObject(), screen)) out.push_back(it->graphic);
    return out;
}

GameObject* Raycast(Vector2 screen) {
    auto entries = Ordered(true);
    // Stops at the first hit from the front, which is the object of the first entry RaycastAll
    // would give.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (RectContainsScreenPoint(it->graphic->gameObject(), screen)) return &it->graphic->gameObject();
    return nullptr;
}

bool PointReaches(Vector2 screen, const GameObject& target) {
    // Climbs from the front hit only: a label on a button reaches the button, but a graphic
    // elsewhere in the tree that covers it makes the answer false.
    for (const GameObject* g = Raycast(screen); g; g = g->parent())
        if (g == &target) return true;
    return false;
}

}  // namespace engine
