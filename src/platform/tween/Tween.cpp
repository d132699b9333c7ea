/*
 * Keeps the state of the running tweens and advances them once per frame in the Tweens phase. A
 * state is a chain of stages with one clock: each stage waits for its delay, asks `begin` for its
 * `apply` function, feeds it eased progress and passes leftover time on. Handles only refer to a
 * state, which the system owns and erases after it has been retired or its target is gone.
 */
#include "platform/tween/Tween.h"

#include <variant>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

struct Tween::State final : Object, Recycled {
    struct Stage : Recycled {
        float seconds = 0;
        RecycledFunction<Apply()> begin;
        std::variant<Ease, Curve> ease = kDefaultEase;
        float delay = 0;
        std::unique_ptr<Stage> next;

        float ProgressAt(float t) const {
            // A custom curve need not end at 1, so the end does not ask it.
            if (t >= 1) return 1;
            const Ease* named = std::get_if<Ease>(&ease);
            return named ? Eased(*named, t) : std::get<Curve>(ease).Evaluate(t);
        }
    };

    using Object::Retire;
    void Advance(float seconds);

    Ref<Component> target;
    std::unique_ptr<Stage> first = std::make_unique<Stage>();
    Stage* current = first.get();
    Stage* last = first.get();
    float elapsed = 0;
    Apply apply;
    bool realTime = false;
    Callback<> onStart, onComplete;
};

void Tween::State::Advance(float seconds) {
    // Frame times add up with rounding errors; a stage that is this near its end is over.
    constexpr float kTolerance = 1e-5f;

    elapsed += seconds;
    for (; current; current = current->next.get()) {
        const Stage& stage = *current;
        if (elapsed < stage.delay) return;
        // An empty `apply` means that this stage has not begun yet.
        if (!apply) {
            if (current == first.get()) onStart();
            // The start callback may have killed this tween or removed its target, which `begin`
            // is about to read.
            if (!Alive() || !target) return;
            apply = stage.begin();
        }
        const float time = elapsed - stage.delay;
        if (time + kTolerance < stage.seconds) return apply(stage.ProgressAt(time / stage.seconds));
        // Emptied before the last call, so that the next round of the loop begins the following
        // stage.
        std::exchange(apply, {})(1);
        // With 0.5 seconds elapsed, a stage of 0.3 leaves 0.2 for the next one in the same frame.
        // The tolerance can make the difference slightly negative, hence the floor.
        elapsed = std::max(time - stage.seconds, 0.0f);
    }
    // Retired first, so the callback already finds this tween over.
    Retire();
    onComplete();
}

namespace {

class TweenSystem final : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // Callbacks may add tweens while this runs. The count is taken beforehand, so those wait
        // for the next frame, and the index stays good when the vector grows; the states
        // themselves do not move.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            Tween::State& tween = *tweens[i];
            if (!tween.Alive() || !tween.target || Engine::Current().IsHeld(tween.target->GetObject())) continue;
            const float seconds = tween.realTime ? Time::RealDelta() : Time::Delta();
            if (seconds > 0) Log::Guarded([&] { tween.Advance(seconds); });
        }
        // Erased only after the loop, which needs its indices and references to stay valid.
        std::erase_if(tweens, [](const auto& tween) { return !tween->Alive() || !tween->target; });
    }

    std::vector<std::unique_ptr<Tween::State>> tweens;
};

}  // namespace

Tween::Tween(Component& target, float seconds, RecycledFunction<Apply()> begin)
    : state(*Engine::Get<TweenSystem>().tweens.emplace_back(std::make_unique<State>())) {
    state->target = target;
    state->first->seconds = seconds;
    state->first->begin = std::move(begin);
}

Tween::operator bool() const { return state && state->target; }

Tween Tween::SetEase(Ease ease) const {
    state->last->ease = ease;
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    state->last->ease = std::move(curve);
    return *this;
}

// Reaches the first stage, whereas `SetEase` reaches the last, so after `Then` the two change
// different stages.
Tween Tween::SetDelay(float seconds) const {
    state->first->delay = seconds;
    return *this;
}

Tween Tween::OnRealTime(bool realTime) const {
    state->realTime = realTime;
    return *this;
}

// The stages of `next` keep their own delays and eases, but its callbacks and its choice of clock
// are dropped with its state. That state must be killed here, as it still points at stages it no
// longer owns.
Tween Tween::Then(Tween next) const {
    state->last->next = std::move(next.state->first);
    state->last = next.state->last;
    next.Kill();
    return *this;
}

Tween Tween::SetStartCallback(Callback<> callback) const {
    state->onStart = std::move(callback);
    return *this;
}

Tween Tween::SetCompleteCallback(Callback<> callback) const {
    state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (state) state->Retire();
}

void Tweens::Kill(const Component& target) {
    // Only retires and leaves the list as it is, so a callback can call this while `Run` walks the
    // same list.
    for (const auto& tween : Engine::Get<TweenSystem>().tweens) {
        if (tween->target == &target) tween->Retire();
    }
}
