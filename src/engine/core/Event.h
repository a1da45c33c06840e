#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using Action = std::function<void()>;

// A list of listeners, called in the order they were added. A listener whose owner is gone is skipped.
// The list may change, and the event itself may go, while it is being raised: a raise calls the listeners it began
// with.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Add(Owner owner, Callback callback) {
        auto next = std::make_shared<std::vector<Listener>>();
        if (listeners) {
            for (const Listener& listener : *listeners) {
                if (!listener.owner.IsGone()) next->push_back(listener);
            }
        }
        next->push_back({owner, std::move(callback)});
        listeners = std::move(next);
    }

    // Replaces every listener by this one.
    void Set(Owner owner, Callback callback) {
        Clear();
        Add(owner, std::move(callback));
    }

    template <class T, class Base, class Result>
    void Add(T* owner, Result (Base::*method)(Args...)) {
        Add(owner, Bind(owner, method));
    }

    template <class T, class Base, class Result>
    void Set(T* owner, Result (Base::*method)(Args...)) {
        Set(owner, Bind(owner, method));
    }

    void Clear() { listeners.reset(); }

    bool HasListener() const {
        if (!listeners) return false;
        for (const Listener& listener : *listeners) {
            if (!listener.owner.IsGone()) return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        const auto raised = listeners;
        if (!raised) return;
        for (const Listener& listener : *raised) {
            if (!listener.owner.IsGone()) listener.callback(args...);
        }
    }

private:
    struct Listener {
        Owner owner;
        Callback callback;
    };

    template <class T, class Method>
    static Callback Bind(T* owner, Method method) {
        return [owner, method](Args... args) { (owner->*method)(args...); };
    }

    std::shared_ptr<const std::vector<Listener>> listeners;
};

template <class Signature>
class Delegate;

// A question put to one listener. With no listener, or once its owner is gone, the answer is Result{}.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    void Set(Owner newOwner, std::function<Result(Args...)> newCallback) {
        owner = newOwner;
        callback = std::move(newCallback);
    }

    void Clear() { callback = nullptr; }
    bool HasListener() const { return callback && !owner.IsGone(); }

    Result operator()(Args... args) const {
        if (!HasListener()) return Result();
        const auto asked = callback;
        return asked(args...);
    }

private:
    Owner owner = Owner::None();
    std::function<Result(Args...)> callback;
};

}  // namespace engine
