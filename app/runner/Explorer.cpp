#include "app/runner/Explorer.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

namespace veru {

namespace {

using Clock = std::chrono::steady_clock;

// How many of the guide's moves may be passed over to find the next one among a state's actions.
constexpr std::size_t GuideLookahead = 3;
// Guided expansions for each breadth-first one: the guided ones go deeper and cost more plays, the
// breadth-first ones cover the start.
constexpr int GuidedPerBreadthFirst = 2;

struct Node {
    int parent = -1;
    PlayerAction action;             // from the parent
    double settled = 0;              // how long the settle after it ran
    std::set<std::string> animated;  // objects found looping by then
    int depth = 0;
    std::optional<std::string> ending;
    std::vector<PlayerAction> actions;
    std::vector<int> next;
    std::map<std::string, int> childOf;  // action text -> the state it led to
    bool expanded = false;
    bool Locked() const { return !ending && actions.empty(); }
};

class Search {
public:
    Search(const ExploreTarget& target, const ExploreOptions& options, const IntendedDeadEnds& intended,
           const std::string& rankServerUrl)
        : target_(target), options_(options), intended_(intended), url_(rankServerUrl) {}

    ExploreResult Run() {
        auto started = Clock::now();
        result_.label = target_.Label();
        result_.tolerateCut = options_.tolerateCut;
        Explore(started);
        if (!result_.missing) ShortestEndings();
        Judge();
        result_.states = static_cast<int>(nodes_.size());
        result_.seconds = std::chrono::duration<double>(Clock::now() - started).count();
        return result_;
    }

private:
    std::unique_ptr<ExplorePlay> NewPlay() {
        ++result_.replays;
        return std::make_unique<ExplorePlay>(target_, options_.timing, options_.assetDir, options_.overlayDir,
                                             url_, options_.clearScenes, options_.exitScenes,
                                             options_.echoLog);
    }

    std::vector<PlayerAction> PathTo(int n) const {
        std::vector<PlayerAction> path;
        for (; n > 0; n = nodes_[n].parent) path.insert(path.begin(), nodes_[n].action);
        return path;
    }
    std::vector<std::string> TextOf(const std::vector<PlayerAction>& path) const {
        std::vector<std::string> text;
        for (const auto& a : path) text.push_back(a.Text());
        return text;
    }

    // A play at the node's state, its actions played from the start; null, saying why, when the
    // replay went another way.
    std::unique_ptr<ExplorePlay> PlayTo(int n, std::string& error) {
        auto play = NewPlay();
        if (!play->Start(error, nodes_[0].settled)) return nullptr;
        std::vector<int> chain;
        for (int i = n; i > 0; i = nodes_[i].parent) chain.insert(chain.begin(), i);
        for (int i : chain)
            if (!play->Apply(nodes_[i].action, error, nodes_[i].settled)) {
                error = "the replay went another way at \"" + nodes_[i].action.Text() + "\": " + error;
                return nullptr;
            }
        play->SetAnimated(nodes_[n].animated);
        return play;
    }

    // The state after the action, in a play just made (its virtual time is the replay's).
    std::optional<Observation> Try(ExplorePlay& play, const PlayerAction& action, std::string& error) {
        if (!play.Apply(action, error)) return std::nullopt;
        Observation o = play.Observe();
        lastSettle_ = play.LastSettle();
        lastAnimated_ = play.Animated();
        result_.simulatedSeconds += play.VirtualSeconds();
        return o;
    }

    int Add(const Observation& o, int parent, const PlayerAction& action) {
        std::string key = o.ending ? "ending " + *o.ending : o.key;
        if (auto it = index_.find(key); it != index_.end()) return it->second;
        Node node;
        node.parent = parent;
        node.action = action;
        node.depth = parent < 0 ? 0 : nodes_[parent].depth + 1;
        node.ending = o.ending;
        node.actions = o.actions;
        node.settled = lastSettle_;
        node.animated = lastAnimated_;
        nodes_.push_back(std::move(node));
        int id = static_cast<int>(nodes_.size()) - 1;
        index_[key] = id;
        if (o.ending && !result_.endings.count(*o.ending)) result_.endings[*o.ending] = TextOf(PathTo(id));
        if (o.fault && faultsSeen_.insert(*o.fault).second)
            result_.faults.push_back({TextOf(PathTo(id)), *o.fault, ""});
        queue_.push_back(id);
        return id;
    }

    std::string OverLimit(Clock::time_point started) const {
        if (static_cast<int>(nodes_.size()) >= options_.maxStates) return "state limit";
        if (options_.maxReplays > 0 && result_.replays >= options_.maxReplays) return "replay limit";
        if (options_.maxSeconds > 0 &&
            std::chrono::duration<double>(Clock::now() - started).count() >= options_.maxSeconds)
            return "time limit";
        return "";
    }

    void Explore(Clock::time_point started) {
        auto first = NewPlay();
        if (!first->Start(result_.missingWhy)) {
            result_.missing = true;
            return;
        }
        lastSettle_ = first->LastSettle();
        lastAnimated_ = first->Animated();
        Add(first->Observe(), -1, {});
        result_.simulatedSeconds += first->VirtualSeconds();
        first.reset();
        if (!options_.guide.empty()) guideNode_ = 0;
        // Guided and breadth-first expansions take turns, so that the breadth-first ones keep
        // looking for dead ends, soft locks and shorter clears near the start.
        int guidedInTurn = 0;
        while (guideNode_ >= 0 || !queue_.empty()) {
            if (auto why = OverLimit(started); !why.empty()) return Stop(why);
            if (guideNode_ >= 0 && (guidedInTurn < GuidedPerBreadthFirst || queue_.empty())) {
                ++guidedInTurn;
                if (!FollowGuide(started)) return;
                continue;
            }
            guidedInTurn = 0;
            int n = queue_.front();
            queue_.pop_front();
            if (!Expand(n, started)) return;
        }
        if (depthCut_) return Stop("depth limit");
        result_.complete = true;
    }

    // Every action from the node, each played from the start. False when the search must stop.
    // With the guide at this node, notes which action makes the guide's next move (`guideMatch`).
    bool Expand(int n, Clock::time_point started) {
        if (nodes_[n].expanded || nodes_[n].ending || nodes_[n].Locked()) return true;
        if (nodes_[n].depth >= options_.maxDepth) {
            depthCut_ = true;
            return true;
        }
        std::vector<PlayerAction> actions = nodes_[n].actions;
        for (const auto& action : actions) {
            if (auto why = OverLimit(started); !why.empty()) {
                Stop(why);
                return false;
            }
            std::string error;
            std::optional<Observation> o;
            // One play at a time: the engine is one a process.
            if (auto play = PlayTo(n, error)) {
                if (n == guideNode_) MatchGuide(*play, action);
                o = Try(*play, action, error);
            }
            if (!o) {
                if (faultsSeen_.insert(error).second) {
                    auto path = TextOf(PathTo(n));
                    path.push_back(action.Text());
                    result_.faults.push_back({path, error, ""});
                }
                continue;
            }
            int c = Add(*o, n, action);
            nodes_[n].next.push_back(c);
            nodes_[n].childOf[action.Text()] = c;
            if (options_.stopAtClear && o->ending == "clear") {
                Stop("clear found");
                return false;
            }
        }
        nodes_[n].expanded = true;
        ++result_.expanded;
        return true;
    }

    // Whether the action makes one of the guide's next moves; the earliest one wins. A few of the
    // guide's moves may be skipped: the explorer's settle can make a scenario's tap needless.
    void MatchGuide(const ExplorePlay& play, const PlayerAction& action) {
        std::size_t end = std::min(options_.guide.size(), guideStep_ + GuideLookahead);
        for (std::size_t s = guideStep_; s < end && (!guideMatch_ || s < guideMatchStep_); ++s)
            if (play.SameMove(action, options_.guide[s])) {
                guideMatch_ = action.Text();
                guideMatchStep_ = s;
                return;
            }
    }

    // Expands the guide's node and moves the guide on to the state its next move leads to.
    bool FollowGuide(Clock::time_point started) {
        int n = guideNode_;
        guideMatch_.reset();
        if (nodes_[n].expanded) {
            // Reached again: a play there tells which of its actions is the guide's move.
            std::string error;
            if (auto play = PlayTo(n, error))
                for (const auto& action : nodes_[n].actions) MatchGuide(*play, action);
        } else {
            if (!Expand(n, started)) return false;
            if (!nodes_[n].expanded) return LoseGuide(n, "its state lies beyond the depth limit");
        }
        auto it = guideMatch_ ? nodes_[n].childOf.find(*guideMatch_) : nodes_[n].childOf.end();
        if (it == nodes_[n].childOf.end())
            return LoseGuide(n, "no action makes its move \"" + options_.guide[guideStep_].Text() + "\"");
        ++result_.guidedStates;
        guideNode_ = it->second;
        guideStep_ = guideMatchStep_ + 1;
        const Node& c = nodes_[guideNode_];
        if (c.ending || c.Locked() || guideStep_ >= options_.guide.size()) guideNode_ = -1;
        return true;
    }

    bool LoseGuide(int n, const std::string& why) {
        auto path = TextOf(PathTo(n));
        std::string after = path.empty() ? "at the start" : "after \"" + path.back() + "\"";
        result_.guideLost = "the clear scenario was followed " + std::to_string(result_.guidedStates) +
                            " moves; " + after + " " + why;
        guideNode_ = -1;
        return true;
    }

    // The shortest action list to each ending among the actions tried, and how many actions from
    // the start every state was expanded: no clear shorter than that went unseen.
    void ShortestEndings() {
        std::vector<int> dist(nodes_.size(), -1), from(nodes_.size(), -1);
        std::vector<std::string> by(nodes_.size());
        std::deque<int> open{0};
        dist[0] = 0;
        while (!open.empty()) {
            int n = open.front();
            open.pop_front();
            for (const auto& [action, c] : nodes_[n].childOf)
                if (dist[c] < 0) {
                    dist[c] = dist[n] + 1, from[c] = n, by[c] = action;
                    open.push_back(c);
                }
        }
        int unexpanded = -1;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const Node& node = nodes_[i];
            if (dist[i] >= 0 && !node.expanded && !node.ending && !node.Locked() &&
                (unexpanded < 0 || dist[i] < unexpanded))
                unexpanded = dist[i];
            if (!node.ending || dist[i] < 0) continue;
            std::vector<std::string> path;
            for (int n = static_cast<int>(i); n > 0; n = from[n]) path.insert(path.begin(), by[n]);
            auto& known = result_.endings[*node.ending];
            if (path.size() < known.size()) known = path;
        }
        // Every state fewer than `unexpanded` actions from the start was expanded, so every ending
        // within `unexpanded` actions was found.
        result_.endingsCheckedUpTo = unexpanded;
    }

    void Stop(const std::string& why) { result_.stoppedBecause = why; }

    // A state can still end when it is an ending, was never expanded (the limits cut it: unknown),
    // or leads to one that can. The first state of each region that cannot is a dead end.
    void Judge() {
        std::vector<bool> canEnd(nodes_.size());
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            canEnd[i] = nodes_[i].ending || (!nodes_[i].expanded && !nodes_[i].Locked());
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t i = 0; i < nodes_.size(); ++i) {
                if (canEnd[i]) continue;
                for (int c : nodes_[i].next)
                    if (canEnd[c]) {
                        canEnd[i] = changed = true;
                        break;
                    }
            }
        }
        std::set<std::string> lastMoves;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const Node& node = nodes_[i];
            if (node.Locked()) {
                result_.softLocks.push_back({TextOf(PathTo(static_cast<int>(i))), "nothing takes a tap", ""});
                continue;
            }
            if (canEnd[i] || (node.parent >= 0 && !canEnd[node.parent])) continue;
            ExploreFinding f{TextOf(PathTo(static_cast<int>(i))), "no ending reachable from there", ""};
            std::string last = f.actions.empty() ? "" : f.actions.back();
            // One entry per losing move, with its shortest list (states are in breadth-first order).
            if (!lastMoves.insert(last).second) continue;
            if (const std::string* why = intended_.Find(target_, last)) f.intendedBecause = *why;
            result_.deadEnds.push_back(std::move(f));
        }
    }

    ExploreTarget target_;
    const ExploreOptions& options_;
    const IntendedDeadEnds& intended_;
    std::string url_;
    ExploreResult result_;
    std::vector<Node> nodes_;
    std::unordered_map<std::string, int> index_;
    std::deque<int> queue_;
    std::set<std::string> faultsSeen_;
    double lastSettle_ = 0;  // of the play that found the next node
    std::set<std::string> lastAnimated_;
    bool depthCut_ = false;
    // The guide: the state whose expansion follows it next (-1: not following), the move there.
    int guideNode_ = -1;
    std::size_t guideStep_ = 0;
    std::optional<std::string> guideMatch_;  // the action making it, once found
    std::size_t guideMatchStep_ = 0;
};

}  // namespace

int ExploreResult::ClearActions() const {
    auto it = endings.find("clear");
    if (it == endings.end()) return -1;
    int n = 0;
    for (const auto& a : it->second)
        if (a.rfind("wait ", 0) != 0) ++n;
    return n;
}

bool ExploreResult::Passed() const {
    if (missing) return true;
    if (!softLocks.empty() || !faults.empty()) return false;
    if (!ClearReached() && !(Undecided() && tolerateCut)) return false;
    if (clearScenarioActions >= 0 && ClearActions() > clearScenarioActions) return false;
    for (const auto& d : deadEnds)
        if (d.intendedBecause.empty()) return false;
    return true;
}

ExploreResult Explore(const ExploreTarget& target, const ExploreOptions& options,
                      const IntendedDeadEnds& intended, const std::string& rankServerUrl) {
    Search search(target, options, intended, rankServerUrl);
    return search.Run();
}

}  // namespace veru
