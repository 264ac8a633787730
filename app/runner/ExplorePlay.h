#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/runner/TempProfile.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace veru {

// Something a player can do in a stage, written as the scenario line that does it, so that an
// explorer's action list plays as a scenario file.
struct PlayerAction {
    enum class Kind { Tap, DragItem, Wait };
    Kind kind = Kind::Tap;
    std::string target;  // the selector tapped or dropped on
    int item = 0;        // DragItem: the held item
    double seconds = 0;  // Wait
    std::string Text() const;
    bool Counts() const { return kind != Kind::Wait; }  // waits are not a player's input
};

// Where an exploration starts: a stage by id (as the stage select goes there) or a scene by name.
struct ExploreTarget {
    int stageId = 0;
    std::string scene;
    std::string Label() const;
};

struct ExploreTiming {
    double step = 0.25;            // the settle samples the screen this often
    double quiet = 0.5;            // after an action the screen must stay unchanged this long
    double lockedWait = 12;        // while nothing takes a tap, an unchanged screen this long is a soft lock
    double longestSequence = 180;  // no settle runs longer
    double waitAction = 0;         // >0: "wait" is a player action of that many seconds
    int maxItemId = 150;           // held items are looked for among ids 0 to this
};

// What a player sees after an action has played out.
struct Observation {
    std::string key;  // the screen and the held items; equal keys are one state
    std::vector<PlayerAction> actions;
    std::optional<std::string> ending;  // "clear", "out N", "gameover", "left for SCENE"
    std::optional<std::string> fault;   // an engine error that means broken code or data
};

// One play of a stage from a fresh, empty profile on the virtual clock: started, then driven
// action by action through the runner's input services. Each action is followed by a settle that
// lets running sequences end; a replay of the same actions settles the same way, since the clock
// and the random generator are the engine's.
class ExplorePlay {
public:
    ExplorePlay(const ExploreTarget& target, const ExploreTiming& timing, const std::string& assetDir,
                const std::string& overlayDir, const std::string& rankServerUrl,
                const std::set<std::string>& clearScenes, const std::set<std::string>& exitScenes,
                bool echoLog);
    ~ExplorePlay();
    ExplorePlay(const ExplorePlay&) = delete;
    ExplorePlay& operator=(const ExplorePlay&) = delete;

    // Goes to the target and lets its start play out; false, saying which file, when the stage's
    // scene or template is missing. A replay passes the settle's length as the first play found it
    // (`settled`), which then runs that long without looking.
    bool Start(std::string& missing, std::optional<double> settled = std::nullopt);
    // False, saying why, when the action's object is no longer there.
    bool Apply(const PlayerAction& action, std::string& error, std::optional<double> settled = std::nullopt);
    Observation Observe();
    // Whether the two actions are one move here: the same kind and item, on the same object.
    bool SameMove(const PlayerAction& a, const PlayerAction& b) const;
    double VirtualSeconds() const;
    // How long the last settle ran, and the objects found looping so far, for a replay to repeat.
    double LastSettle() const { return lastSettle_; }
    const std::set<std::string>& Animated() const { return animated_; }
    void SetAnimated(const std::set<std::string>& animated) { animated_ = animated; }

private:
    using Screen = std::map<std::string, std::string>;
    struct Reachable {
        std::vector<engine::GameObject*> taps, dropTargets;
        int icons = 0;
    };
    Reachable Collect() const;
    void Settle(std::optional<double> settled);
    bool InputOpen() const;
    Screen Sample() const;
    bool SameScreen(const Screen& a, const Screen& b);
    std::string KeyOf(const Screen& screen) const;
    std::vector<PlayerAction> Actions() const;
    std::vector<int> HeldItems() const;
    std::optional<std::string> EndingSince() const;
    std::optional<std::string> FaultSince() const;

    ExploreTarget target_;
    ExploreTiming timing_;
    std::string rankServerUrl_;
    std::set<std::string> clearScenes_, exitScenes_;
    TempProfile profile_;
    std::unique_ptr<engine::Engine> engine_;
    std::set<std::string> animated_;  // objects that move or change on their own: their looks are no state
    std::map<std::string, int> streaks_;  // samples in a row in which an object changed
    std::size_t startMark_ = 0;
    double lastSettle_ = 0;
};

}  // namespace veru
