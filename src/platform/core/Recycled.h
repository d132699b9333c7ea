#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Recycler.h"

/// A base for classes whose objects take their memory from the `Recycler`.
struct Recycled {
    static void* operator new(std::size_t size) { return Recycler::Take(size); }
    static void operator delete(void* block, std::size_t size) { Recycler::Give(block, size); }
};

template <class Signature>
class RecycledFunction;

/// Like `std::function`, but it keeps its captures in the `Recycler`'s memory, and cannot be copied.
template <class Result, class... Args>
class RecycledFunction<Result(Args...)> {
public:
    RecycledFunction() = default;
    template <class Function, class = std::enable_if_t<std::is_invocable_r_v<Result, Function&, Args...>>>
    RecycledFunction(Function function) : callable(std::make_unique<Holder<Function>>(std::move(function))) {}

    explicit operator bool() const { return callable != nullptr; }
    Result operator()(Args... args) const { return callable->Call(std::forward<Args>(args)...); }

private:
    struct Callable : Recycled {
        virtual ~Callable() = default;
        virtual Result Call(Args... args) = 0;
    };

    template <class Function>
    struct Holder final : Callable {
        explicit Holder(Function function) : function(std::move(function)) {}
        Result Call(Args... args) override { return function(std::forward<Args>(args)...); }

        Function function;
    };

    std::unique_ptr<Callable> callable;
};
