/*
 * Builds the waits and drives nested routines from the outermost one. `Resume` and `Waiting` both
 * follow the `inner` pointers down, so the caller sees what the innermost routine waits for.
 * Resuming does not check that the wait is over; that is up to the caller.
 */
#include "platform/core/Routine.h"

#include "platform/core/Recycler.h"
#include "platform/core/Time.h"

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Seconds(float seconds) { return {Wait::Kind::GameTime, Time::Now() + seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, Time::RealNow() + seconds}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

void Routine::Resume() {
    promise_type& promise = frame.promise();
    promise.Advance();
    if (promise.error) std::rethrow_exception(promise.error);
}

const Wait& Routine::Waiting() const {
    const promise_type& promise = frame.promise();
    return promise.inner ? promise.inner->Waiting() : promise.wait;
}

void* Routine::promise_type::operator new(std::size_t size) { return Recycler::Take(size); }
void Routine::promise_type::operator delete(void* memory, std::size_t size) { Recycler::Give(memory, size); }

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {wait.kind == Wait::Kind::Condition && wait.condition()};
}

// The inner routine runs at once to its first wait. If it ends there, the outer one goes on
// without suspending.
Routine::promise_type::Join Routine::promise_type::await_transform(Routine&& routine) {
    routine.frame.promise().Advance();
    return {routine, *this};
}

void Routine::promise_type::Join::await_resume() const {
    if (const auto& innerError = inner.frame.promise().error) std::rethrow_exception(innerError);
}

void Routine::promise_type::Advance() {
    if (inner) {
        inner->frame.promise().Advance();
        if (!inner->Done()) return;
        // Cleared before the outer frame resumes, since that frame may then destroy the inner
        // routine.
        inner = nullptr;
    }
    Frame::from_promise(*this).resume();
}
