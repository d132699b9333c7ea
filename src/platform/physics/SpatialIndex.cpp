/*
 * Files the indices of volumes by ground square, so that the candidates for a point are one slice
 * of an array. Rebuild lays the lists of all squares end to end, and Near cuts one out. The
 * squares repeat every 128 units, so a list may hold volumes from far away, and the caller still
 * has to test each one.
 */
#include "platform/physics/SpatialIndex.h"

#include <numeric>

namespace {

constexpr float kSquareSize = 2;
constexpr int kSquaresAcross = 64;

int Coordinate(float position) { return static_cast<int>(std::floor(position / kSquareSize)); }

// The mask wraps negative numbers too, so -1 becomes 63. This needs kSquaresAcross to be a power
// of two.
int Square(int x, int z) { return (z & (kSquaresAcross - 1)) * kSquaresAcross + (x & (kSquaresAcross - 1)); }

template <class Visit>
void ForSquaresNear(const Volume& volume, Visit visit) {
    const float reach = volume.reach + SpatialIndex::kReach;
    const int left = Coordinate(volume.center.x - reach);
    const int near = Coordinate(volume.center.z - reach);
    // No more than 64 squares on an axis, or the wrapping would list a volume twice in one square.
    const int right = std::min(Coordinate(volume.center.x + reach), left + kSquaresAcross - 1);
    const int far = std::min(Coordinate(volume.center.z + reach), near + kSquaresAcross - 1);
    for (int z = near; z <= far; ++z) {
        for (int x = left; x <= right; ++x) visit(Square(x, z));
    }
}

}  // namespace

void SpatialIndex::Rebuild(std::span<const Volume> volumes) {
    starts.assign(kSquaresAcross * kSquaresAcross + 1, 0);
    for (const Volume& volume : volumes) ForSquaresNear(volume, [&](int square) { ++starts[square]; });

    // Each square's mark begins at the end of its list and is at the start once the list is filled backwards.
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    entries.resize(starts.back());
    // Going backwards makes each list ascend. Counts of 2, 0 and 1 gave the marks 2, 2 and 3,
    // which end up as 0, 2 and 2.
    for (auto i = static_cast<std::uint32_t>(volumes.size()); i-- > 0;) {
        ForSquaresNear(volumes[i], [&](int square) { entries[--starts[square]] = i; });
    }
}

std::span<const std::uint32_t> SpatialIndex::Near(Vec3 point) const {
    if (entries.empty()) return {};
    const int square = Square(Coordinate(point.x), Coordinate(point.z));
    return std::span(entries).subspan(starts[square], starts[square + 1] - starts[square]);
}
