// What the explorer prints, and the reviewed list of dead ends the game means.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/runner/Explorer.h"

namespace veru {

namespace {

// Blank text gives an empty string; without the npos test, substr would throw on it. Stripping \r
// lets a file with Windows line ends read the same as any other.
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// First half of the lookup key. A stage with id 12 is listed as "12", one without a positive id by
// its scene, so the list has to use the same form.
std::string StageKey(const ExploreTarget& t) {
    return t.stageId > 0 ? std::to_string(t.stageId) : t.scene;
}

// Waits stay in a path but cost nothing here: "tap A", "wait 2", "tap B" counts as 2.
// ExploreResult::ClearActions counts by the same rule, so the two numbers can be compared.
int CountedActions(const std::vector<std::string>& path) {
    int n = 0;
    for (const auto& a : path)
        if (a.rfind("wait ", 0) != 0) ++n;
    return n;
}

std::string ScenarioColumn(const ExploreResult& r) {
    return r.clearScenarioActions < 0 ? "-" : std::to_string(r.clearScenarioActions);
}

void PrintPath(const std::vector<std::string>& path) {
    if (path.empty()) std::printf("      (at the start)\n");
    for (const auto& a : path) std::printf("      %s\n", a.c_str());
}

}  // namespace

// A bad line does not end the reading, so the good ones still load; `error` then names the last
// bad line met. An unreadable file gives an empty list with `error` set.
IntendedDeadEnds IntendedDeadEnds::Read(const std::string& path) {
    IntendedDeadEnds list;
    std::ifstream in(path);
    if (!in) {
        list.error = "cannot read " + path;
        return list;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#', find returns npos and substr keeps the whole line.
        std::string text = Trim(line.substr(0, line.find('#')));
        if (text.empty()) continue;
        // When the first bar is missing, the second search starts at npos and finds nothing,
        // instead of wrapping round to 0. Only the first two bars split, so a reason may itself
        // contain '|'.
        auto a = text.find('|'), b = text.find('|', a == std::string::npos ? a : a + 1);
        if (a == std::string::npos || b == std::string::npos) {
            list.error = path + ":" + std::to_string(number) + ": expected \"STAGE | ACTION | REASON\"";
            continue;
        }
        std::string reason = Trim(text.substr(b + 1));
        if (reason.empty())
            list.error = path + ":" + std::to_string(number) + ": a dead end needs its reason";
        // "12 | tap Door | the key is lost" is stored under {"12", "tap Door"}. A later line with
        // the same key replaces the earlier one. An entry with an empty reason is stored too, but
        // its dead end still counts as unintended, because an empty `intendedBecause` means just
        // that.
        list.reasons[{Trim(text.substr(0, a)), Trim(text.substr(a + 1, b - a - 1))}] = reason;
    }
    return list;
}

// The action has to match exactly. The pointer leads into `reasons`, so it must not outlive the
// list; null means the dead end is not listed.
const std::string* IntendedDeadEnds::Find(const ExploreTarget& target, const std::string& lastAction) const {
    auto it = reasons.find({StageKey(target), lastAction});
    return it == reasons.end() ? nullptr : &it->second;
}

void PrintExploreResult(const ExploreResult& r) {
    if (r.missing) {
        std::printf("MISSING %s: %s\n", r.label.c_str(), r.missingWhy.c_str());
        std::fflush(stdout);
        return;
    }
    std::printf("%s %s: %d states (%d expanded, %lld replays), %.1f s, simulated %.0f s%s%s\n",
                r.Passed() ? "PASS" : "FAIL", r.label.c_str(), r.states, r.expanded, r.replays, r.seconds,
                r.simulatedSeconds, r.complete ? ", every state expanded" : ", search cut short: ",
                r.complete ? "" : r.stoppedBecause.c_str());
    if (r.Undecided()) {
        std::printf("  no clear was reached before the limits cut the search: undecided\n");
    } else if (!r.ClearReached()) {
        std::printf("  no clear is reachable: every state was expanded\n");
    }
    // ClearActions is -1 when no clear was found, so the LONGER remark appears only for a clear
    // that exists.
    if (r.clearScenarioActions >= 0)
        std::printf("  clear scenario %s plays %d actions%s\n", r.clearScenario.c_str(),
                    r.clearScenarioActions,
                    r.ClearActions() > r.clearScenarioActions ? ": the shortest clear found is LONGER" : "");
    if (!r.guideLost.empty()) std::printf("  guide lost: %s\n", r.guideLost.c_str());
    if (r.guidedStates > 0) std::printf("  %d states expanded along the clear scenario\n", r.guidedStates);
    // If the nearest unexpanded state is 3 actions away, `endingsCheckedUpTo` is 3: states within
    // 2 actions were expanded and endings within 3 were found, so no clear is shorter than 4.
    if (r.ClearReached() && !r.ClearShortest())
        std::printf(
            "  every state within %d action%s of the start was expanded: no clear is shorter than %d\n",
            r.endingsCheckedUpTo - 1, r.endingsCheckedUpTo == 2 ? "" : "s", r.endingsCheckedUpTo + 1);
    for (const auto& [ending, path] : r.endings) {
        // The path below may have more lines than this number, as its waits are printed but not
        // counted.
        std::printf("  %s in %d actions:\n", ending.c_str(), CountedActions(path));
        PrintPath(path);
    }
    for (const auto& d : r.deadEnds) {
        if (d.intendedBecause.empty()) {
            std::printf("  DEAD END (%s) after:\n", d.note.c_str());
        } else {
            std::printf("  intended dead end (%s) after:\n", d.intendedBecause.c_str());
        }
        PrintPath(d.actions);
    }
    for (const auto& s : r.softLocks) {
        std::printf("  SOFT LOCK (%s) after:\n", s.note.c_str());
        PrintPath(s.actions);
    }
    for (const auto& f : r.faults) {
        std::printf("  ENGINE ERROR (%s) after:\n", f.note.c_str());
        PrintPath(f.actions);
    }
    std::fflush(stdout);
}

void PrintExploreTable(const std::vector<ExploreResult>& results, double wallSeconds) {
    std::printf("\n%-12s %7s %6s %8s %-28s %5s %5s %8s  %s\n", "stage", "states", "clear", "scenario",
                "endings", "dead", "locks", "seconds", "result");
    int failed = 0, missing = 0, undecided = 0;
    double total = 0;
    for (const auto& r : results) {
        total += r.seconds;
        if (r.missing) {
            ++missing;
            std::printf("%-12s %7s %6s %8s %-28s %5s %5s %8.1f  missing\n", r.label.c_str(), "-", "-", "-",
                        "-", "-", "-", r.seconds);
            continue;
        }
        std::string endings;
        for (const auto& [ending, path] : r.endings) endings += (endings.empty() ? "" : ", ") + ending;
        // A clear found along the guide and not shown to be the shortest: the range its length has.
        std::string clear = r.ClearShortest()  ? std::to_string(r.ClearActions())
                            : r.ClearReached() ? std::to_string(r.endingsCheckedUpTo + 1) + ".." +
                                                     std::to_string(r.ClearActions())
                            : r.Undecided() ? "?"
                                            : "none";
        // Intended dead ends are left out, so a passing stage shows 0 here even when its full
        // report lists some.
        int dead = 0;
        for (const auto& d : r.deadEnds)
            if (d.intendedBecause.empty()) ++dead;
        // An undecided stage also fails unless cuts are tolerated, so one stage can raise both
        // counters; its row then says FAIL.
        if (!r.Passed()) ++failed;
        if (r.Undecided()) ++undecided;
        std::printf("%-12s %7d %6s %8s %-28s %5d %5zu %8.1f  %s%s\n", r.label.c_str(), r.states,
                    clear.c_str(), ScenarioColumn(r).c_str(), endings.empty() ? "none" : endings.c_str(),
                    dead, r.softLocks.size(), r.seconds,
                    !r.Passed()     ? "FAIL"
                    : r.Undecided() ? "undecided"
                                    : "pass",
                    r.complete ? "" : (" (cut: " + r.stoppedBecause + ")").c_str());
    }
    // Ten results with two missing make eight explored. Undecided and failed are counted among
    // those eight and may overlap, so they do not add up to the total.
    std::printf(
        "%zu stages: %zu explored, %d missing, %d undecided (cut before a clear), %d failed; %.1f s "
        "exploring, "
        "%.1f s wall\n",
        results.size(), results.size() - missing, missing, undecided, failed, total, wallSeconds);
    std::fflush(stdout);
}

}  // namespace veru
