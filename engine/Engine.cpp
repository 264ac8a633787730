/*
 * Drives the frame loop and the life cycle of components. RefreshLiveness brings the components of
 * a tree into line with their active and enabled flags and queues their first Start; RunFrame then
 * runs the queued starts, the hooks and the routines, and carries out queued destroys near its
 * end. A component that leaves has its list slots set to null, so passes in progress keep their
 * indices, and CompactComponents closes the gaps once a frame. Handles are checked again after
 * user code, since a hook may destroy the very thing being worked on.
 */
#include "engine/Engine.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
    // Thrown before current_ is set, so a failed second engine leaves the running one registered.
    if (current_) throw std::logic_error("only one Engine may exist at a time");
    current_ = this;
    if (options_.assetDir.empty()) options_.assetDir = VERU_ASSET_DIR;
    Log::SetEcho(options_.echoLog);
    trace_.SetClock([this] { return time_; });
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Scenes go first, while single instances and Current() still work for the OnDestroy hooks;
    // the next call empties what those hooks queued.
    scenes_->DestroyAll();
    ProcessDestroys();
    routines_.StopAll();
    hooks_.clear();
    // Single instances go in the reverse order of their making.
    // One that is going is no longer found.
    while (!globals_.empty()) {
        auto [index, holder] = std::move(globals_.back());
        globals_.pop_back();
        globalSlots_[index] = nullptr;
        holder.reset();
    }
    scenes_.reset();
    current_ = nullptr;
}

std::size_t Engine::NextGlobalIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("no Engine is running");
    return *current_;
}

Engine* Engine::CurrentOrNull() {
    return current_;
}

std::string Engine::AssetPath(const std::string& relative) const {
    if (!options_.overlayAssetDir.empty()) {
        std::string overlaid = options_.overlayAssetDir + "/" + relative;
        // With the error code, a check that fails counts as a missing file and falls back to the
        // base folder instead of throwing.
        std::error_code ec;
        if (std::filesystem::exists(overlaid, ec)) return overlaid;
    }
    return options_.assetDir + "/" + relative;
}

std::string Engine::DataPath(const std::string& relative) const {
    return (options_.dataDir.empty() ? std::string(".") : options_.dataDir) + "/" + relative;
}

void Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.emplace_back(phase, std::move(hook));
}

template <class F>
void Engine::ForEachLive(F&& f) {
    // Components awoken during this pass wait for the next one.
    std::size_t n = components_.size();
    // Goes by index, because a callback may append components and move the vector's storage.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && !c->destroyed_ && c->onEnabled_) f(*c);
    }
}

template <class F>
void Engine::RunHook(Hook hook, F&& call) {
    const int k = static_cast<int>(hook);
    const unsigned bit = 1u << k;
    auto& items = hookLists_[k].items;
    // Components awoken during this pass wait for the next one.
    std::size_t n = items.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = items[i];
        if (!c || !c->started_ || c->destroyed_ || !c->onEnabled_) continue;
        call(*c);
        // The slot still holding c means c is still there (a component that goes leaves its slots).
        if (items[i] == c && (c->baseHooksRan_ & bit)) {
            // With its bit set in baseHooksRan_, the component leaves this one hook list and later
            // passes skip it. It stays in components_, so pause and quit still reach it.
            items[i] = nullptr;
            c->hookSlots_[k] = static_cast<std::size_t>(-1);
            --hookLists_[k].live;
        }
    }
}

void Engine::RunFrame() {
    // Game time advances by a fixed amount per frame whatever the real clock says: at 45 frames a
    // second, 1/45 s.
    deltaTime_ = 1.0 / targetFrameRate_;
    time_ += deltaTime_;
    ++frameCount_;
    auto runHooks = [this](FramePhase phase) {
        // A hook may add hooks (a service made on first use): run a copy, the list may move.
        for (std::size_t i = 0; i < hooks_.size(); ++i) {
            if (hooks_[i].first != phase) continue;
            auto hook = hooks_[i].second;
            hook();
        }
    };

    runHooks(FramePhase::Input);
    mainThread_.Drain();
    // Starts come before the hook passes, which skip components not yet started, so a component
    // started here gets its first Update in this same frame.
    RunPendingStarts();

    fixedAccumulator_ += deltaTime_;
    // A frame may run several fixed steps or none. The small slack keeps a sum that rounding left
    // just under a full step from delaying that step by a frame.
    while (fixedAccumulator_ + 1e-9 >= FixedDeltaTime) {
        fixedAccumulator_ -= FixedDeltaTime;
        ++fixedStepCount_;
        RunHook(Hook::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
        routines_.RunFixedPass(time_, fixedStepCount_);
    }

    RunHook(Hook::Update, [](Component& c) { c.Update(); });
    routines_.RunFramePass(time_, frameCount_);
    runHooks(FramePhase::Animate);
    RunHook(Hook::LateUpdate, [](Component& c) { c.LateUpdate(); });

    ProcessDestroys();
    scenes_->ApplyPending();
    // Applying scene changes can queue further destroys; they are done before the lists are
    // compacted and the Render hooks run.
    ProcessDestroys();
    CompactComponents();

    runHooks(FramePhase::Render);
}

void Engine::RunFor(double seconds) {
    // The slack avoids an extra frame: at 45 frames a second, 2 s is 90 frames, but a rounded sum
    // slightly under 2 would otherwise run a 91st.
    double end = time_ + seconds - 1e-9;
    while (time_ < end && !quitRequested_) RunFrame();
}

void Engine::RunPendingStarts() {
    // Starts may queue further starts, for the next frame.
    startingNow_.clear();
    startingNow_.swap(pendingStarts_);
    for (auto& ref : startingNow_) {
        Component* c = ref.Get();
        if (!c || c->destroyed_ || c->started_) continue;
        // Cleared even when the component is disabled, or RefreshLiveness would take it for queued
        // and not queue it again on the next enable.
        c->startQueued_ = false;
        if (!c->onEnabled_) continue;  // it starts when it is next enabled
        // Set before the call, so that a refresh caused by Start itself does not queue a second
        // one.
        c->started_ = true;
        c->Start();
    }
    startingNow_.clear();
}

void Engine::ComponentAttached(Component& c) {
    c.updateSlot_ = components_.size();
    components_.push_back(&c);
    ++liveComponentSlots_;
    // Each component begins in all three hook lists; RunHook later drops it from those it does not
    // need. The stored slots let it be removed without a search.
    for (int k = 0; k < 3; ++k) {
        c.hookSlots_[k] = hookLists_[k].items.size();
        hookLists_[k].items.push_back(&c);
        ++hookLists_[k].live;
    }
}

void Engine::ComponentGone(Component& c) {
    routines_.StopOwnedBy(&c);
    // The bounds check turns away the -1 that marks no slot, so a second call leaves the live
    // counts right.
    if (c.updateSlot_ < components_.size() && components_[c.updateSlot_] == &c) {
        components_[c.updateSlot_] = nullptr;
        --liveComponentSlots_;
    }
    c.updateSlot_ = static_cast<std::size_t>(-1);
    for (int k = 0; k < 3; ++k) {
        auto& list = hookLists_[k];
        std::size_t slot = c.hookSlots_[k];
        if (slot < list.items.size() && list.items[slot] == &c) {
            list.items[slot] = nullptr;
            --list.live;
        }
        c.hookSlots_[k] = static_cast<std::size_t>(-1);
    }
}

// Closes gaps while keeping the order of calls: A, null, B becomes A, B, and B's stored slot goes
// from 2 to 1. It must not run during a pass, whose index would then point at the wrong component.
void Engine::CompactComponents() {
    if (liveComponentSlots_ != components_.size()) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (Component* c = components_[i]) {
                c->updateSlot_ = out;
                components_[out++] = c;
            }
        }
        components_.resize(out);
    }
    for (int k = 0; k < 3; ++k) {
        auto& list = hookLists_[k];
        if (list.live == list.items.size()) continue;
        std::size_t out = 0;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            if (Component* c = list.items[i]) {
                c->hookSlots_[k] = out;
                list.items[out++] = c;
            }
        }
        list.items.resize(out);
    }
}

void Engine::RefreshLiveness(GameObject& root) {
    // A hook below may lead back into this method, so each nesting level uses its own scratch. The
    // scratches are held by pointer, which keeps the outer call's reference valid when an inner
    // call grows the vector.
    if (livenessScratch_.size() <= livenessDepth_) livenessScratch_.push_back(std::make_unique<LivenessScratch>());
    LivenessScratch& scratch = *livenessScratch_[livenessDepth_];
    struct Level {
        std::size_t& depth;
        LivenessScratch& scratch;
        Level(std::size_t& d, LivenessScratch& s) : depth(d), scratch(s) { ++depth; }
        // Being a destructor, this also restores the depth when a hook throws.
        ~Level() {
            scratch.objects.clear();  // no handle outlives the call
            scratch.comps.clear();
            --depth;
        }
    } level(livenessDepth_, scratch);
    // Work on handles: hooks may activate, deactivate or add objects while this runs.
    auto& objects = scratch.objects;
    auto& stack = scratch.stack;
    auto& comps = scratch.comps;  // one object's components at a time
    stack.assign(1, &root);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        objects.emplace_back(g);
        // Pushed in reverse so they pop in order: a root with children A and B gives root, A,
        // everything under A, then B.
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (auto& ref : objects) {
        GameObject* g = ref.Get();
        if (!g) continue;
        Scene* scene = g->scene();
        if (!scene || !scene->isLoaded()) continue;
        comps.clear();
        for (auto& c : g->components_) comps.emplace_back(c.get());
        for (auto& cref : comps) {
            Component* c = cref.Get();
            if (!c || c->destroyed_) continue;
            bool activeH = g->activeInHierarchy();
            if (activeH && !c->awoken_) {
                // Marked first, so a nested refresh from Awake does not awaken it twice.
                c->awoken_ = true;
                ComponentAttached(*c);
                c->Awake();
                if (!cref) continue;
            }
            // Read afresh, because Awake may have switched the object or the component off.
            bool live = g->activeInHierarchy() && c->enabled_ && c->awoken_;
            if (live && !c->onEnabled_) {
                c->onEnabled_ = true;
                c->OnEnable();
                if (cref && !c->started_ && !c->startQueued_) {
                    c->startQueued_ = true;
                    pendingStarts_.emplace_back(c);
                }
            } else if (!live && c->onEnabled_) {
                c->onEnabled_ = false;
                c->OnDisable();
            }
            // Only an inactive object stops its components' routines; disabling just the component
            // lets them run on.
            if (cref && !g->activeInHierarchy()) routines_.StopOwnedBy(c);
        }
    }
}

void Engine::QueueDestroy(Object* object) {
    // Repeated requests for one object collapse into a single queue entry.
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    pendingDestroys_.emplace_back(object);
}

void Engine::TeardownComponent(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    routines_.StopOwnedBy(&c);
    // A component that was never awoken gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
    // OnDestroy may have started new routines, so they are stopped once more.
    routines_.StopOwnedBy(&c);
}

void Engine::DestroyTree(std::unique_ptr<GameObject> object) {
    if (!object) return;
    // Destroy hooks run for the whole subtree before anything of it is freed.
    std::vector<Ref<GameObject>> objects;
    std::vector<GameObject*> stack{object.get()};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        objects.emplace_back(g);
        for (auto& ch : g->children_) stack.push_back(ch.get());
    }
    std::vector<Ref<Component>> comps;  // one object's components at a time; its storage is reused
    for (auto& ref : objects) {
        if (!ref) continue;
        comps.clear();
        for (auto& c : ref->components_) comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c) TeardownComponent(*c);
    }
    // Children are owned by their parents, so releasing the root frees the whole subtree.
    object.reset();
}

void Engine::ProcessDestroys() {
    // Destroy hooks may queue more objects; the loop goes on until none are left.
    while (!pendingDestroys_.empty()) {
        auto batch = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (auto& ref : batch) {
            Object* o = ref.Get();
            // An object freed earlier, for instance along with its parent, leaves an empty handle
            // here.
            if (!o) continue;
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                std::unique_ptr<GameObject> owned;
                if (g->parent_) {
                    owned = g->parent_->DetachChild(g);
                } else if (g->scene_) {
                    owned = g->scene_->DetachRoot(g);
                }
                if (owned) DestroyTree(std::move(owned));
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                TeardownComponent(*c);
                GameObject& owner = c->gameObject();
                for (auto it = owner.components_.begin(); it != owner.components_.end(); ++it) {
                    if (it->get() == c) {
                        // Ownership is taken out before the erase, which keeps the component alive
                        // while ComponentGone clears its slots.
                        auto keep = std::move(*it);
                        owner.components_.erase(it);
                        ComponentGone(*keep);
                        break;
                    }
                }
            }
        }
    }
}

void Engine::Pause(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the callbacks, so a Quit called from one returns at once. RunFor stops at this
    // flag; RunFrame itself does not look at it.
    quitRequested_ = true;
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
