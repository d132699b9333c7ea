#pragma once

#include <functional>
#include <vector>

#include "platform/scene/System.h"

/// The base of a provider that serves an SDK on the device itself, and answers as a remote one would: on a later
/// frame, whatever the time scale.
class LocalProvider : public System {
protected:
    void Later(std::function<void()> answer, float realSeconds = 0);

private:
    struct Answer {
        double due;
        std::function<void()> give;
    };

    void Run(Phase phase) final;

    std::vector<Answer> answers;
};
