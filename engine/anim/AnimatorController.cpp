/*
 * Reads animator controllers from JSON into state machines that are constant once built and shared
 * by the components that name them. Load looks in a cache kept per engine, then checks the
 * address, reads the file and hands it to FromJson. That builds parameters, states, default state
 * and transitions in this order, because each later part refers to earlier ones by index. Mistakes
 * are collected in a LoadContext with their place in the document, so one load can report many of
 * them, and a single one is enough to refuse the controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/reflect/LoadContext.h"

namespace engine {

namespace {

using nlohmann::json;

// Controllers by name for one engine, failures included, so a bad file is reported once.
struct ControllerCache {
    // A null entry means the name was tried and failed. A good entry is shared, so animators with
    // the same name use one copy and must keep their own values.
    std::map<std::string, std::shared_ptr<const AnimatorController>> byName;
};

// Strips blanks and tabs at both ends: for " Action " b is 1 and e is 6, which gives the 6
// letters. Text of blanks alone gives an empty string, tested first because b would then be npos.
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Returns true only if out was written. Otherwise out keeps what it held, so the caller's initial
// value stands and a check on the number can be skipped.
bool ReadNumber(const json& j, const char* key, float& out, bool required, LoadContext& ctx,
                const std::string& path) {
    if (!j.contains(key)) {
        if (required) ctx.Error(path, std::string("needs \"") + key + "\" (a number)");
        return false;
    }
    if (!j[key].is_number()) {
        ctx.Error(path + "/" + key, "expected a number");
        return false;
    }
    out = j[key].get<float>();
    return true;
}

// The integer test comes before the general number test, which is true for integers too: 3 arrives
// as an int, 3.0 as a float. Null, lists and objects are refused.
bool ReadArg(const json& a, MethodArg& out) {
    if (a.is_boolean()) return out = a.get<bool>(), true;
    if (a.is_number_integer()) return out = a.get<int>(), true;
    if (a.is_number()) return out = a.get<float>(), true;
    if (a.is_string()) return out = a.get<std::string>(), true;
    return false;
}

// Matches the whole name, case included, and leaves out untouched when nothing fits.
bool ReadProperty(const std::string& s, TrackProperty& out) {
    static const std::pair<const char*, TrackProperty> names[] = {
        {"position.x", TrackProperty::PositionX}, {"position.y", TrackProperty::PositionY},
        {"position.z", TrackProperty::PositionZ}, {"scale.x", TrackProperty::ScaleX},
        {"scale.y", TrackProperty::ScaleY},       {"scale.z", TrackProperty::ScaleZ},
        {"rotation.z", TrackProperty::RotationZ}, {"alpha", TrackProperty::Alpha},
        {"active", TrackProperty::Active}};
    for (auto& [n, p] : names)
        if (s == n) return out = p, true;
    return false;
}

// Fills st as far as it can and carries on after most mistakes, so that the rest of the state is
// checked in the same load. Without a usable name it stops, leaving the name empty.
void ReadState(AnimationState& st, const json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.Error(path, "expected a state object");
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return ctx.Error(path, "a state needs a \"name\"");
    st.name = j["name"].get<std::string>();
    ReadNumber(j, "length", st.length, true, ctx, path);
    if (st.length < 0) ctx.Error(path + "/length", "a length cannot be negative");
    if (j.contains("loop")) {
        if (j["loop"].is_boolean()) {
            st.loop = j["loop"].get<bool>();
        } else {
            ctx.Error(path + "/loop", "expected true or false");
        }
    }
    // Gives null both for a missing key, which is allowed, and for a value of the wrong type,
    // which is reported. The pointer leads into j and is valid as long as j is.
    auto list = [&](const char* key) -> const json* {
        if (!j.contains(key)) return nullptr;
        if (!j[key].is_array()) {
            ctx.Error(path + "/" + key, "expected a list");
            return nullptr;
        }
        return &j[key];
    };
    // Both ends count as inside, with a little slack for float rounding: in a state of 0.5 s an
    // event at 0.5 passes and one at 0.6 is reported. It reads st.length, so the length must be
    // read before the lists.
    auto inLength = [&](float t, const std::string& p) {
        if (t < 0 || t > st.length + 1e-6f)
            ctx.Error(p + "/time", "the time lies outside the state's length");
    };
    if (const json* evs = list("events")) {
        for (std::size_t i = 0; i < evs->size(); ++i) {
            const json& e = (*evs)[i];
            std::string p = path + "/events/" + std::to_string(i);
            AnimationEvent ev;
            if (!e.is_object() || !e.contains("method") || !e["method"].is_string()) {
                ctx.Error(p, "an event needs a \"method\" name");
                continue;
            }
            ev.method = e["method"].get<std::string>();
            // The range is checked only for a time that was really read; a missing one has already
            // been reported.
            if (ReadNumber(e, "time", ev.time, true, ctx, p)) inLength(ev.time, p);
            if (e.contains("arg") && !ReadArg(e["arg"], ev.arg))
                ctx.Error(p + "/arg", "expected a number, a string or true or false");
            st.events.push_back(std::move(ev));
        }
        // The file may list events in any order. Stable, so events at the same time keep their
        // file order: times 0.5, 0.2, 0.2 become the two at 0.2 as written, then 0.5.
        std::stable_sort(st.events.begin(), st.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    if (const json* frs = list("frames")) {
        for (std::size_t i = 0; i < frs->size(); ++i) {
            const json& f = (*frs)[i];
            std::string p = path + "/frames/" + std::to_string(i);
            SpriteFrame fr;
            if (!f.is_object() || !f.contains("sprite") || !f["sprite"].is_string()) {
                ctx.Error(p, "a frame needs a \"sprite\"");
                continue;
            }
            fr.sprite = f["sprite"].get<std::string>();
            if (ReadNumber(f, "time", fr.time, true, ctx, p)) inLength(fr.time, p);
            st.frames.push_back(std::move(fr));
        }
        std::stable_sort(st.frames.begin(), st.frames.end(),
                         [](const SpriteFrame& a, const SpriteFrame& b) { return a.time < b.time; });
    }
    if (const json* trs = list("tracks")) {
        for (std::size_t i = 0; i < trs->size(); ++i) {
            const json& t = (*trs)[i];
            std::string p = path + "/tracks/" + std::to_string(i);
            AnimationTrack tr;
            if (!t.is_object()) {
                ctx.Error(p, "expected a track object");
                continue;
            }
            // Optional; without it the track keeps its initial path. A wrong type is reported
            // without skipping the track, so its property and keys are still checked.
            if (t.contains("path")) {
                if (t["path"].is_string()) {
                    tr.path = t["path"].get<std::string>();
                } else {
                    ctx.Error(p + "/path", "expected an object path");
                }
            }
            if (!t.contains("property") || !t["property"].is_string() ||
                !ReadProperty(t["property"].get<std::string>(), tr.property)) {
                ctx.Error(p + "/property",
                          "expected one of position.x|y|z, scale.x|y|z, rotation.z, alpha, active");
                continue;
            }
            // An empty list is refused here and a malformed key below counts as an error, so a
            // track in an accepted controller has at least one key.
            if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) {
                ctx.Error(p + "/keys", "expected a list of [time, value]");
                continue;
            }
            for (std::size_t k = 0; k < t["keys"].size(); ++k) {
                const json& key = t["keys"][k];
                if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
                    ctx.Error(p + "/keys/" + std::to_string(k), "expected [time, value]");
                    continue;
                }
                tr.keys.emplace_back(key[0].get<float>(), key[1].get<float>());
            }
            // Compares times only, so keys with the same time stay in file order whatever their
            // values.
            std::stable_sort(tr.keys.begin(), tr.keys.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            st.tracks.push_back(std::move(tr));
        }
    }
}

// Splits the text at the first operator found in table order and fills out with the parameter's
// index, the operator and the number. On failure why holds the message and out may be partly
// written, so it must not be used.
bool ParseCondition(const std::string& text, const std::vector<std::pair<std::string, int>>& params,
                    AnimatorCondition& out, std::string& why) {
    static const std::pair<const char*, ConditionOp> ops[] = {{"==", ConditionOp::Equal},
                                                              {"!=", ConditionOp::NotEqual},
                                                              {">", ConditionOp::Greater},
                                                              {"<", ConditionOp::Less}};
    for (auto& [sym, op] : ops) {
        // For "Action == 2" the operator is at 7, which leaves "Action " and " 2" to be trimmed.
        // "Action >= 2" is found by ">" and leaves "= 2", which the number test refuses.
        auto at = text.find(sym);
        if (at == std::string::npos) continue;
        std::string lhs = Trim(text.substr(0, at));
        std::string rhs = Trim(text.substr(at + std::char_traits<char>::length(sym)));
        int value = 0;
        auto [end, ec] = std::from_chars(rhs.data(), rhs.data() + rhs.size(), value);
        // The number must fill the whole text and fit an int: from_chars stops at the point in
        // "1.5", so end falls short, and a number too large sets ec.
        if (rhs.empty() || ec != std::errc() || end != rhs.data() + rhs.size()) {
            why = "\"" + rhs + "\" is not a whole number";
            return false;
        }
        out.parameter = -1;
        for (std::size_t i = 0; i < params.size(); ++i)
            if (params[i].first == lhs) out.parameter = static_cast<int>(i);
        if (out.parameter < 0) {
            why = "no parameter \"" + lhs + "\"";
            return false;
        }
        out.op = op;
        out.value = value;
        return true;
    }
    why = "expected \"PARAMETER == N\" (or !=, >, <)";
    return false;
}

}  // namespace

// Greater and Less are strict: with value 2, Greater holds from 3 up and Less from 1 down.
bool AnimatorCondition::Holds(int current) const {
    switch (op) {
        case ConditionOp::Equal:
            return current == value;
        case ConditionOp::NotEqual:
            return current != value;
        case ConditionOp::Greater:
            return current > value;
        case ConditionOp::Less:
            return current < value;
    }
    return false;
}

// The index found is what transitions and the default state store and what Animator uses to pick a
// state, so states must not be reordered once those are read. Gives -1 for an unknown name.
int AnimatorController::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The index also serves for an Animator's own values, which are laid out in the same order.
int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].first == parameterName) return static_cast<int>(i);
    return -1;
}

// Returns null if anything was wrong. It stops early only when the document is no object or has no
// states, as nothing further could be checked then; other mistakes are gathered to the end.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const json& doc,
                                                                       const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    auto c = std::make_shared<AnimatorController>();
    c->name_ = file;
    if (!doc.is_object()) {
        ctx.Error("", "expected an object with \"states\"");
        return nullptr;
    }
    static const char* known[] = {"parameters", "defaultState", "states", "transitions"};
    // An unknown key at the top level counts as an error, so a misspelt "transitions" refuses the
    // file and does not pass as a controller without any.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; }) ==
            std::end(known))
            ctx.Error("/" + it.key(), "unknown key \"" + it.key() + "\"");

    // Present in every controller, at index 0 and with default 0, whether or not the file names
    // it. It is added first so that an entry below changes its default and does not make a second
    // one.
    c->parameters_.emplace_back("Action", 0);
    if (doc.contains("parameters")) {
        const json& ps = doc["parameters"];
        if (!ps.is_object()) {
            ctx.Error("/parameters", "expected {\"NAME\": default int, ...}");
        } else {
            // The JSON library walks an object in key order, not file order. {"Speed": 1,
            // "Action": 2} leaves Action at index 0 with default 2 and puts Speed at index 1.
            for (auto it = ps.begin(); it != ps.end(); ++it) {
                if (!it->is_number_integer()) {
                    ctx.Error("/parameters/" + it.key(), "expected a whole number");
                    continue;
                }
                int idx = c->FindParameter(it.key());
                if (idx >= 0) {
                    c->parameters_[idx].second = it->get<int>();
                } else {
                    c->parameters_.emplace_back(it.key(), it->get<int>());
                }
            }
        }
    }

    // At least one state is required because Animator starts the default state without asking
    // whether there is one.
    if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty()) {
        ctx.Error("/states", "expected a list of at least one state");
        return nullptr;
    }
    const json& states = doc["states"];
    for (std::size_t i = 0; i < states.size(); ++i) {
        AnimationState st;
        std::string p = "/states/" + std::to_string(i);
        ReadState(st, states[i], ctx, p);
        // Looked up before the state is added, or it would find itself. An empty name is left out
        // because ReadState has reported it.
        if (!st.name.empty() && c->FindState(st.name) >= 0)
            ctx.Error(p + "/name", "a second state \"" + st.name + "\"");
        // Added even when faulty, so that transitions naming it do not raise a second, misleading
        // error about a missing state.
        c->states_.push_back(std::move(st));
    }
    if (doc.contains("defaultState")) {
        const json& d = doc["defaultState"];
        // A value that is not a string ends up as -1, like an unknown name, and gets the same
        // message. If the key is absent, defaultState_ keeps its initial value.
        int idx = d.is_string() ? c->FindState(d.get<std::string>()) : -1;
        if (idx < 0) {
            ctx.Error("/defaultState", "expected the name of one of the states");
        } else {
            c->defaultState_ = idx;
        }
    }

    if (doc.contains("transitions")) {
        const json& ts = doc["transitions"];
        if (!ts.is_array()) {
            ctx.Error("/transitions", "expected a list");
        } else {
            for (std::size_t i = 0; i < ts.size(); ++i) {
                const json& t = ts[i];
                std::string p = "/transitions/" + std::to_string(i);
                AnimatorTransition tr;
                if (!t.is_object()) {
                    ctx.Error(p, "expected a transition object");
                    continue;
                }
                // Turns a state name into its index. With allowAny, "*" gives -1 and success,
                // while an unknown name gives -1 and failure, so the result has to be judged by
                // the returned bool.
                auto stateOf = [&](const char* key, bool allowAny, int& out) {
                    if (!t.contains(key) || !t[key].is_string()) {
                        ctx.Error(p + "/" + key, "expected a state name");
                        return false;
                    }
                    std::string n = t[key].get<std::string>();
                    if (allowAny && n == "*") return out = -1, true;
                    out = c->FindState(n);
                    if (out < 0) ctx.Error(p + "/" + key, "no state \"" + n + "\"");
                    return out >= 0;
                };
                bool ok = stateOf("from", true, tr.from);
                // The call stands before "&& ok" so that a bad "to" is reported even when "from"
                // was bad already.
                ok = stateOf("to", false, tr.to) && ok;
                if (t.contains("exitTime")) {
                    if (!t["exitTime"].is_number() || t["exitTime"].get<float>() < 0) {
                        ctx.Error(p + "/exitTime", "expected a fraction of the state's length (1: its end)");
                        ok = false;
                    } else {
                        // Counted in lengths of the state, and may exceed 1: an exitTime of 1.5 on
                        // a state of 0.4 s allows leaving 0.6 s after its start.
                        tr.hasExitTime = true;
                        tr.exitTime = t["exitTime"].get<float>();
                    }
                }
                // One text or a list, gathered in one form with the path for messages. Animator
                // takes the transition only if all of its conditions hold; alternatives need a
                // transition each.
                if (t.contains("when")) {
                    const json& w = t["when"];
                    std::vector<std::pair<std::string, std::string>> texts;  // (path, text)
                    if (w.is_string()) {
                        texts.emplace_back(p + "/when", w.get<std::string>());
                    } else if (w.is_array()) {
                        for (std::size_t k = 0; k < w.size(); ++k) {
                            if (w[k].is_string()) {
                                texts.emplace_back(p + "/when/" + std::to_string(k), w[k].get<std::string>());
                            } else {
                                ctx.Error(p + "/when/" + std::to_string(k), "expected a condition text");
                                ok = false;
                            }
                        }
                    } else {
                        ctx.Error(p + "/when", "expected a condition text or a list of them");
                        ok = false;
                    }
                    // Goes on after a bad text so that each one is reported. The parameters are
                    // complete by now, which the lookup of their indices relies on.
                    for (auto& [cp, text] : texts) {
                        AnimatorCondition cond;
                        std::string why;
                        if (ParseCondition(text, c->parameters_, cond, why)) {
                            tr.conditions.push_back(cond);
                        } else {
                            ctx.Error(cp, why);
                            ok = false;
                        }
                    }
                }
                // With neither, the conditions would hold trivially and the state would be left as
                // soon as it was evaluated. An empty "when" list ends up here too. Asked only
                // while ok, so an earlier mistake does not bring a second message.
                if (ok && !tr.hasExitTime && tr.conditions.empty()) {
                    ctx.Error(p, "a transition needs a \"when\" condition or an \"exitTime\"");
                    ok = false;
                }
                // Animator does not look at the exit time of any-state transitions, so one given
                // here would be silently ignored.
                if (ok && tr.from < 0 && tr.hasExitTime) {
                    ctx.Error(p + "/exitTime", "a transition from any state cannot wait for an exit time");
                    ok = false;
                }
                if (ok) c->transitions_.push_back(std::move(tr));
            }
        }
    }
    // Refused as a whole, since entries skipped above would leave a machine that behaves
    // differently from its file.
    if (ctx.errors > 0) return nullptr;
    return c;
}

// Gives the cached result for a name or reads "Animations/NAME.json". Null stands for each kind of
// failure, so callers must test it; the reason goes to the log on the first try only.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    auto& cache = Engine::Current().Global<ControllerCache>();
    if (auto it = cache.byName.find(name); it != cache.byName.end()) return it->second;
    std::string relative = "Animations/" + name + ".json";
    std::shared_ptr<const AnimatorController> result;
    // The name comes from data: one that climbs out of the asset folder is refused (and logged).
    bool allowed = AssetCatalog::Current().CheckAddress(relative);
    JsonFile file;
    // Read only after the address has passed; otherwise file stays empty and result null.
    if (allowed) file = JsonFile::Read(Engine::Current().AssetPath(relative));
    if (!allowed) {
    } else if (!file.found) {
        Log::Error(relative + ": animator controller not found");
    } else {
        // The file was there but could not be parsed, which is logged apart from a missing file.
        if (!file.doc) {
            Log::Error(relative + ": not valid JSON");
        } else {
            result = FromJson(*file.doc, relative);
            if (!result) Log::Error(relative + ": the controller is not used, the animator stays still");
        }
    }
    // Reached on the failing paths too, where it stores null, so the next Load of that name
    // returns without touching the disk.
    cache.byName[name] = result;
    return result;
}

}  // namespace engine
