#pragma once

#include <functional>
#include <optional>
#include <string>

/// Watches the progress, and reports each step forward: "pollen" and "honey" (the first of each), "cell", "bee",
/// "upgrade" and "world N".
class Milestones {
public:
    /// With the real seconds since the game started.
    using Report = std::function<void(double seconds, const std::string& what)>;

    explicit Milestones(Report report) : report(std::move(report)) {}

    /// To be called after every frame.
    void Look();

private:
    struct Tally {
        int world, cells, bees, upgrades;
    };

    Report report;
    std::optional<Tally> last;
    bool seenPollen = false, seenHoney = false;
};
