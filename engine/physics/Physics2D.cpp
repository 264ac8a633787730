/*
 * Finds overlapping collider pairs and turns differences between passes into enter and exit calls.
 * Colliders register once; each pass filters the live ones, computes their quads, tests pairs and
 * compares the result with contacts_. The new list is stored before handlers run, because they may
 * query or destroy colliders. Destruction takes its own path through ColliderGone, which removes
 * the pairs at once and tells the surviving partners.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// An object without a scene, or in one that isn't loaded, takes no part even when it is active
// itself.
bool Live(const Collider2D& c) {
    const GameObject& g = c.gameObject();
    Scene* scene = g.scene();
    return c.enabled() && scene && scene->isLoaded() && g.activeInHierarchy();
}

// Separating axes: two convex quads overlap unless an edge normal of one separates them.
bool QuadsOverlap(const std::array<Vector2, 4>& p, const std::array<Vector2, 4>& q) {
    auto separated = [](const std::array<Vector2, 4>& edges, const std::array<Vector2, 4>& a,
                        const std::array<Vector2, 4>& b) {
        // Two edges are enough: the quads are parallelograms, so the other two have the same
        // normals. The normals needn't be unit length, since both projections scale alike.
        for (int i = 0; i < 2; ++i) {
            Vector2 e = edges[i + 1] - edges[i];
            Vector2 n{-e.y, e.x};
            float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
            for (auto v : a) {
                float d = v.x * n.x + v.y * n.y;
                amin = std::min(amin, d), amax = std::max(amax, d);
            }
            for (auto v : b) {
                float d = v.x * n.x + v.y * n.y;
                bmin = std::min(bmin, d), bmax = std::max(bmax, d);
            }
            // Equal bounds count as separated, so boxes spanning x 0 to 1 and 1 to 2 share an edge
            // but don't overlap.
            if (amax <= bmin || bmax <= amin) return true;
        }
        return false;
    };
    return !separated(p, p, q) && !separated(q, p, q);
}

// Tells the enabled trigger handlers of a collider's object, while that object is in play.
void Tell(Collider2D& self, Collider2D& other, bool enter) {
    if (!Live(self)) return;
    GameObject& g = self.gameObject();
    std::vector<Ref<Component>> comps;
    // Handlers may add or destroy components, so the loop walks a copy of weak handles instead of
    // the object's own list.
    for (auto& c : g.components()) comps.emplace_back(c.get());
    Ref<Collider2D> otherRef = &other;
    for (auto& ref : comps) {
        Component* c = ref.Get();
        // Checked before every call, because the previous handler may have hidden this object or
        // destroyed the other collider.
        if (!c || !c->enabled() || !otherRef || !g.activeInHierarchy()) continue;
        auto* handler = dynamic_cast<TriggerHandler2D*>(c);
        if (!handler) continue;
        if (enter) {
            handler->OnTriggerEnter2D(other);
        } else {
            handler->OnTriggerExit2D(other);
        }
    }
}

}  // namespace

Physics2D::Physics2D() {
    // The hook captures this, so the object must stay at its address for as long as the hook can
    // run.
    Engine::Current().AddFrameHook(FramePhase::Input, [this] { UpdateContacts(); });
}

void Physics2D::Register(Collider2D& collider) {
    // A second entry would make OverlapPointAll return the collider twice.
    for (auto& r : colliders_)
        if (r.Get() == &collider) return;
    colliders_.emplace_back(&collider);
}

void Physics2D::ColliderGone(Collider2D& collider) {
    std::vector<Ref<Collider2D>> partners;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        // Compares the raw keys, which identify the collider without asking whether its handle is
        // still live.
        if (it->keyA == &collider || it->keyB == &collider) {
            partners.push_back(it->keyA == &collider ? it->b : it->a);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(colliders_, [&](const Ref<Collider2D>& r) { return !r || r.Get() == &collider; });
    // Partners are told last, when both lists are already free of the collider, so a handler that
    // queries them no longer finds it.
    for (auto& p : partners)
        if (p) Tell(*p, collider, false);
}

std::vector<Collider2D*> Physics2D::LiveColliders() const {
    std::vector<Collider2D*> out;
    for (auto& r : colliders_)
        if (Collider2D* c = r.Get(); c && Live(*c)) out.push_back(c);
    return out;
}

bool Physics2D::Overlaps(const Collider2D& a, const Collider2D& b) {
    std::array<Vector2, 4> qa, qb;
    if (!a.WorldQuad(qa) || !b.WorldQuad(qb)) return false;
    return QuadsOverlap(qa, qb);
}

void Physics2D::UpdateContacts() {
    // A handler may move or hide things; what it changes is seen by the next pass.
    if (updating_) return;
    updating_ = true;
    std::erase_if(colliders_, [](const Ref<Collider2D>& r) { return !r; });
    std::vector<Collider2D*> live = LiveColliders();
    // This pass runs every frame and after every pointer event: each area once, not once a pair.
    std::vector<std::array<Vector2, 4>> quads(live.size());
    std::vector<char> placed(live.size());
    for (std::size_t i = 0; i < live.size(); ++i) placed[i] = live[i]->WorldQuad(quads[i]);
    std::vector<Contact> now;
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            Collider2D* a = live[i];
            Collider2D* b = live[j];
            if (&a->gameObject() == &b->gameObject()) continue;
            if (!a->isTrigger && !b->isTrigger) continue;
            // The handles show later whether each side still lives; the raw keys identify the
            // pair.
            if (placed[i] && placed[j] && QuadsOverlap(quads[i], quads[j])) now.push_back({a, b, a, b});
        }
    // Comparing keys in one order works because colliders_ keeps registration order and i < j, so
    // a pair comes out the same way round in each pass.
    auto has = [](const std::vector<Contact>& list, const Contact& c) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Contact& x) { return x.keyA == c.keyA && x.keyB == c.keyB; });
    };
    std::vector<Contact> exits, enters;
    for (auto& c : contacts_)
        if (c.a && c.b && !has(now, c)) exits.push_back(c);
    for (auto& c : now)
        if (!has(contacts_, c)) enters.push_back(c);
    // Stored before any handler runs, so IsTouching answers for this pass and a collider destroyed
    // by a handler finds its current pairs in ColliderGone.
    contacts_ = std::move(now);
    for (auto& c : exits) {
        if (c.a && c.b) Tell(*c.a, *c.b, false);
        // Tested again, since the first call may have destroyed either side.
        if (c.a && c.b) Tell(*c.b, *c.a, false);
    }
    for (auto& c : enters) {
        if (c.a && c.b) Tell(*c.a, *c.b, true);
        if (c.a && c.b) Tell(*c.b, *c.a, true);
    }
    updating_ = false;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : LiveColliders())
        if (c->OverlapPoint(world)) out.push_back(c);
    return out;
}

// Where areas overlap, the collider registered first wins.
Collider2D* Physics2D::OverlapPoint(Vector2 world) const {
    for (Collider2D* c : LiveColliders())
        if (c->OverlapPoint(world)) return c;
    return nullptr;
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    // Accepts the two in either order, as contacts_ holds each pair only once.
    return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
        return (c.keyA == &a && c.keyB == &b) || (c.keyA == &b && c.keyB == &a);
    });
}

}  // namespace engine
