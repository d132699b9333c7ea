/*
 * Poses a bee without recorded clips: each of three states works out its pose from sine waves of
 * the elapsed seconds. `BuildModel` hangs the named model under a figure, then gives the figure
 * and its two wings to one animator, whose parameters pick the state and set the tilt of flight.
 */
#include "scenes/bees/BeeModel.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/model/Models.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "scenes/bees/BeeBearing.h"
#include "world/bees/BeeVisual.h"

namespace bees {
namespace {

// Indices into a pose, so this order must match the order in which `AddAnimator` adds the parts.
enum Part { kFigure, kLeftWing, kRightWing };

// Neither divides a usual frame rate, so the wings never seem to stand still.
constexpr float kRestingWingBeats = 11.3f;
constexpr float kWorkingWingBeats = 17.3f;
constexpr float kWingSwing = 28;
/// In step with the picks from a flower.
constexpr float kDipsPerSecond = 2.5f;

/// Gives each bee a rhythm of its own, so that a swarm does not bob in step.
struct Rhythms final : System {
    RandomSource random;
};

float Wave(float seconds, float perSecond) { return std::sin(2 * kPi * perSecond * seconds); }

void Flap(Animator::Pose pose, float seconds, float beats) {
    pose[kRightWing].degrees.z = kWingSwing * Wave(seconds, beats);
    // Mirrors the angle just written, so the right wing has to be set first.
    pose[kLeftWing].degrees.z = -pose[kRightWing].degrees.z;
}

void Hover(float seconds, Animator::Pose pose) {
    Flap(pose, seconds, kRestingWingBeats);
    pose[kFigure].offset.y = 0.07f * Wave(seconds, 0.7f);
    pose[kFigure].degrees = {-12 + 3 * Wave(seconds + 0.3f, 0.7f), 0, 3 * Wave(seconds, 0.31f)};
}

void Fly(float seconds, float haste, Animator::Pose pose) {
    Flap(pose, seconds, kWorkingWingBeats);
    pose[kFigure].offset.y = 0.04f * Wave(seconds, 1.7f);
    pose[kFigure].degrees.x = 7 * haste;
}

void Dip(float seconds, Animator::Pose pose) {
    Flap(pose, seconds, kWorkingWingBeats);
    const float depth = 0.5f + 0.5f * Wave(seconds, kDipsPerSecond);
    pose[kFigure].offset = {0, -0.16f * depth, 0.12f * depth};
    pose[kFigure].degrees.x = 4 + 16 * depth;
    pose[kFigure].scale = {1 + 0.05f * depth, 1, 1 - 0.05f * depth};
}

void AddAnimator(SceneObject& root, SceneObject& figure) {
    Animator& animator = root.Add<Animator>();
    for (SceneObject* part : {&figure, figure.FindChild("WingL"), figure.FindChild("WingR")}) {
        animator.AddPart(part->GetTransform());
    }
    const float phase = Engine::Get<Rhythms>().random.Range(0.0f, 10.0f);
    animator.AddState({"Hover", [phase](float seconds, Animator::Pose pose) { Hover(seconds + phase, pose); }});
    animator.AddState({"Fly", [phase, &animator](float seconds, Animator::Pose pose) {
                           Fly(seconds + phase, Clamp01(animator.GetFloat("fSpeedMultiplier")), pose);
                       }});
    // Takes no phase, since a random shift would put the dips out of step with the picks.
    animator.AddState({"Dip", Dip});
    animator.AddTransition({.to = "Dip", .parameter = "bAttack"});
    animator.AddTransition({.to = "Fly", .parameter = "bMoving"});
    animator.AddTransition({.to = "Hover", .parameter = "bMoving", .is = false, .blendSeconds = 0.25f});
}

}  // namespace

// The model goes in before the animator, which looks up `WingL` and `WingR` below the figure, so
// every model needs both.
void BuildModel(SceneObject& root, const std::string& model) {
    SceneObject& figure = root.AddChild("Figure");
    AddModel(figure, model);
    root.Add<EvoForm>();
    AddAnimator(root, figure);
    root.Add<BeeBearing>(model);
}

}  // namespace bees
