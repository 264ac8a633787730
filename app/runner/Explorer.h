#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/runner/ExplorePlay.h"

namespace veru {

struct ExploreOptions {
    std::string assetDir;    // empty: the game's assets
    std::string overlayDir;  // test data looked in before the assets
    bool echoLog = false;
    int maxDepth = 40;         // actions from the start
    int maxStates = 600;       // distinct states found
    double maxSeconds = 0;     // >0: wall time a stage's search may take
    long long maxReplays = 0;  // >0: plays from the start a stage's search may make (deterministic)
    // A search the limits cut short before it found the clear passes, said as undecided: for a
    // budget too small to decide every stage.
    bool tolerateCut = false;
    bool stopAtClear = false;  // end a stage's search at its first clear
    // Moves of the stage's clear scenario. The states they lead through are expanded in turn with
    // the breadth-first ones, so that a deep clear is reached within a small budget.
    std::vector<PlayerAction> guide;
    ExploreTiming timing;
    // Reaching one of these scenes is the clear of a chained episode, whose ending scene records it.
    std::set<std::string> clearScenes = {"Ending", "Ending2"};
    // Reaching one of these leaves the stage for a scene of the game's own (the room set's ending
    // behind the key-chain rooms' heart door): a clear when the stage recorded one, else an ending
    // of the play, no dead end.
    std::set<std::string> exitScenes = {"RyEnding"};
};

// A state reached through `actions` from the start, as the report names it.
struct ExploreFinding {
    std::vector<std::string> actions;
    std::string note;
    std::string intendedBecause;  // listed in the reviewed file: why the game means it
};

struct ExploreResult {
    std::string label;
    bool missing = false;  // the stage's scene or template does not exist yet
    std::string missingWhy;
    std::map<std::string, std::vector<std::string>> endings;  // ending -> shortest action list
    std::vector<ExploreFinding> deadEnds;                     // no ending reachable from there
    std::vector<ExploreFinding> softLocks;                    // input locked, nothing running
    std::vector<ExploreFinding> faults;                       // engine errors on the way
    int states = 0;
    int expanded = 0;
    int guidedStates = 0;   // states expanded along the guide
    std::string guideLost;  // why the guide could not be followed to its end
    // Every ending within this many actions was found (every state nearer the start was
    // expanded); -1: every state was.
    int endingsCheckedUpTo = -1;
    bool complete = false;       // every state found was expanded within the limits
    std::string stoppedBecause;  // "clear found", "state limit", "depth limit", "time limit"
    double seconds = 0;
    double simulatedSeconds = 0;
    long long replays = 0;
    // The stage's clear scenario, when one was given: its path and its taps and drags.
    std::string clearScenario;
    int clearScenarioActions = -1;

    int ClearActions() const;  // taps and drags of the shortest clear found; -1 without one
    // The shortest clear found is the shortest there is: every ending one action shorter was found.
    bool ClearShortest() const {
        auto it = endings.find("clear");
        return it != endings.end() &&
               (endingsCheckedUpTo < 0 || static_cast<int>(it->second.size()) <= endingsCheckedUpTo + 1);
    }

    bool tolerateCut = false;

    bool ClearReached() const { return endings.count("clear") > 0; }
    // Cut short by the limits before a clear was found: the clear is neither shown nor ruled out.
    bool Undecided() const { return !missing && !ClearReached() && !complete; }
    // The clear reached (unless the stage is missing) in no more actions than its clear scenario
    // plays, no dead end nobody intends, no soft lock, no engine error.
    bool Passed() const;
};

// Known dead ends the game means, one a line: "STAGE | ACTION | REASON", where ACTION is the last
// action of the dead end's list (the move that loses the stage) and STAGE the label's number or
// scene name. '#' starts a comment.
struct IntendedDeadEnds {
    std::map<std::pair<std::string, std::string>, std::string> reasons;
    std::string error;  // a line that does not read
    static IntendedDeadEnds Read(const std::string& path);
    const std::string* Find(const ExploreTarget& target, const std::string& lastAction) const;
};

// A breadth-first search over what a player can do from the start of the target: every tap that
// reaches something, every held item dropped on every drop area, each followed by the settle.
// States are what the player sees and holds; each is expanded once by replaying its action list
// from the start. `rankServerUrl` is where the game's ranking posts go (a refusing port).
ExploreResult Explore(const ExploreTarget& target, const ExploreOptions& options,
                      const IntendedDeadEnds& intended, const std::string& rankServerUrl);

void PrintExploreResult(const ExploreResult& result);
// One row a stage: states, endings, dead ends, soft locks, time; then the totals.
void PrintExploreTable(const std::vector<ExploreResult>& results, double wallSeconds);

}  // namespace veru
