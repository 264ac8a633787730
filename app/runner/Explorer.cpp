#include "app/runner/Explorer.h"

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

namespace veru {

namespace {

using Clock = std::chrono::steady_clock;

struct Node {
    int parent = -1;
    PlayerAction action;             // from the parent
    double settled = 0;              // how long the settle after it ran
    std::set<std::string> animated;  // objects found looping by then
    int depth = 0;
    std::optional<std::string> ending;
    std::vector<PlayerAction> actions;
    std::vector<int> next;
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

    // The state after the node's actions and then `next`, played from the start.
    std::optional<Observation> Replay(int n, const PlayerAction& next, std::string& error) {
        auto play = NewPlay();
        std::string missing;
        if (!play->Start(missing, nodes_[0].settled)) {
            error = missing;
            return std::nullopt;
        }
        std::vector<int> chain;
        for (int i = n; i > 0; i = nodes_[i].parent) chain.insert(chain.begin(), i);
        for (int i : chain)
            if (!play->Apply(nodes_[i].action, error, nodes_[i].settled)) {
                error = "the replay went another way at \"" + nodes_[i].action.Text() + "\": " + error;
                return std::nullopt;
            }
        play->SetAnimated(nodes_[n].animated);
        if (!play->Apply(next, error)) return std::nullopt;
        Observation o = play->Observe();
        lastSettle_ = play->LastSettle();
        lastAnimated_ = play->Animated();
        result_.simulatedSeconds += play->VirtualSeconds();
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
        bool depthCut = false;
        while (!queue_.empty()) {
            if (auto why = OverLimit(started); !why.empty()) return Stop(why);
            int n = queue_.front();
            queue_.pop_front();
            if (nodes_[n].ending || nodes_[n].Locked()) continue;
            if (nodes_[n].depth >= options_.maxDepth) {
                depthCut = true;
                continue;
            }
            std::vector<PlayerAction> actions = nodes_[n].actions;
            for (const auto& action : actions) {
                if (auto why = OverLimit(started); !why.empty()) return Stop(why);
                std::string error;
                auto o = Replay(n, action, error);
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
                if (options_.stopAtClear && o->ending == "clear") return Stop("clear found");
            }
            nodes_[n].expanded = true;
            ++result_.expanded;
        }
        if (depthCut) return Stop("depth limit");
        result_.complete = true;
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
