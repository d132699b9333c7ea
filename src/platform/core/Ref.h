#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

template <class T>
class Ref;

/// Something that a `Ref` can point at. It counts as gone from `Retire` or its destructor, whichever comes first.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Retire(); }

    bool Alive() const { return *slot == generation; }

protected:
    Object();

    /// Makes every `Ref` to this object read as absent. Its memory may live on, so that calls under way can return.
    void Retire();

private:
    template <class T>
    friend class Ref;

    /// Slots are never freed, only reused under a higher generation, so a stale handle can always be checked.
    std::uint32_t* slot;
    std::uint32_t generation;
};

class AbsentRefError : public std::logic_error {
public:
    AbsentRefError() : std::logic_error("An absent Ref was used") {}
};

[[noreturn]] void ThrowAbsentRef();

/// A handle that does not own its target and reads as absent once the target is destroyed. `T` is an `Object`, or an
/// interface that one implements; it may be incomplete wherever the handle is only stored or read.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}

    Ref(T* object) : target(object) {
        if (!object) return;
        const Object* tracked;
        if constexpr (std::is_base_of_v<Object, T>) {
            tracked = object;
        } else {
            tracked = &dynamic_cast<const Object&>(*object);
        }
        slot = tracked->slot;
        generation = tracked->generation;
    }

    template <class U, class = std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The target, or null when absent.
    T* Get() const { return target && *slot == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* object = Get();
        if (!object) ThrowAbsentRef();
        return object;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* target = nullptr;
    const std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;
};
