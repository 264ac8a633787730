/*
 * Builds move and rotation tweens from a loose list of named arguments. Parse turns the list into
 * one Parsed record and logs what it cannot use; MoveTo and RotateTo then create an ordinary Tween
 * and adjust its core, above all the mask of axes to write. Completion and replacement are
 * attached last, as callbacks on that core. These callbacks run later, so they hold Ref handles to
 * the objects and check them before use.
 */
#include "engine/tween/HashTween.h"

#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Tags a tween's kind for KillGroup; the values must differ so that a starting move leaves a
// rotation running.
enum Group { kMoveGroup = 1, kRotateGroup = 2 };

std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Arguments read once, by lower-case name; unknown or ill-typed ones are reported.
struct Parsed {
    float time = 1;
    float delay = 0;
    bool isLocal = false;
    Ease ease = Ease::Linear;
    // Bit 0 is x, bit 1 is y and bit 2 is z. Axes that were not given stay clear, and their values
    // in "to" are not written.
    unsigned mask = 0;
    Vector3 to;
    std::string onComplete;
    Ref<GameObject> onCompleteTarget;
    // Tells a receiver that was not given, where the tweened object is used, from one that was
    // given but is empty or gone, where nobody is called.
    bool hasCompleteTarget = false;
    MethodArg onCompleteArg;
};

// Needs a target, since its path goes into the messages. An argument of the wrong type is logged
// and skipped, so its default or an earlier value stands and the tween is still made.
Parsed Parse(const char* op, GameObject* target, const HashArgs& args) {
    Parsed p;
    std::string where = std::string(op) + " on \"" + target->Path() + "\": ";
    auto bad = [&](const std::string& key, const char* expected) {
        Log::Error(where + "argument \"" + key + "\" should be " + expected);
    };
    // "position" first, so that "x", "y" and "z" given beside it win, in any order of the list.
    for (auto& [key, value] : args) {
        if (Lower(key) != "position") continue;
        if (const Vector3* v = value.Vector()) {
            p.to = *v;
            p.mask = 7;
        } else {
            bad(key, "a vector");
        }
    }
    for (auto& [key, value] : args) {
        std::string k = Lower(key);
        if (k == "position") continue;
        if (k == "time" || k == "delay" || k == "x" || k == "y" || k == "z") {
            if (!value.IsNumber()) {
                bad(key, "a number");
                continue;
            }
            float f = value.Number();
            if (k == "time") {
                p.time = std::max(f, 0.0f);
            } else if (k == "delay") {
                p.delay = std::max(f, 0.0f);
            } else {
                // "z" gives axis 2 and sets bit 4 of the mask. Bits are added, so after a
                // "position" this changes one coordinate and keeps the other two.
                int axis = k[0] - 'x';
                (axis == 0 ? p.to.x : axis == 1 ? p.to.y : p.to.z) = f;
                p.mask |= 1u << axis;
            }
        } else if (k == "islocal") {
            if (const bool* b = value.Flag()) {
                p.isLocal = *b;
            } else {
                bad(key, "true or false");
            }
        } else if (k == "easetype") {
            if (const Ease* e = value.EaseValue()) {
                p.ease = *e;
            } else if (const std::string* s = value.Text()) {
                // An unknown name is logged by EaseFromName and becomes Linear.
                p.ease = EaseFromName(*s);
            } else {
                bad(key, "an ease or its name");
            }
        } else if (k == "oncomplete") {
            if (const std::string* s = value.Text()) {
                p.onComplete = *s;
            } else {
                bad(key, "a method name");
            }
        } else if (k == "oncompletetarget") {
            if (const Ref<GameObject>* r = value.ObjectRef()) {
                p.onCompleteTarget = *r;
                p.hasCompleteTarget = true;
            } else {
                bad(key, "an object");
            }
        } else if (k == "oncompleteparams") {
            if (!value.ToMethodArg(p.onCompleteArg)) bad(key, "a number, a text or true or false");
        } else {
            Log::Warning(where + "argument \"" + key + "\" is not supported and is ignored");
        }
    }
    return p;
}

void AddCompletion(Tween& tween, GameObject* target, const Parsed& p) {
    if (p.onComplete.empty()) return;
    // The receiver and the texts are copied because p ends with the calling method while the
    // callback lives on in the tween.
    Ref<GameObject> receiver = p.hasCompleteTarget ? p.onCompleteTarget : Ref<GameObject>(target);
    std::string method = p.onComplete;
    MethodArg arg = p.onCompleteArg;
    tween.OnComplete([receiver, method, arg] {
        GameObject* g = receiver.Get();
        if (!g) return;  // the receiver has gone: nobody to tell
        if (!g->SendMessage(method, arg))
            Log::Error("Tween completion: no component of \"" + g->Path() + "\" has a method \"" + method +
                       "\"");
    });
}

// Replaces the older tween of the same kind on the object once this one starts.
void AddReplacement(Tween& tween, GameObject* target, int group) {
    tween.Core()->group = group;
    Ref<GameObject> ref = target;
    // A plain pointer, because the core owns this callback and a shared one would keep the core
    // alive through itself. It lets KillGroup tell the starting tween from the older ones.
    TweenCore* self = tween.Core().get();
    tween.OnStart([ref, group, self] {
        if (ref) TweenManager::Get().KillGroup(ref.Get(), group, self, true);
    });
}

// Adds up the z angles of the ancestors, without the object's own: parents at 30 and 15 degrees
// give 45, and an object without a parent gives 0.
float WorldRotationOfParent(const GameObject* g) {
    float z = 0;
    for (const GameObject* p = g->parent(); p; p = p->parent()) z += p->transform.localEulerAngles.z;
    return z;
}

}  // namespace

// Gives 0 for a value that is no number, so callers check IsNumber first.
float HashValue::Number() const {
    if (auto* f = std::get_if<float>(&value_)) return *f;
    if (auto* i = std::get_if<int>(&value_)) return static_cast<float>(*i);
    return 0;
}

// Vectors, eases, objects and an empty value are refused, and out then keeps what it held.
bool HashValue::ToMethodArg(MethodArg& out) const {
    if (auto* f = std::get_if<float>(&value_)) return out = *f, true;
    if (auto* i = std::get_if<int>(&value_)) return out = *i, true;
    if (auto* b = std::get_if<bool>(&value_)) return out = *b, true;
    if (auto* s = std::get_if<std::string>(&value_)) return out = *s, true;
    return false;
}

Tween HashTween::MoveTo(GameObject* target, const HashArgs& args) {
    if (!target) {
        Log::Error("MoveTo on no object");
        return {};
    }
    Parsed p = Parse("MoveTo", target, args);
    Tween tween = p.isLocal ? Tween::LocalMove(target, p.to, p.time) : Tween::Move(target, p.to, p.time);
    // The factories set all three axes; this narrows the tween to those given. With none given, no
    // coordinate is written.
    tween.Core()->mask = static_cast<unsigned char>(p.mask);
    tween.SetDelay(p.delay).SetEase(p.ease);
    AddCompletion(tween, target, p);
    AddReplacement(tween, target, kMoveGroup);
    return tween;
}

Tween HashTween::RotateTo(GameObject* target, const HashArgs& args) {
    if (!target) {
        Log::Error("RotateTo on no object");
        return {};
    }
    Parsed p = Parse("RotateTo", target, args);
    Tween tween = Tween::LocalRotate(target, p.to.z, p.time);
    auto& core = *tween.Core();
    // Drawing turns about z only; x and y are kept as values, the short way round each.
    core.mask = static_cast<unsigned char>(p.mask);
    core.to = {p.to.x, p.to.y, p.to.z, 0};
    bool isLocal = p.isLocal;
    Ref<GameObject> ref = target;
    // Replaces the prepare step of LocalRotate, which handles z alone. It needs the start angles
    // in "from", so it cannot be worked out here.
    core.prepare = [isLocal, ref](TweenCore& c) {
        // Comes before the short-way step because "from" is local: a world angle of 90 under a
        // parent turned by 30 becomes 60. Only z is converted; x and y are taken as local.
        if (!isLocal && ref && (c.mask & 4)) c.to[2] -= WorldRotationOfParent(ref.Get());
        // The remainder lies between -180 and 180: from 350 to 10 is a turn of +20, so the target
        // becomes 370.
        for (int i = 0; i < 3; ++i)
            if (c.mask & (1u << i)) c.to[i] = c.from[i] + std::remainder(c.to[i] - c.from[i], 360.0f);
    };
    tween.SetDelay(p.delay).SetEase(p.ease);
    AddCompletion(tween, target, p);
    AddReplacement(tween, target, kRotateGroup);
    return tween;
}

void HashTween::Stop(GameObject* target) {
    if (!target) return;
    // No tween is starting here, so there is none to spare.
    TweenManager::Get().KillGroup(target, kMoveGroup, nullptr, false);
    TweenManager::Get().KillGroup(target, kRotateGroup, nullptr, false);
}

}  // namespace engine
