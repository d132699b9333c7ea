#pragma once

enum class Ease { Linear, OutQuad, OutSine, OutCirc, InBack, OutBack, OutBounce };

/// What a tween uses unless it is given another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The progress at time `t`, from exactly 0 at 0 to exactly 1 at 1.
float Eased(Ease ease, float t);
