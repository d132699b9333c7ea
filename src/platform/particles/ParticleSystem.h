#pragma once

#include <vector>

#include "platform/particles/ParticleSettings.h"
#include "platform/render/Drawable.h"

class ParticleWorld;
class RandomSource;
class Sprite;

/// An effect made of small sprites. It costs nothing while it has nothing to show, and loses its particles when its
/// object is deactivated. `Play` and `Stop` also reach the systems on the objects below it, unless told not to.
class ParticleSystem final : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings);

    /// Starts from the beginning, keeping the particles that are alive; a loop that is running just goes on.
    /// Does nothing on an inactive object.
    void Play(bool withChildren = true);
    /// Emits no more; the particles that are alive live out their time.
    void Stop(bool withChildren = true);
    /// Emitting, or still showing particles.
    bool IsPlaying() const { return emitting || !particles.empty(); }

    float Duration() const { return settings.duration; }
    float SimulationSpeed() const { return settings.simulationSpeed; }
    void SetLooping(bool value) { settings.looping = value; }
    /// For the particles emitted from now on.
    void SetStartColor(Color value) { settings.color = value; }

    void Draw(SceneView& view) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleWorld;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        /// From 0 to 1, at `ageRate` a second.
        float age;
        float ageRate;
    };

    /// Only a system that is awake is stepped and drawn.
    void Wake();
    void Sleep();
    void Step(RandomSource& random);
    void Advance(float seconds);
    /// How many particles are due in that time.
    int CountDue(float seconds);
    Particle MakeParticle(RandomSource& random) const;

    ParticleSettings settings;
    const Sprite* sprite = nullptr;
    std::vector<Particle> particles;
    bool awake = false;
    bool emitting = false;
    bool burstDue = false;
    float elapsed = 0;
    /// The fraction of a particle that the rate has built up.
    float owed = 0;
};
