#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Ref.h"

/// A function tied to the object that it works on: once that owner is destroyed, calling it does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// `action` is a member function of `owner`, or anything callable with `Args`.
    template <class Owner, class Action>
    Callback(Owner& owner, Action action) : owner(static_cast<const Object*>(&owner)) {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            function = [target = &owner, action](Args... args) { (target->*action)(std::forward<Args>(args)...); };
        } else {
            function = std::move(action);
        }
    }

    /// Whether calling it does something: its owner still lives.
    explicit operator bool() const { return static_cast<bool>(owner); }
    /// Whether it was given something to call, even if its owner has gone since.
    bool IsSet() const { return static_cast<bool>(function); }
    bool OwnedBy(const Object& object) const { return owner.Get() == &object; }

    void operator()(Args... args) const {
        if (owner) function(std::forward<Args>(args)...);
    }

private:
    Ref<const Object> owner;
    std::function<void(Args...)> function;
};
