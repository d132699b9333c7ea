/*
 * Turns the time of a tween, as a fraction, into eased progress.
 */
#include "platform/tween/Ease.h"

#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

float Eased(Ease ease, float t) {
    // Both ends are answered before a curve is asked, so no rounding inside a curve can shift the
    // start or the end.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::OutCirc: return glm::circularEaseOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    return t;
}
