/*
 * Derives place and scale afresh from a sine of real time and the offset noted at the start, so no
 * error builds up over the frames.
 */
#include "scenes/kit/IdleMotion.h"

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

namespace kit {

void IdleMotion::OnStart() { rest = GetTransform().Offset(); }

void IdleMotion::OnUpdate() {
    const double now = Time::RealNow();
    // The period is a divisor, so it must not be zero.
    const auto swing = static_cast<float>(std::sin(now * 2 * kPi / motion.seconds));

    Transform& transform = GetTransform();
    transform.SetOffset(rest + Vec3(motion.drift * swing, 0));
    transform.SetLocalScale(1 + motion.swell * swing);
}

}  // namespace kit
