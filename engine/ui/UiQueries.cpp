/*
 * Searches the object trees of the loaded scenes by name, path, tag or bound method. Most lookups
 * hand ForEachObject a visitor that records its match and returns false to end the walk; the path
 * search recurses by itself, since it must follow one name per level. Results are plain pointers
 * into the scenes, and null or an empty list means no match.
 */
#include "engine/ui/UiQueries.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"

namespace engine {

namespace {

bool Walk(GameObject& g, const std::function<bool(GameObject&)>& visit, bool includeInactive) {
    // An inactive object returns true, not false: its subtree is passed over but the walk goes on
    // with its siblings. False is kept for a visitor that wants the whole walk ended.
    if (!includeInactive && !g.activeSelf()) return true;
    if (!visit(g)) return false;
    // The child count is read again on each step, so a visitor that appends children does not
    // upset the loop.
    for (std::size_t i = 0; i < g.childCount(); ++i)
        if (!Walk(*g.GetChild(i), visit, includeInactive)) return false;
    return true;
}

// Depth-first over every object matching the names of the path from `index` on.
GameObject* MatchPath(GameObject& g, const std::vector<std::string>& parts, std::size_t index,
                      bool includeInactive) {
    if (g.name != parts[index] || (!includeInactive && !g.activeSelf())) return nullptr;
    if (index + 1 == parts.size()) return &g;
    // A dead end falls back to the next sibling: for A/B/C, where A has two children named B and
    // only the second holds a C, the first B yields null and the second is tried.
    for (auto& child : g.children())
        if (auto* found = MatchPath(*child, parts, index + 1, includeInactive)) return found;
    return nullptr;
}

}  // namespace

void ForEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive) {
    for (auto& scene : Engine::Current().scenes().Scenes()) {
        if (!scene->isLoaded()) continue;
        for (std::size_t i = 0; i < scene->roots().size(); ++i)
            if (!Walk(*scene->roots()[i], visit, includeInactive)) return;
    }
}

GameObject* FindObjectByName(const std::string& name, bool includeInactive) {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& g) {
            if (g.name == name) found = &g;
            return found == nullptr;
        },
        includeInactive);
    return found;
}

GameObject* FindObjectByPath(const std::string& path, bool includeInactive) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Splits at each slash, so "A/B" gives A and B. A leading or trailing slash gives an empty
    // part, which only an object with an empty name matches; parts is therefore never empty, as
    // MatchPath requires.
    while (true) {
        std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    for (auto& scene : Engine::Current().scenes().Scenes()) {
        if (!scene->isLoaded()) continue;
        for (auto& root : scene->roots())
            if (auto* found = MatchPath(*root, parts, 0, includeInactive)) return found;
    }
    return nullptr;
}

GameObject* FindWithTag(const std::string& tag, bool includeInactive) {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& g) {
            if (g.tag == tag) found = &g;
            return found == nullptr;
        },
        includeInactive);
    return found;
}

std::vector<GameObject*> FindObjectsWithTag(const std::string& tag, bool includeInactive) {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject& g) {
            if (g.tag == tag) out.push_back(&g);
            // Going on after a match is what collects every tagged object instead of the first.
            return true;
        },
        includeInactive);
    return out;
}

bool BindingMatches(const std::string& method, const MethodArg& arg, const std::string& wantedMethod,
                    const std::optional<MethodArg>& wantedArg) {
    if (method != wantedMethod) return false;
    // Without a wanted argument the method name alone decides, whatever argument the binding
    // carries.
    if (!wantedArg) return true;
    return arg == *wantedArg || MethodArgText(arg) == MethodArgText(*wantedArg);
}

GameObject* FindClickHandler(const std::string& method, const std::optional<MethodArg>& arg) {
    GameObject* found = nullptr;
    auto check = [&](const std::string& m, const MethodArg& a) {
        if (BindingMatches(m, a, method, arg)) return true;
        return false;
    };
    ForEachObject([&](GameObject& g) {
        bool hit = false;
        for (auto* button : g.GetComponents<Button>())
            button->ForEachBinding(
                [&](const std::string& m, const MethodArg& a) { hit = hit || check(m, a); });
        for (auto* trigger : g.GetComponents<EventTrigger>()) {
            for (auto type : {PointerEventType::Click, PointerEventType::Down})
                trigger->ForEachBinding(
                    type, [&](const std::string& m, const MethodArg& a) { hit = hit || check(m, a); });
        }
        if (hit) found = &g;
        return !hit;
    });
    return found;
}

}  // namespace engine
