#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

/// What a suspended routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
/// After the late updates of this frame; of the next frame when asked for at that very point.
Wait EndOfFrame();
/// Game time; at least until the next frame.
Wait Seconds(float seconds);
/// Real time; at least until the next frame.
Wait RealSeconds(float seconds);
/// Does not wait at all when `condition` already holds; otherwise asks once a frame.
Wait Until(std::function<bool()> condition);

/// A coroutine that a component runs over several frames (`Component::Run`). It may `co_await` a `Wait`, or another
/// routine to its end. Its parameters go by value, and it is never a lambda with captures: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs to the next wait, or to the end. What the routine throws comes out here.
    void Resume();
    bool Done() const { return frame.done(); }
    const Wait& Waiting() const;

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    struct Pause {
        bool over;

        bool await_ready() const noexcept { return over; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct Join {
        Routine& inner;
        promise_type& outer;

        bool await_ready() const noexcept { return inner.Done(); }
        void await_suspend(std::coroutine_handle<>) const noexcept { outer.inner = &inner; }
        void await_resume() const;
    };

    // Routines start and end all the time, so their frames are recycled.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(Wait next);
    Join await_transform(Routine&& routine);

    /// Resumes the innermost routine, then each outer one whose inner has ended.
    void Advance();

    Wait wait;
    Routine* inner = nullptr;
    std::exception_ptr error;
};
