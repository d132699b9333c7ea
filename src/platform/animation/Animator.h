#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Poses the parts of a model from a state machine that the game drives through named parameters. It starts in its
/// first state whenever it is enabled, and leaves the parts at rest when it is disabled.
class Animator final : public Component {
public:
    /// How one part differs from its rest pose.
    struct PartPose {
        Vec3 offset;
        Vec3 degrees;
        Vec3 scale{1};
    };
    /// One entry for each part, in the order of `AddPart`.
    using Pose = std::span<PartPose>;

    struct State {
        std::string name;
        /// Fills in the pose for that many seconds into the state. Empty for the rest pose.
        std::function<void(float seconds, Pose pose)> animate;
        /// A float parameter by which the state's time runs faster or slower.
        std::string speedParameter;
    };

    struct Transition {
        /// Empty for any state.
        std::string from;
        std::string to;
        /// A bool that has to equal `is`, or a trigger that has to be set. Empty for no condition.
        std::string parameter;
        bool is = true;
        /// How long the state has to have run.
        float after = 0;
        float blendSeconds = 0.15f;
    };

    /// The part's present local placement is its rest pose.
    void AddPart(Transform& part);
    void AddState(State state);
    /// Its states must have been added. The first transition that applies is taken.
    void AddTransition(const Transition& transition);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value) { parameters[IndexOf(name)].value = value; }
    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;

    const std::string& CurrentState() const { return states.at(current).name; }

    bool onRealTime = false;
    /// Seconds into the first state at which to start, so that a crowd does not move in step.
    float startTime = 0;

private:
    static constexpr int kNone = -1;

    struct Parameter {
        std::string name;
        float value = 0;
        bool trigger = false;
    };
    struct Part {
        Ref<Transform> transform;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Link {
        int from, to, parameter;
        bool is;
        float after, blendSeconds;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    int IndexOf(std::string_view parameter);
    int StateIndex(std::string_view name) const;
    void FollowTransitions();
    void Apply() const;

    std::vector<Parameter> parameters;
    std::vector<Part> parts;
    std::vector<State> states;
    std::vector<int> speedParameters;
    std::vector<Link> links;

    std::vector<PartPose> pose, poseLeft;
    int current = 0;
    float stateTime = 0;
    float blendSeconds = 0, blendTime = 0;
};
