/*
 * Emits, moves and draws the small sprites of an effect. Playing wakes the system, which registers
 * it with the particle world; each step then ages and moves the living particles, adds those that
 * are due, and puts the system to sleep once it neither emits nor holds any. Particles in world
 * space are placed by the emitter's transform once, at birth, while local ones are placed anew at
 * each draw.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleWorld.h"
#include "platform/render/SceneView.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

/// An effect that is played again and again has room for this many of its bursts at once.
constexpr int kOverlappingBursts = 3;

float Roll(Between range, RandomSource& random) { return random.Range(range.min, range.max); }

// In the emitter's own space; the direction has length 1, so that the speed can scale it.
struct Launch {
    Vec3 position;
    Vec3 direction;
};

Launch RollLaunch(const ParticleSettings& settings, RandomSource& random) {
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vec3 outwards{std::cos(turn), 0, std::sin(turn)};
    if (settings.shape == EmitterShape::Ring) return {outwards * settings.radius, outwards};
    if (settings.shape == EmitterShape::Cone) {
        // The root spreads particles evenly over the disc: a quarter of the rolls fall below 0.25
        // and so land within half the radius. The same share sets the lean, from upright at the
        // centre to the full cone angle at the rim.
        const float share = std::sqrt(random.Value());
        const float lean = glm::radians(settings.coneAngle) * share;
        return {outwards * settings.radius * share, outwards * std::sin(lean) + kUp * std::cos(lean)};
    }
    // An even roll of height gives directions spread evenly over a sphere. The level part
    // completes the unit length: height 0.6 leaves 0.8.
    const float height = random.Range(settings.shape == EmitterShape::Dome ? 0.0f : -1.0f, 1.0f);
    const Vec3 direction = outwards * std::sqrt(1 - height * height) + kUp * height;
    // The cube root fills the volume evenly; a roll of 0.125 lands at half the radius.
    return {direction * settings.radius * std::cbrt(random.Value()), direction};
}

template <class Action>
void ForSystemsBelow(const SceneObject& object, Action action) {
    // The object itself is left out; callers deal with their own system.
    for (const auto& child : object.Children()) {
        child->ForEach<ParticleSystem>(action);
        ForSystemsBelow(*child, action);
    }
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

void ParticleSystem::OnCreate() {
    sprite = Sprite::Load(settings.sprite);
    const float steadyCount = std::ceil(settings.rate * settings.lifetime.max);
    // This room is also the limit that `Step` keeps to. A burst of 10, a rate of 5 and a lifetime
    // of up to 2 seconds reserve 30 + 10 + 1 = 41.
    particles.reserve(settings.burst * kOverlappingBursts + static_cast<int>(steadyCount) + 1);
}

void ParticleSystem::OnEnable() {
    // Systems below decide by their own `playOnEnable`.
    if (settings.playOnEnable) Play(/*withChildren=*/false);
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
    Sleep();
}

void ParticleSystem::Play(bool withChildren) {
    // Comes before the test of this system's own state, so the call goes down even when this
    // system is inactive or already looping. Passing false avoids repeats, as the walk already
    // reaches every level.
    if (withChildren) ForSystemsBelow(GetObject(), [](ParticleSystem& system) { system.Play(false); });
    if (!ActiveAndEnabled() || (emitting && settings.looping)) return;
    emitting = burstDue = true;
    elapsed = owed = 0;
    Wake();
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren) ForSystemsBelow(GetObject(), [](ParticleSystem& system) { system.Stop(false); });
    emitting = false;
}

void ParticleSystem::Wake() {
    // Guards against registering twice when an effect is played again while awake.
    if (std::exchange(awake, true)) return;
    Engine::Get<ParticleWorld>().Add(*this);
    Drawable::OnEnable();
}

void ParticleSystem::Sleep() {
    if (!std::exchange(awake, false)) return;
    Engine::Get<ParticleWorld>().Remove(*this);
    Drawable::OnDisable();
}

void ParticleSystem::Step(RandomSource& random) {
    const float seconds = (settings.realTime ? Time::RealDelta() : Time::Delta()) * settings.simulationSpeed;
    if (seconds <= 0) return;
    // Moving first frees the room of expired particles, and lets new ones start at age 0 exactly
    // where they were launched.
    Advance(seconds);
    // Particles beyond the reserved room are dropped, so the vector never reallocates here.
    for (int due = CountDue(seconds); due > 0 && particles.size() < particles.capacity(); --due) {
        particles.push_back(MakeParticle(random));
    }
    if (!IsPlaying()) Sleep();
}

void ParticleSystem::Advance(float seconds) {
    const bool inWorld = settings.space == Space::World;
    // World particles need the emitter's scale applied to gravity; local ones get it from the
    // placement when drawn.
    const float fall = settings.gravity * seconds * (inWorld ? GetTransform().WorldScale().y : 1);
    // Exponential decay does not depend on the step length: with a drag of 1, two steps of half a
    // second slow as much as one of a second.
    const float slowing = std::exp(-settings.drag * seconds);
    const Vec3 pivot = inWorld ? GetTransform().Position() : Vec3(0);
    const Quat swirl = glm::angleAxis(glm::radians(settings.swirl) * seconds, kUp);

    for (Particle& particle : particles) {
        particle.age += particle.ageRate * seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity = (particle.velocity - kUp * fall) * slowing;
        particle.position += particle.velocity * seconds;
        if (settings.swirl != 0) {
            particle.position = pivot + swirl * (particle.position - pivot);
            // The velocity turns along with the position, so particles curve round the axis.
            particle.velocity = swirl * particle.velocity;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
}

int ParticleSystem::CountDue(float seconds) {
    if (!emitting) return 0;
    // A rate of 10 over 0.25 seconds makes 2.5: two particles now, and the half is carried over,
    // so the next such step gives three. Without looping, time past the duration earns nothing.
    owed += settings.rate * (settings.looping ? seconds : std::min(seconds, settings.duration - elapsed));
    const int steady = static_cast<int>(owed);
    owed -= static_cast<float>(steady);
    const int due = steady + (std::exchange(burstDue, false) ? settings.burst : 0);

    elapsed += seconds;
    if (elapsed >= settings.duration) {
        // A loop owes its burst again on the next step; any other effect stops emitting.
        emitting = burstDue = settings.looping;
        elapsed = 0;
    }
    return due;
}

ParticleSystem::Particle ParticleSystem::MakeParticle(RandomSource& random) const {
    const Launch launch = RollLaunch(settings, random);
    const float spin = glm::radians(Roll(settings.spin, random)) * (random.Value() < 0.5f ? -1.0f : 1.0f);
    // Age runs from 0 to 1 whatever the lifetime, so 4 seconds give a rate of 0.25. Without a
    // second colour the blend is between two equal ones.
    Particle particle{
        .position = launch.position,
        .velocity = launch.direction * Roll(settings.speed, random),
        .color = Lerp(settings.color, settings.secondColor.value_or(settings.color), random.Value()),
        .size = Roll(settings.size, random),
        .angle = spin != 0 ? random.Range(0.0f, 2 * kPi) : 0,
        .spin = spin,
        .age = 0,
        .ageRate = 1 / Roll(settings.lifetime, random),
    };
    if (settings.space == Space::World) {
        const Mat4& placement = GetTransform().LocalToWorld();
        particle.position = placement * Vec4(particle.position, 1);
        // The zero leaves out the emitter's position, so the velocity is turned and scaled but not
        // shifted.
        particle.velocity = placement * Vec4(particle.velocity, 0);
        // The length of the matrix's second column is the scale along the up axis, which stands
        // for the whole size.
        particle.size *= glm::length(placement[1]);
    }
    return particle;
}

void ParticleSystem::Draw(SceneView& view) const {
    if (!sprite) return;
    // World particles already carry the emitter's placement, so applying it again would move and
    // scale them twice.
    const Mat4 placement = settings.space == Space::Local ? GetTransform().LocalToWorld() : Mat4(1);
    const float scale = glm::length(placement[1]);
    const float tallness = sprite->Size().y / sprite->Size().x;
    for (const Particle& particle : particles) {
        const Vec3 center = placement * Vec4(particle.position, 1);
        const float reach = particle.size * scale * settings.sizeOverLife.Evaluate(particle.age) / 2;
        // The sum of half width and half height is at least the half diagonal, so a sprite at any
        // angle stays within the tested radius.
        if (!view.Sees(center, reach * (1 + tallness))) continue;

        const float cosine = std::cos(particle.angle) * reach, sine = std::sin(particle.angle) * reach;
        const float alpha = particle.color.a * settings.alphaOverLife.Evaluate(particle.age);
        // The two half axes are the camera's right and up turned by the particle's angle; the
        // second is stretched to the sprite's proportions.
        Quad quad = Quad::Around(center, view.Right() * cosine + view.Up() * sine,
                                 (view.Up() * cosine - view.Right() * sine) * tallness, sprite,
                                 particle.color.WithAlpha(alpha));
        quad.additive = settings.additive;
        view.AddQuad(quad);
    }
}
