/*
 * Holds answers back until their real time has passed, then gives them in the Completions phase.
 */
#include "platform/sdk/LocalProvider.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

void LocalProvider::Later(std::function<void()> answer, float realSeconds) {
    answers.push_back({Time::RealNow() + realSeconds, std::move(answer)});
}

void LocalProvider::Run(Phase phase) {
    if (phase != Phase::Completions) return;
    // By index: an answer may cause more.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The function is moved out before it is called, because a Later from inside it may
        // reallocate the vector. The emptied entry is what the erase below looks for. The
        // comparison is strict, so an answer due exactly now waits until the clock has moved on.
        if (answers[i].due < Time::RealNow()) Log::Guarded(std::exchange(answers[i].give, nullptr));
    }
    std::erase_if(answers, [](const Answer& answer) { return !answer.give; });
}
