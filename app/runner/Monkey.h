#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veru {

struct MonkeyOptions {
    long long actions = 1000;
    std::uint32_t seed = 1;
    std::string assetDir;  // empty: the game's assets
    bool echoLog = false;
    double frameLimitSeconds = 10;  // wall time after which a frame counts as hung
    // Simulated time after which a screen where nothing but a blocker takes a tap, or that no action
    // changes, counts as a soft lock.
    double softLockSeconds = 120;
    // Stage ids to play in turn, each from its start with `actions` actions aimed at what takes
    // taps and drops; empty: free play from the title.
    std::vector<int> stages;
};

// What the soak reached in one stage of a per-stage run.
struct StageTally {
    int stageId = 0;
    bool skipped = false;  // the stage's file does not exist (yet)
    std::string note;      // why it was skipped
    int starts = 0, clears = 0, outs = 0, gameOvers = 0;
};

struct MonkeyResult {
    bool passed = false;
    std::string message;                   // why it failed
    std::vector<std::string> lastActions;  // the actions before the failure, oldest first
    std::vector<std::string> lastTrace;
    long long actions = 0;
    long long taps = 0, drags = 0, waits = 0, backKeys = 0, videoAnswers = 0;
    int restarts = 0;  // the game quit and was started again on the same profile
    double simulatedSeconds = 0;
    std::vector<std::string> scenesVisited;  // in the order first loaded
    std::vector<StageTally> stages;          // per-stage runs only, in the order played
};

// A random-input soak: from a fresh profile at the title, `actions` random things a player could
// do (taps and drags anywhere on the screen, the back key, waits of 0.1 to 3 s, answers to a
// rewarded video), following the game wherever it goes. It fails on an engine error that means
// broken code or data (EngineFaults.h); a frame that hangs ends the process (Watchdog.h). The
// monkey's choices come from its own generator seeded with `seed`; the game's from the engine's,
// seeded the same, so a seed replays the same run. It also fails on a soft lock: for
// `softLockSeconds` of simulated time nothing on screen answers a press (all a blocker takes), or
// nothing the monkey does changes what is drawn. With `stages` it plays each listed stage in turn
// from its start, aiming at handlers, pick-ups, drop areas and the view buttons, starting the stage
// again after each ending or when the game leaves it, and counts the endings it reached.
MonkeyResult RunMonkey(const MonkeyOptions& options);
// What the soak did, then PASS or FAIL with the reason, the last actions and trace lines.
void PrintMonkeyResult(const MonkeyResult& result, const MonkeyOptions& options);

}  // namespace veru
