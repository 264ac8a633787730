#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/reflect/MethodArg.h"

namespace engine {

// Finding objects and components over every loaded scene, the persistent one first, then in load
// order; within a scene in hierarchy order (a parent before its children). Active objects only
// unless includeInactive. Objects whose destruction is pending still count until the frame ends.

// Visits objects in that order until visit returns false. The subtree of an inactive object is
// skipped unless includeInactive.
void ForEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive = false);

GameObject* FindObjectByName(const std::string& name, bool includeInactive = false);
// "A/B/C" from a root object; with several candidates, the first in order that qualifies.
GameObject* FindObjectByPath(const std::string& path, bool includeInactive = false);
GameObject* FindWithTag(const std::string& tag, bool includeInactive = false);
std::vector<GameObject*> FindObjectsWithTag(const std::string& tag, bool includeInactive = false);

// Whether a binding (method, arg) answers a query: the same method, and the same argument when
// one is asked for (compared as text, so 2 and "2" match).
bool BindingMatches(const std::string& method, const MethodArg& arg, const std::string& wantedMethod,
                    const std::optional<MethodArg>& wantedArg);
// The active object whose tap calls the method: a Button's click or an EventTrigger's click or
// down, set in a file or added at run time under that method's name. The component may be
// disabled: a tap on it then does nothing, as it would for a finger.
GameObject* FindClickHandler(const std::string& method, const std::optional<MethodArg>& arg = std::nullopt);

// Components of a type (base types count) on active objects, disabled ones included; a component
// whose removal is pending is left out.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachObject(
        [&](GameObject& g) {
            for (auto& c : g.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->DestroyPending()) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachObject(
        [&](GameObject& g) {
            found = g.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

}  // namespace engine
