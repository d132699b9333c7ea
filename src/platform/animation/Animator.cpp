/*
 * Moves a set of parts by states written as functions, and blends between them. States must be
 * added before the transitions that name them. Each late update follows at most one transition,
 * advances the state's time, lets its `animate` fill `pose`, blends that with the pose left behind
 * and applies the result on top of the transforms recorded in `AddPart`. `parts`, `pose` and
 * `poseLeft` share one index, as do `states` and `speedParameters`.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

// The transform as it is now becomes the base of later poses, so a part should be at rest when it
// is added.
void Animator::AddPart(Transform& part) {
    parts.push_back({part, part.Offset(), part.LocalRotation(), part.LocalScale()});
    pose.emplace_back();
    poseLeft.emplace_back();
}

void Animator::AddState(State state) {
    int speed = kNone;
    if (!state.speedParameter.empty()) {
        speed = IndexOf(state.speedParameter);
        parameters[speed].value = 1;
    }
    speedParameters.push_back(speed);
    states.push_back(std::move(state));
}

void Animator::AddTransition(const Transition& transition) {
    links.push_back({transition.from.empty() ? kNone : StateIndex(transition.from), StateIndex(transition.to),
                     transition.parameter.empty() ? kNone : IndexOf(transition.parameter), transition.is,
                     transition.after, transition.blendSeconds});
}

// The trigger stays up until a transition uses it, in whatever later frame that is.
void Animator::SetTrigger(std::string_view name) {
    Parameter& parameter = parameters[IndexOf(name)];
    parameter.value = 1;
    parameter.trigger = true;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? 0 : found->value;
}

// An unknown name is added at the end, so the indices already held by `links` and
// `speedParameters` stay right.
int Animator::IndexOf(std::string_view parameter) {
    const auto index = std::ranges::find(parameters, parameter, &Parameter::name) - parameters.begin();
    if (index == std::ssize(parameters)) parameters.push_back({std::string(parameter)});
    return static_cast<int>(index);
}

int Animator::StateIndex(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) throw std::invalid_argument("The animator has no state " + std::string(name));
    return static_cast<int>(found - states.begin());
}

void Animator::OnEnable() {
    current = 0;
    stateTime = startTime;
    blendSeconds = 0;
}

void Animator::OnDisable() {
    std::ranges::fill(pose, PartPose{});
    Apply();
}

void Animator::OnLateUpdate() {
    const float seconds = onRealTime ? Time::RealDelta() : Time::Delta();
    if (states.empty()) return;
    // This must come before `pose` is cleared, as it keeps the last frame's pose to blend from.
    FollowTransitions();

    const int speed = speedParameters[current];
    stateTime += seconds * (speed == kNone ? 1 : parameters[speed].value);
    std::ranges::fill(pose, PartPose{});
    if (states[current].animate) states[current].animate(stateTime, pose);

    blendTime += seconds;
    // A blend of 0 seconds does not get in here, so nothing is divided by 0. At 0.05 s into a
    // blend of 0.2 s, `t` is 0.25.
    if (blendTime < blendSeconds) {
        const float t = blendTime / blendSeconds;
        for (std::size_t i = 0; i < pose.size(); ++i) {
            pose[i] = {Lerp(poseLeft[i].offset, pose[i].offset, t), Lerp(poseLeft[i].degrees, pose[i].degrees, t),
                       Lerp(poseLeft[i].scale, pose[i].scale, t)};
        }
    }
    Apply();
}

void Animator::FollowTransitions() {
    for (const Link& link : links) {
        // Links are tried in the order they were added. `after` is measured in the state's own
        // time: at speed 2, a value of 1 is reached in half a second.
        if ((link.from != kNone && link.from != current) || stateTime < link.after) continue;
        Parameter* condition = link.parameter == kNone ? nullptr : &parameters[link.parameter];
        if (condition && (condition->value != 0) != link.is) continue;

        // A bool holds for many frames, so it must not restart the state that it has led to. A trigger may.
        const bool triggered = condition && condition->trigger;
        if (link.from == kNone && link.to == current && !triggered) return;
        if (triggered) condition->value = 0;
        current = link.to;
        stateTime = blendTime = 0;
        blendSeconds = link.blendSeconds;
        // In the middle of a blend this is the blended pose, so an interrupted blend goes on from
        // what is shown.
        poseLeft = pose;
        return;
    }
}

void Animator::Apply() const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        Transform* transform = part.transform.Get();
        if (!transform) continue;
        transform->SetOffset(part.position + pose[i].offset);
        // The turn is multiplied on the right, so it acts within the part's recorded rotation.
        transform->SetLocalRotation(pose[i].degrees == Vec3(0) ? part.rotation
                                                               : part.rotation * Euler(pose[i].degrees));
        transform->SetLocalScale(part.scale * pose[i].scale);
    }
}
