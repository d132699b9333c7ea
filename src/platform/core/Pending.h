#pragma once

#include <memory>
#include <optional>

#include "platform/core/Routine.h"

/// The handle of a load or a request that ends on a later frame. Dropping its last copy cancels the work, so what a
/// routine waits for ends with that routine:
///
///     const auto load = Addressables::Instantiate(address);
///     co_await load.Finished();
///     if (load.Result()) ...
template <class T>
class [[nodiscard]] Pending {
public:
    /// Where the worker puts the result; expired once nobody waits for it.
    using Outlet = std::weak_ptr<std::optional<T>>;

    bool Done() const { return result->has_value(); }
    /// Throws until it is done.
    const T& Result() const { return result->value(); }
    Wait Finished() const {
        return Until([outlet = GetOutlet()] { return outlet.expired() || outlet.lock()->has_value(); });
    }

    Outlet GetOutlet() const { return result; }

private:
    std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
};
