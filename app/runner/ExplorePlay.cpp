#include "app/runner/ExplorePlay.h"

#include <cmath>
#include <cstdio>

#include "app/runner/EngineFaults.h"
#include "app/runner/RunnerServices.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiRaycast.h"
#include "shell/common/GameAutomation.h"

namespace veru {

namespace {

using engine::GameObject;
using engine::Vector2;

// The shell's own buttons around a stage: they open the hint shop, the menu or the stage select,
// or answer an ending's panel, none of which is a move in the puzzle.
// A hint dialog that a tutorial opens is closed like any dialog; its buying buttons stay untouched.
const std::set<std::string> ShellButtons = {"AdCoinBtn",  "HintBtn",     "AnswerBtn", "RyAdCoinBtn",
                                            "MenuButton", "VideoButton", "CoinButton"};
const std::set<std::string> ShellPanels = {"ClearPanel", "OutPanel", "MenuDialog", "GameClearDialog",
                                           "GameOverDialog"};

// An object changing in this many samples in a row loops on its own (an idle animation).
constexpr int LoopSamples = 16;

bool UnderShellPanel(const GameObject& g) {
    if (ShellButtons.count(g.name)) return true;
    for (const GameObject* p = &g; p; p = p->parent())
        if (ShellPanels.count(p->name)) return true;
    return false;
}

template <class T>
bool HasEnabled(const GameObject& g) {
    for (auto& c : g.components())
        if (c->enabled() && !c->DestroyPending() && dynamic_cast<T*>(c.get())) return true;
    return false;
}

// What a player drags: an item's icon (a drag handler of its own; an event trigger takes every
// pointer event and is a button).
bool IsDraggedIcon(const GameObject& g) {
    for (auto& c : g.components())
        if (c->enabled() && !c->DestroyPending() && dynamic_cast<engine::BeginDragHandler*>(c.get()) &&
            !dynamic_cast<engine::EventTrigger*>(c.get()))
            return true;
    return false;
}

bool TakesTap(const GameObject& g) {
    for (auto& c : g.components()) {
        if (!c->enabled() || c->DestroyPending()) continue;
        if (auto* b = dynamic_cast<engine::Button*>(c.get()); b && !b->IsInteractable()) continue;
        if (dynamic_cast<engine::PointerClickHandler*>(c.get()) ||
            dynamic_cast<engine::PointerDownHandler*>(c.get()))
            return true;
    }
    return false;
}

std::string PathOf(const GameObject& g) {
    std::string path = g.name;
    for (const GameObject* p = g.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

bool OnScreen(Vector2 p) {
    Vector2 size = engine::Engine::Current().Global<engine::Screen>().Size();
    return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

bool Selects(const std::string& selector, const GameObject& g) {
    std::string error;
    return services::Select(selector, error) == &g;
}

// The shortest selector that finds this object again, in the words of a scenario file: the
// handler its tap calls, else its name, else its path; empty when none tells it from another.
std::string SelectorFor(const GameObject& g, bool preferHandler) {
    std::vector<std::string> tries;
    auto addBinding = [&](const std::string& method, const engine::MethodArg& arg) {
        std::string text = engine::MethodArgText(arg);
        tries.push_back("handler:" + method + (text.empty() ? "" : "(" + text + ")"));
    };
    if (preferHandler) {
        for (auto* b : g.GetComponents<engine::Button>()) b->ForEachBinding(addBinding);
        for (auto* t : g.GetComponents<engine::EventTrigger>())
            for (auto type : {engine::PointerEventType::Click, engine::PointerEventType::Down})
                t->ForEachBinding(type, addBinding);
    }
    tries.push_back("name:" + g.name);
    tries.push_back("path:" + PathOf(g));
    for (const auto& s : tries)
        if (s.find(' ') == std::string::npos && Selects(s, g)) return s;
    return "";
}

// The object a tap at the point reaches first: the nearest one up from what it hits that takes it.
const GameObject* TapReceiver(Vector2 p) {
    for (const GameObject* g = engine::Raycast(p); g; g = g->parent())
        if (TakesTap(*g)) return g;
    return nullptr;
}

}  // namespace

std::string PlayerAction::Text() const {
    char seconds_text[32];
    switch (kind) {
        case Kind::Tap:
            return "tap " + target;
        case Kind::DragItem:
            return "drag item " + std::to_string(item) + " to " + target;
        case Kind::Wait:
            std::snprintf(seconds_text, sizeof seconds_text, "wait %g", seconds);
            return seconds_text;
    }
    return "";
}

std::string ExploreTarget::Label() const {
    return stageId > 0 ? "stage " + std::to_string(stageId) : "scene " + scene;
}

ExplorePlay::ExplorePlay(const ExploreTarget& target, const ExploreTiming& timing,
                         const std::string& assetDir, const std::string& overlayDir,
                         const std::string& rankServerUrl, const std::set<std::string>& clearScenes,
                         const std::set<std::string>& exitScenes, bool echoLog)
    : target_(target),
      timing_(timing),
      rankServerUrl_(rankServerUrl),
      clearScenes_(clearScenes),
      exitScenes_(exitScenes) {
    engine::EngineOptions eo;
    eo.assetDir = assetDir;
    eo.overlayAssetDir = overlayDir;
    eo.dataDir = profile_.dir.string();
    eo.echoLog = echoLog;
    engine_ = std::make_unique<engine::Engine>(eo);
    services::KeepRepliesInStep();
}

ExplorePlay::~ExplorePlay() = default;

double ExplorePlay::VirtualSeconds() const {
    return engine_->Time();
}

bool ExplorePlay::Start(std::string& missing, std::optional<double> settled) {
    services::Boot(rankServerUrl_);
    engine_->RunFrame();
    startMark_ = engine_->trace().Lines().size();
    auto& automation = GameAutomation();
    if (target_.stageId > 0) {
        if (!automation.goToStage) {
            missing = "the game offers no way to go to a stage";
            return false;
        }
        automation.goToStage(target_.stageId);
    } else {
        engine_->scenes().LoadScene(target_.scene, engine::LoadSceneMode::Single);
    }
    engine_->RunFrame();
    Settle(settled);
    const auto& lines = engine_->trace().Lines();
    for (std::size_t i = startMark_; i < lines.size(); ++i) {
        const auto& d = lines[i].details;
        if (lines[i].kind == "log" && d.rfind("error ", 0) == 0 && d.find("not found") != std::string::npos &&
            (d.find("Scenes/") != std::string::npos || d.find("Prefabs/Stages/") != std::string::npos)) {
            missing = d.substr(6);
            return false;
        }
    }
    return true;
}

bool ExplorePlay::Apply(const PlayerAction& action, std::string& error, std::optional<double> settled) {
    if (action.kind == PlayerAction::Kind::Wait) {
        engine_->RunFor(action.seconds);
    } else {
        GameObject* to = services::Select(action.target, error);
        if (!to) return false;
        if (action.kind == PlayerAction::Kind::Tap) {
            services::TapAt(services::ScreenPointOf(*to));
        } else {
            GameObject* from = GameAutomation().itemSlot ? GameAutomation().itemSlot(action.item) : nullptr;
            if (!from) {
                error = "no item slot holds item " + std::to_string(action.item);
                return false;
            }
            services::DragBetween(services::ScreenPointOf(*from), services::ScreenPointOf(*to));
        }
    }
    Settle(settled);
    return true;
}

// Runs until the screen has stood still for a while (objects that loop on their own aside), or an
// ending shows. While nothing takes a tap the game is in a sequence of its own (a cut scene): wait
// for it as long as the screen changes, and give up once it has stood still for lockedWait.
void ExplorePlay::Settle(std::optional<double> settled) {
    if (settled) {
        engine_->RunFor(*settled);
        lastSettle_ = *settled;
        return;
    }
    double start = engine_->Time();
    Screen before = Sample();
    double quiet = 0;
    for (double t = 0; t < timing_.longestSequence; t += timing_.step) {
        engine_->RunFor(timing_.step);
        if (EndingSince()) break;
        Screen now = Sample();
        quiet = SameScreen(before, now) ? quiet + timing_.step : 0;
        before = std::move(now);
        if (quiet >= timing_.quiet && InputOpen()) break;
        if (quiet >= timing_.lockedWait) break;  // locked, and nothing moves: a soft lock
    }
    lastSettle_ = engine_->Time() - start;
}

// Whether the player can do anything now: the cheap half of Actions(), without selectors.
bool ExplorePlay::InputOpen() const {
    Reachable r = Collect();
    return !r.taps.empty() || (r.icons > 0 && !r.dropTargets.empty());
}

// What a finger reaches on the screen: objects that take a tap, held items' icons, drop areas.
ExplorePlay::Reachable ExplorePlay::Collect() const {
    Reachable r;
    engine::ForEachObject([&](GameObject& g) {
        if (UnderShellPanel(g)) return true;
        Vector2 p = engine::ScreenPointOf(g);
        if (!OnScreen(p)) return true;
        if (IsDraggedIcon(g)) {
            if (engine::PointReaches(p, g)) ++r.icons;
            return true;
        }
        if (TakesTap(g) && TapReceiver(p) == &g) r.taps.push_back(&g);
        bool dropArea = g.tag.rfind("drop", 0) == 0 && HasEnabled<engine::Collider2D>(g);
        bool dropHandler = HasEnabled<engine::DropHandler>(g) && engine::PointReaches(p, g);
        if (dropArea || dropHandler) r.dropTargets.push_back(&g);
        return true;
    });
    return r;
}

ExplorePlay::Screen ExplorePlay::Sample() const {
    Screen screen;
    std::map<std::string, int> seen;
    for (engine::Graphic* g : engine::GraphicsInDrawOrder()) {
        if (g->color.a < 0.02f) continue;
        const GameObject& object = g->gameObject();
        std::string id = PathOf(object);
        if (int n = seen[id]++; n > 0) id.append("#").append(std::to_string(n));
        Vector2 p = engine::ScreenPointOf(object);
        char where[64];
        std::snprintf(where, sizeof where, "%d,%d a%d ", static_cast<int>(std::lround(p.x / 4)),
                      static_cast<int>(std::lround(p.y / 4)), static_cast<int>(std::lround(g->color.a * 10)));
        std::string look = where;
        if (auto* image = dynamic_cast<engine::Image*>(g)) look += image->sprite;
        if (auto* text = dynamic_cast<engine::Text*>(g)) look += "\"" + text->text + "\"";
        screen[id] = look;
    }
    return screen;
}

// Equal but for objects that loop on their own; an object found changing in every sample for a
// while joins those, so that an idle animation neither keeps a settle going nor splits states.
bool ExplorePlay::SameScreen(const Screen& a, const Screen& b) {
    bool same = a.size() == b.size();
    for (const auto& [id, look] : b) {
        auto it = a.find(id);
        if (it == a.end()) {
            same = false;
            continue;
        }
        if (it->second == look || animated_.count(id)) {
            streaks_.erase(id);
            continue;
        }
        same = false;
        if (++streaks_[id] >= LoopSamples) animated_.insert(id);
    }
    return same;
}

std::string ExplorePlay::KeyOf(const Screen& screen) const {
    std::string key;
    for (const auto& [id, look] : screen) key += id + "=" + (animated_.count(id) ? "~" : look) + "\n";
    return key;
}

std::vector<int> ExplorePlay::HeldItems() const {
    std::vector<int> held;
    auto& slot = GameAutomation().itemSlot;
    if (!slot) return held;
    for (int id = 0; id <= timing_.maxItemId; ++id)
        if (GameObject* g = slot(id); g && g->activeInHierarchy()) {
            Vector2 p = engine::ScreenPointOf(*g);
            if (OnScreen(p) && engine::PointReaches(p, *g)) held.push_back(id);
        }
    return held;
}

std::vector<PlayerAction> ExplorePlay::Actions() const {
    std::vector<PlayerAction> actions;
    Reachable r = Collect();
    for (GameObject* g : r.taps) {
        std::string selector = SelectorFor(*g, true);
        if (!selector.empty()) actions.push_back({PlayerAction::Kind::Tap, selector});
    }
    const std::vector<GameObject*>& dropTargets = r.dropTargets;
    for (int item : r.icons > 0 && !dropTargets.empty() ? HeldItems() : std::vector<int>{}) {
        for (GameObject* g : dropTargets) {
            std::string accepts = "accepts:" + std::to_string(item);
            std::string selector = Selects(accepts, *g) ? accepts : SelectorFor(*g, false);
            if (!selector.empty()) actions.push_back({PlayerAction::Kind::DragItem, selector, item});
        }
    }
    if (timing_.waitAction > 0 && !actions.empty())
        actions.push_back({PlayerAction::Kind::Wait, "", 0, timing_.waitAction});
    return actions;
}

std::optional<std::string> ExplorePlay::EndingSince() const {
    const auto& lines = engine_->trace().Lines();
    for (std::size_t i = startMark_; i < lines.size(); ++i) {
        const auto& l = lines[i];
        if (l.kind == "clear" || l.kind == "gameover") return l.kind;
        if (l.kind == "out") return "out " + l.details.substr(l.details.find(' ') + 1);
        if (l.kind == "scene" && l.details.rfind("load ", 0) == 0) {
            std::string name = l.details.substr(5, l.details.find(' ', 5) - 5);
            if (clearScenes_.count(name)) return "clear";
            // The last room stage records its clear and leaves for the room set's ending.
            if (exitScenes_.count(name))
                return target_.stageId > 0 &&
                               services::ReadPref("StageClear_" + std::to_string(target_.stageId))
                           ? "clear"
                           : "left for " + name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ExplorePlay::FaultSince() const {
    const auto& lines = engine_->trace().Lines();
    for (std::size_t i = startMark_; i < lines.size(); ++i)
        if (auto fault = EngineFault(lines[i])) return *fault + ": " + lines[i].details.substr(6);
    return std::nullopt;
}

bool ExplorePlay::SameMove(const PlayerAction& a, const PlayerAction& b) const {
    if (a.kind != b.kind || a.item != b.item) return false;
    if (a.kind == PlayerAction::Kind::Wait) return true;
    std::string error;
    GameObject* to = services::Select(a.target, error);
    return to && to == services::Select(b.target, error);
}

Observation ExplorePlay::Observe() {
    Observation o;
    o.ending = EndingSince();
    o.fault = FaultSince();
    Screen screen = Sample();
    o.key = KeyOf(screen);
    if (!o.ending) o.actions = Actions();
    return o;
}

}  // namespace veru
