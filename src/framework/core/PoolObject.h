#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Tolvex {

/// Marks an object that a pool can hold, and remembers its place there.
class PoolObject final : public Component {
public:
    /// Game seconds after which it returns to its pool by itself; never when 0 or less.
    float Lifetime = -1;

    void Init(std::string tag, int id);
    const std::string& PoolTag() const { return poolTag; }
    int PoolID() const { return poolId; }
    bool IsPooled() const { return poolId >= 0 && !poolTag.empty(); }
    /// When it was last enabled, in game seconds since the scene was loaded.
    float ActivationTime() const { return activationTime; }

    std::string ToString() const;

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::string poolTag;
    int poolId = -1;
    float activationTime = 0;
    float timer = 0;
};

}  // namespace Tolvex
