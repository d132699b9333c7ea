/*
 * Looks up designed layouts by world number and, within one, records by the cell's place.
 */
#include "world/field/CustomLevelsSO.h"

#include <algorithm>

const CellInfo* IdAndLevel::RecordFor(const CellInfo& cell) const {
    if (cell.CellRow < 0 || cell.CellRow >= std::ssize(Rows)) return nullptr;
    const std::vector<CellInfo>& line = Rows[cell.CellRow].Line;
    const auto found = std::ranges::find(line, cell.CellPos, &CellInfo::CellPos);
    // Points into the layout, so it is valid only while Line stays unchanged.
    return found == line.end() ? nullptr : &*found;
}

const IdAndLevel* CustomLevelsSO::ReturnLevel(int level) const {
    const auto found = std::ranges::find(CustomLevels, level, &IdAndLevel::ID);
    return found == CustomLevels.end() ? nullptr : &*found;
}
