#include "tests/roomstages/RoomTemplateCheck.h"

#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/SceneLoader.h"
#include "roomstages/framework/DropController.h"
#include "roomstages/framework/ItemGetController.h"
#include "roomstages/framework/StagePrefabController.h"
#include "roomstages/framework/VeruPrefabController.h"
#include "roomstages/framework/ZamokoPrefabController.h"

namespace roomcheck {

namespace {

// Animation events after which the input lock is free again: the drop target's own events, the
// lock helper's end, the bridges that open the game over or run a door ending.
const std::set<std::string> kReleasingEvents = {
    "AnimationEnd", "EndAnimationEvent", "EndAnimationForEndFlg", "BadEnd",  "ShowBadEnd",
    "ShowGameOver", "OnclickDoorButton", "ToBadEndDoorOpen",      "MusicEnd"};
// States a script plays with the input lock on and leaves to its animation to release (the cat's
// walk of templates 11 and 25): in every template their events must release it, and a script
// function that plays one counts as releasing.
const std::set<std::string> kStatesThatRelease = {"CenterMove"};
// Components that take the input lock when their object is shown and leave it to the object's
// animation to release (the magic pot's is "ShowBadEnd", checked by its method).
const std::set<std::string> kLockWhenShown = {"Stage14TrapImageController", "Stage14MusicBoxController"};
// Drop targets that play a state by name and leave the lock on for it to release, instead of
// driving "Action".
const std::map<std::string, std::string> kLockingStates = {{"DropStage13TreeController", "Zamoko"}};
// Events that play another state of their own animator.
const std::map<std::string, std::string> kStatePlayingEvents = {{"ToBadEndGlassShoes", "GalassShoesEnd"}};
// Bindings whose argument is an item id.
const std::set<std::string> kItemBindings = {"OnClickItem", "OnClickItemGetCheckItemMax",
                                             "OnClickGetConditionally", "OnClickWindowMagician",
                                             "ItemGetDialog"};
// Script fields a template may leave empty: set while the stage runs, or read by no sequence. A new
// script's field belongs here only when its code copes with it empty.
const std::set<std::string> kOptionalFields = {
    "currentStep",    "stepPrefabGameObject", "stepFirstPrefabGameObject",
    "stepGameObject", "stepRightGameObject",  "stageClearFlag",
    "SuccessItemIds", "openKeyCount"};

bool SetWhileRunning(const std::string& field) {
    bool flag =
        field.size() > 2 && field.rfind("is", 0) == 0 && std::isupper(static_cast<unsigned char>(field[2]));
    return flag || kOptionalFields.count(field) > 0;
}

bool HasMethod(const engine::GameObject& object, const std::string& method) {
    for (auto& c : object.components())
        if (c->GetType().FindMethod(method)) return true;
    return false;
}

// The states an animator can reach from the given ones, by any transition or state-playing event.
std::set<int> Reachable(const engine::AnimatorController& ctrl, std::vector<int> from) {
    std::set<int> seen;
    std::deque<int> todo(from.begin(), from.end());
    while (!todo.empty()) {
        int s = todo.front();
        todo.pop_front();
        if (s < 0 || !seen.insert(s).second) continue;
        for (auto& t : ctrl.transitions())
            if (t.from == s || t.from == -1) todo.push_back(t.to);
        for (auto& ev : ctrl.states()[s].events) {
            auto it = kStatePlayingEvents.find(ev.method);
            if (it != kStatePlayingEvents.end()) todo.push_back(ctrl.FindState(it->second));
        }
    }
    return seen;
}

bool LocksWhenShown(const engine::GameObject& object) {
    if (HasMethod(object, "ShowBadEnd")) return true;
    for (auto& c : object.components())
        if (kLockWhenShown.count(c->GetType().name)) return true;
    return false;
}

bool Releases(const engine::AnimatorController& ctrl, const std::set<int>& states) {
    for (int s : states)
        for (auto& ev : ctrl.states()[s].events)
            if (kReleasingEvents.count(ev.method)) return true;
    return false;
}

// The states entered when "Action" becomes value, from the default state or any state.
std::vector<int> ActionTargets(const engine::AnimatorController& ctrl, int value) {
    int action = ctrl.FindParameter("Action");
    std::vector<int> out;
    for (auto& t : ctrl.transitions()) {
        if (t.from != -1 && t.from != ctrl.defaultState()) continue;
        bool drivenByAction = false;
        bool holds = true;
        for (auto& c : t.conditions) {
            if (c.parameter != action) continue;
            drivenByAction = true;
            holds = holds && c.Holds(value);
        }
        if (drivenByAction && holds) out.push_back(t.to);
    }
    return out;
}

void ForEachObject(const engine::GameObject& object,
                   const std::function<void(const engine::GameObject&)>& f) {
    f(object);
    for (auto& child : object.children()) ForEachObject(*child, f);
}

void ForEachBinding(const nlohmann::json& node, const std::function<void(const nlohmann::json&)>& f) {
    if (node.is_object()) {
        if (node.contains("method") && node["method"].is_string()) f(node);
        for (auto& [key, value] : node.items()) ForEachBinding(value, f);
    } else if (node.is_array()) {
        for (auto& value : node) ForEachBinding(value, f);
    }
}

const nlohmann::json* ScriptJson(const nlohmann::json& doc, const std::string& type) {
    const nlohmann::json& root = doc.at("object");
    if (!root.contains("components")) return nullptr;
    for (auto& c : root.at("components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

}  // namespace

std::set<int> RoomItemIds(const std::string& assetDir) {
    std::set<int> ids;
    std::ifstream in(assetDir + "/ScriptableObjects/MaItems.json");
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) return ids;
    for (auto& row : doc.value("maItemModels", nlohmann::json::array())) ids.insert(row.value("id", 0));
    return ids;
}

std::vector<std::string> CheckRoomTemplate(const nlohmann::json& doc, const std::string& label,
                                           const std::set<int>& itemIds,
                                           const std::map<std::string, nlohmann::json>& controllers) {
    std::vector<std::string> problems;
    auto loadController = [&](const std::string& name) {
        auto it = controllers.find(name);
        return it == controllers.end() ? engine::AnimatorController::Load(name)
                                       : engine::AnimatorController::FromJson(it->second, name);
    };
    auto add = [&](const std::string& what) { problems.push_back(label + ": " + what); };
    auto checkItem = [&](int id, const std::string& where) {
        if (!itemIds.count(id)) add(where + ": item " + std::to_string(id) + " is not in the item table");
    };

    // References and bindings: the loader names each one that does not resolve.
    engine::Engine& e = engine::Engine::Current();
    std::size_t linesBefore = e.trace().Lines().size();
    engine::LoadResult loaded = engine::LoadObjectsFromJson(doc, label);
    const auto& lines = e.trace().Lines();
    for (std::size_t i = linesBefore; i < lines.size(); ++i)
        if (lines[i].kind == "log" && lines[i].details.rfind("error ", 0) == 0)
            add(lines[i].details.substr(6));
    if (loaded.roots.empty()) {
        add("no object");
        return problems;
    }
    const engine::GameObject& root = *loaded.roots.front();

    // The script and what every ending needs.
    StagePrefabController* script = root.GetComponent<StagePrefabController>();
    if (!script) {
        add("no stage template script on the root");
    } else {
        const engine::TypeInfo* base = engine::TypeRegistry::Get().Find("StagePrefabController");
        const nlohmann::json* fields = ScriptJson(doc, script->GetType().name);
        for (const engine::TypeInfo* t = &script->GetType(); t && t != base; t = t->base)
            for (auto& f : t->fields)
                if (!SetWhileRunning(f.name) && !(fields && fields->contains(f.name)))
                    add(t->name + "." + f.name + " is not set");
        if (!script->doorOpenGameObject || !script->doorCloseGameObject) add("no open or closed door");
        if (!script->centerRoomGameObject) add("no centerRoomGameObject");
        if (!script->zamokoGameObject || !script->zamokoGameObject->GetComponent<ZamokoPrefabController>())
            add("no rival (zamokoGameObject with a ZamokoPrefabController)");
        if (!script->veruGameObject || !script->veruGameObject->GetComponent<VeruPrefabController>())
            add("no boy (veruGameObject with a VeruPrefabController)");
        if (script->trapZoneGameObject) checkItem(script->trapSuccessItemId, "trapSuccessItemId");
        for (int id : script->combineItemIds) checkItem(id, "combineItemIds");
    }

    ForEachBinding(doc, [&](const nlohmann::json& call) {
        std::string method = call["method"].get<std::string>();
        if (kItemBindings.count(method) && call.contains("arg") && call["arg"].is_number_integer())
            checkItem(call["arg"].get<int>(), "binding " + method);
    });

    ForEachObject(root, [&](const engine::GameObject& object) {
        const std::string where = object.Path();
        if (auto* rival = object.GetComponent<ZamokoPrefabController>(); rival && !rival->zamokoAnimator)
            add(where + ": the rival has no zamokoAnimator");
        if (auto* pickUp = object.GetComponent<ItemGetController>()) {
            if (pickUp->activeGetItemId) checkItem(pickUp->activeGetItemId, where + " activeGetItemId");
            if (pickUp->disableGetItemId) checkItem(pickUp->disableGetItemId, where + " disableGetItemId");
        }
        std::shared_ptr<const engine::AnimatorController> ctrl;
        if (auto* animator = object.GetComponent<engine::Animator>()) {
            ctrl = loadController(animator->controller);
            if (!ctrl) add(where + ": no animator controller \"" + animator->controller + "\"");
        }
        if (ctrl) {
            for (std::size_t s = 0; s < ctrl->states().size(); ++s) {
                const engine::AnimationState& state = ctrl->states()[s];
                bool takesLock = false;
                for (auto& ev : state.events) {
                    if (!HasMethod(object, ev.method))
                        add(where + ": state \"" + state.name + "\" calls \"" + ev.method +
                            "\", which no component of the object has");
                    takesLock = takesLock || ev.method == "AnimationStart";
                }
                if ((takesLock || kStatesThatRelease.count(state.name)) &&
                    !Releases(*ctrl, Reachable(*ctrl, {static_cast<int>(s)})))
                    add(where + ": state \"" + state.name +
                        "\" takes the input lock and nothing releases it");
            }
            // Shown, the magic pot takes the lock; its animation must end in the game over.
            if (LocksWhenShown(object) && !Releases(*ctrl, Reachable(*ctrl, {ctrl->defaultState()})))
                add(where + ": takes the input lock when shown and its animation never releases it");
        } else if (LocksWhenShown(object)) {
            add(where + ": takes the input lock when shown and has no animation to release it");
        }
        if (auto* drop = object.GetComponent<DropController>()) {
            if (drop->beforeItemIds.empty()) add(where + ": a drop target that lists no item");
            if (!drop->afterItemGameObject.empty() &&
                drop->afterItemGameObject.size() < drop->beforeItemIds.size())
                add(where + ": fewer after-objects than listed items");
            for (auto& after : drop->afterItemGameObject)
                if (!after) add(where + ": an after-object is missing");
            for (int id : drop->beforeItemIds) checkItem(id, where + " beforeItemIds");
            auto named = kLockingStates.find(drop->GetType().name);
            if (named != kLockingStates.end()) {
                auto dropCtrl = drop->animator ? loadController(drop->animator->controller) : nullptr;
                int state = dropCtrl ? dropCtrl->FindState(named->second) : -1;
                if (state < 0)
                    add(where + ": no state \"" + named->second + "\" to release the input lock");
                else if (!Releases(*dropCtrl, Reachable(*dropCtrl, {state})))
                    add(where + ": state \"" + named->second + "\" never releases the input lock");
            } else if (drop->animator) {
                auto dropCtrl = loadController(drop->animator->controller);
                for (std::size_t i = 0; dropCtrl && i < drop->beforeItemIds.size(); ++i) {
                    std::vector<int> targets = ActionTargets(*dropCtrl, static_cast<int>(i) + 1);
                    std::string action = "Action == " + std::to_string(i + 1);
                    if (targets.empty())
                        add(where + ": no state answers " + action + ", so the lock stays on");
                    else if (!Releases(*dropCtrl, Reachable(*dropCtrl, targets)))
                        add(where + ": the states after " + action + " never release the input lock");
                }
            }
        }
    });
    return problems;
}

std::vector<std::string> CheckLockReleases(const std::string& source, const std::string& label) {
    // Functions of the file, as clang-format writes them: a definition starts at the first column
    // with a qualified name and ends at the first closing brace in the first column.
    struct Function {
        std::string name;
        std::string body;
    };
    std::vector<Function> functions;
    std::istringstream in(source);
    std::string line;
    Function* open = nullptr;
    while (std::getline(in, line)) {
        if (open) {
            open->body += line + "\n";
            if (line == "}") open = nullptr;
            continue;
        }
        std::size_t paren = line.find('(');
        std::size_t scope = line.rfind("::", paren);
        if (line.empty() || std::isspace(static_cast<unsigned char>(line[0])) || paren == std::string::npos ||
            scope == std::string::npos || line.find(';') != std::string::npos)
            continue;
        functions.push_back({line.substr(scope + 2, paren - scope - 2), ""});
        open = &functions.back();
        open->body = line + "\n";
        if (line == "}" || line.ends_with("{}")) open = nullptr;
    }

    static const char* kReleases[] = {"InputLock(false)",       "Show(false)",
                                      "ShowGameClearAndUnlock", "ShowGameOverAndUnlock",
                                      "ShowGameClearDialog",    "ShowGameOverDialog",
                                      "CaughtEnding",           "ClearEnding",
                                      "TakeAwayEnding",         "BadEnd(",
                                      "StageFinish(",           "ShowGameOver()",
                                      "OnclickDoorButton()"};
    std::map<std::string, bool> releases;
    for (auto& f : functions) {
        bool r = false;
        for (const char* token : kReleases) r = r || f.body.find(token) != std::string::npos;
        for (auto& state : kStatesThatRelease) r = r || f.body.find("\"" + state + "\"") != std::string::npos;
        releases[f.name] = releases[f.name] || r;
    }
    // A function also releases when it calls or starts one of the file's functions that does.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto& f : functions) {
            if (releases[f.name]) continue;
            for (auto& g : functions) {
                if (&g == &f || !releases[g.name] || f.body.find(g.name + "(") == std::string::npos) continue;
                releases[f.name] = changed = true;
                break;
            }
        }
    }
    // A component that takes the lock as it is shown leaves the release to its animation, which the
    // template check follows (the magic pot's ShowBadEnd).
    releases["OnEnable"] = true;
    // Taking the lock for the object's animation to release, which CheckRoomTemplate proves.
    static const std::set<std::string> kReleasedByAnimation = {"Stage14MusicBoxController.cpp: MusicStart"};
    std::vector<std::string> problems;
    for (auto& f : functions)
        if (kReleasedByAnimation.count(label + ": " + f.name) == 0 &&
            (f.body.find("InputLock(true)") != std::string::npos ||
             f.body.find("Show(true)") != std::string::npos) &&
            !releases[f.name])
            problems.push_back(label + ": " + f.name +
                               " takes the input lock and nothing it runs releases it");
    return problems;
}

}  // namespace roomcheck
