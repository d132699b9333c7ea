#pragma once

#include <vector>

#include "platform/physics/Physics.h"

namespace Tolvex {

/// Keeps the listed colliders from setting each other off, from its creation on.
class IgnoreCollisions2D final : public Component {
public:
    std::vector<Ref<Collider>> IgnoreUs;

private:
    void OnCreate() override {
        for (std::size_t i = 0; i < IgnoreUs.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (IgnoreUs[i] && IgnoreUs[j]) Physics::IgnoreCollision(*IgnoreUs[i], *IgnoreUs[j]);
            }
        }
    }
};

}  // namespace Tolvex
