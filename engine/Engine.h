#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Component;
class GameObject;

// Where the frame's services hook in; see RunFrame for the order.
enum class FramePhase { Input, Animate, Render };

struct EngineOptions {
    std::string assetDir;  // read-only game data; empty: the source tree's assets/
    // A folder of test data looked in before assetDir (a test's own scenes); empty: none.
    std::string overlayAssetDir;
    std::string dataDir;   // writable folder for the preferences and save files
    std::uint32_t seed = 1;
    DateTime wallClockStart = DateTime::FromCivil(2026, 1, 5, 10, 0);
    bool echoLog = true;
    // A preferences or save file larger than this is refused when read, as no real one comes near.
    std::size_t maxStoreFileBytes = 8u << 20;
};

// All process-wide state of one run of the game: scenes, clock, random generator, trace, the
// routines, and the game's single instances and static events (Global<T>). A test makes a fresh one.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // Clock. Frames advance the virtual clock by 1 / frame rate; fixed steps are 0.02 s.
    static constexpr double FixedDeltaTime = 0.02;
    double Time() const { return time_; }
    double DeltaTime() const { return deltaTime_; }
    long long FrameCount() const { return frameCount_; }
    long long FixedStepCount() const { return fixedStepCount_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
    // Local wall-clock time: the start time plus the virtual time played.
    DateTime Now() const { return options_.wallClockStart.AddSeconds(time_); }
    void SetWallClock(DateTime start) { options_.wallClockStart = start.AddSeconds(-time_); }

    Random& random() { return random_; }
    Trace& trace() { return trace_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    const EngineOptions& options() const { return options_; }
    std::string AssetPath(const std::string& relative) const;
    std::string DataPath(const std::string& relative) const;

    // One frame: input, main-thread work, pending starts, fixed steps (FixedUpdate, fixed-step
    // waits), Update, routines, animation (tweens, animators), LateUpdate, destroys and scene loads,
    // render.
    void RunFrame();
    // Frames until at least that much virtual time has passed.
    void RunFor(double seconds);
    void AddFrameHook(FramePhase phase, std::function<void()> hook);

    // Application life: pause and resume (focus lost and regained), quit.
    void Pause(bool paused);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    // One instance of T per engine, made on first use, destroyed with the engine (after the scenes).
    // Found by a small number each type is given once per process: games ask for their single
    // instances every frame, and comparing type names was a noticeable part of a frame.
    template <class T>
    T& Global() {
        std::size_t index = GlobalIndex<T>();
        if (index < globalSlots_.size() && globalSlots_[index]) return *static_cast<T*>(globalSlots_[index]);
        // Made before it is listed, so what its constructor asks for is made first and goes after it.
        auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T* raw = static_cast<T*>(holder.get());
        if (index >= globalSlots_.size()) globalSlots_.resize(index + 1, nullptr);
        globalSlots_[index] = raw;
        globals_.emplace_back(index, std::move(holder));
        return *raw;
    }

    // The per-frame hooks of components, each called from a list of its own.
    enum class Hook { FixedUpdate, Update, LateUpdate };

    // Engine side: component bookkeeping.
    void ComponentAttached(Component& c);
    void ComponentGone(Component& c);
    void RefreshLiveness(GameObject& root);
    void QueueDestroy(Object* object);
    void DestroyTree(std::unique_ptr<GameObject> object);
    void ProcessDestroys();
    // Every awoken component, in creation order (null where one has gone).
    const std::vector<Component*>& AllComponents() const { return components_; }

private:
    static std::size_t NextGlobalIndex();
    template <class T>
    static std::size_t GlobalIndex() {
        static const std::size_t index = NextGlobalIndex();
        return index;
    }
    void RunPendingStarts();
    template <class F>
    void ForEachLive(F&& f);
    template <class F>
    void RunHook(Hook hook, F&& call);
    void CompactComponents();
    void TeardownComponent(Component& c);

    static Engine* current_;
    EngineOptions options_;
    double time_ = 0;
    double deltaTime_ = 0;
    double fixedAccumulator_ = 0;
    long long frameCount_ = 0;
    long long fixedStepCount_ = 0;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
    Random random_;
    Trace trace_;
    MainThreadQueue mainThread_;
    RoutineScheduler routines_;
    std::vector<Component*> components_;
    std::size_t liveComponentSlots_ = 0;
    // Per hook, the components still to call, in the order they were awoken: a component leaves a
    // list once the base version of that hook ran for it (its class does not override it), so a
    // frame walks only the components that do something in it.
    struct HookList {
        std::vector<Component*> items;
        std::size_t live = 0;
    };
    HookList hookLists_[3];
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> startingNow_;  // the starts of this frame; keeps its storage
    // What one refresh of liveness works through, kept from call to call; one a nesting level, as a
    // hook it calls may activate or deactivate objects again.
    struct LivenessScratch {
        std::vector<Ref<GameObject>> objects;
        std::vector<GameObject*> stack;
        std::vector<Ref<Component>> comps;
    };
    std::vector<std::unique_ptr<LivenessScratch>> livenessScratch_;
    std::size_t livenessDepth_ = 0;
    std::vector<Ref<Object>> pendingDestroys_;
    std::vector<std::pair<FramePhase, std::function<void()>>> hooks_;
    std::vector<void*> globalSlots_;                                  // by type number; null: not made
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> globals_;  // type number, in making order
    std::unique_ptr<SceneManager> scenes_;
};

}  // namespace engine
