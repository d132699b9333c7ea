#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

/// A smooth line through keys, which never overshoots them and holds its end values beyond them.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// Rises straight from 0 to 1.
    Curve() = default;
    /// `keys` are in order of time.
    Curve(std::initializer_list<Key> keys)
        : shared(keys.size() > 0 ? std::make_shared<std::vector<Key>>(keys) : nullptr) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    /// Shared between copies, because every tween that follows the curve takes one.
    std::shared_ptr<const std::vector<Key>> shared;
};
