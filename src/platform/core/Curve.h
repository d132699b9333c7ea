#pragma once

#include <initializer_list>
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
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys;
};
