#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/MethodArg.h"

namespace engine {

// Listeners added at run time to a button or a pointer trigger. They live as long as the list
// (a discarded id keeps the listener), unless they were added for an owner: then they are
// skipped once the owner is gone. A listener may carry the name of the method it stands for, so
// that queries can find what a tap calls.
template <class... Args>
class ListenerList {
public:
    using Fn = std::function<void(Args...)>;

    int Add(Fn fn, Component* owner = nullptr, std::string method = {}, MethodArg arg = {}) {
        auto e = std::make_shared<Entry>();
        e->id = nextId_++;
        e->fn = std::move(fn);
        e->owned = owner != nullptr;
        e->owner = owner;
        e->method = std::move(method);
        e->arg = std::move(arg);
        entries_.push_back(std::move(e));
        return entries_.back()->id;
    }
    void Remove(int id) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->live = false;
            return true;
        });
    }
    void Clear() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    bool Empty() const {
        for (auto& e : entries_)
            if (!e->owned || e->owner) return false;
        return true;
    }
    // Calls in the order added; listeners added meanwhile wait for the next call.
    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->live && (!e->owned || e->owner)) e->fn(args...);
    }
    // Visits (method, arg) of every named listener whose owner is still there.
    template <class F>
    void ForEachNamed(F&& f) const {
        for (auto& e : entries_)
            if (!e->method.empty() && (!e->owned || e->owner)) f(e->method, e->arg);
    }

private:
    struct Entry {
        int id = 0;
        Fn fn;
        bool owned = false;
        bool live = true;
        Ref<Component> owner;
        std::string method;
        MethodArg arg;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace engine
