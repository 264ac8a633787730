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

struct Entry {
    int sortingOrder;
    Graphic* graphic;
};

void Collect(GameObject& g, int sortingOrder, bool forRaycast, std::vector<Entry>& out) {
    if (!g.activeSelf()) return;
    if (auto* canvas = g.GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;
        sortingOrder = canvas->sortingOrder;
    }
    if (forRaycast)
        for (auto* group : g.GetComponents<CanvasGroup>())
            if (group->enabled() && !group->blocksRaycasts) return;
    for (auto* graphic : g.GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        if (forRaycast && !graphic->raycastTarget) continue;
        out.push_back({sortingOrder, graphic});
    }
    for (auto& child : g.children()) Collect(*child, sortingOrder, forRaycast, out);
}

// Back to front; the sort is stable so hierarchy order holds within one sorting order.
std::vector<Entry> Ordered(bool forRaycast) {
    std::vector<Entry> out;
    for (auto& scene : Engine::Current().scenes().Scenes()) {
        if (!scene->isLoaded()) continue;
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
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (RectContainsScreenPoint(it->graphic->gameObject(), screen)) return &it->graphic->gameObject();
    return nullptr;
}

bool PointReaches(Vector2 screen, const GameObject& target) {
    for (const GameObject* g = Raycast(screen); g; g = g->parent())
        if (g == &target) return true;
    return false;
}

}  // namespace engine
