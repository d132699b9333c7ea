#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"

/// Names one listener of one event.
enum class Subscription : std::uint32_t { None };

/// Calls its listeners in subscription order, skipping those whose owner is destroyed. A listener may subscribe,
/// unsubscribe or destroy the event during a raise; one that is added then is first called by the next raise.
/// A copy starts without listeners, so records that carry an event can be copied.
template <class... Args>
class Event {
public:
    constexpr Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// Listens for as long as `owner` lives. `action` is a member function of `owner`, or any callable.
    template <class Owner, class Action>
    Subscription Subscribe(Owner& owner, Action action) {
        return Add({.owned = Callback<Args...>(owner, std::move(action))});
    }

    /// Listens until unsubscribed.
    Subscription Subscribe(std::function<void(Args...)> action) { return Add({.unowned = std::move(action)}); }

    void Unsubscribe(Subscription subscription) {
        Remove([&](const Listener& listener) { return listener.id == subscription; });
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Object& owner) {
        Remove([&](const Listener& listener) { return listener.owned.OwnedBy(owner); });
    }

    void Clear() {
        Remove([](const Listener&) { return true; });
    }

    void Raise(Args... args) const {
        if (!list) return;
        const std::shared_ptr<List> raised = list;
        for (std::size_t i = 0, count = raised->size(); i < count; ++i) {
            const Listener& listener = *(*raised)[i];
            if (!listener.Listens()) continue;
            if (listener.unowned) {
                listener.unowned(args...);
            } else {
                listener.owned(args...);
            }
        }
    }

private:
    struct Listener {
        Callback<Args...> owned;
        std::function<void(Args...)> unowned;
        Subscription id = Subscription::None;

        bool Listens() const { return id != Subscription::None && (unowned || owned); }
    };
    using List = std::vector<std::unique_ptr<Listener>>;

    Subscription Add(Listener listener) {
        if (!list) list = std::make_shared<List>();
        const bool raising = list.use_count() > 1;
        if (!raising) std::erase_if(*list, [](const auto& old) { return !old->Listens(); });
        listener.id = Subscription{++lastId};
        return list->emplace_back(std::make_unique<Listener>(std::move(listener)))->id;
    }

    template <class Match>
    void Remove(Match matches) {
        if (!list) return;
        for (const auto& listener : *list) {
            if (matches(*listener)) listener->id = Subscription::None;
        }
    }

    std::shared_ptr<List> list;
    std::uint32_t lastId = 0;
};
