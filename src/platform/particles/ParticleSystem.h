#pragma once

#include <vector>

#include "platform/particles/ParticleSettings.h"
#include "platform/scene/Component.h"

/// An effect made of small sprites. It costs nothing while it has nothing to show, and loses its particles when its
/// object is deactivated. `Play` and `Stop` also reach the systems on the objects below it, unless told not to.
class ParticleSystem final : public Component {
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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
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

    ParticleSettings settings;
    std::vector<Particle> particles;
    bool emitting = false;
};
