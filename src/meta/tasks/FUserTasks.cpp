/*
 * Finds and swaps tasks by their `Index` rather than by position, and judges whether a stored set
 * still serves today. A search passes over empty places, but one of them makes the set invalid.
 */
#include "meta/tasks/FUserTasks.h"

#include <algorithm>

namespace Tolvex {
namespace {

auto PlaceOf(auto& tasks, int index) {
    return std::ranges::find_if(tasks, [&](const TaskPtr& task) { return task && task->Index == index; });
}

}  // namespace

TaskPtr FUserTasks::Get(int index) const {
    const auto place = PlaceOf(Data, index);
    return place == Data.end() ? nullptr : *place;
}

bool FUserTasks::ReplaceTask(int index, TaskPtr task) {
    const auto place = PlaceOf(Data, index);
    if (place == Data.end()) return false;
    *place = std::move(task);
    return true;
}

// A set made at 23:50 UTC lapses ten minutes later; a date ahead of today still counts.
bool FUserTasks::Valid() const {
    return !Data.empty() && !Created.IsZero() && Created.Date() >= DateTime::UtcNow().Date() &&
           std::ranges::all_of(Data, [](const TaskPtr& task) { return task && task->Valid(); });
}

}  // namespace Tolvex
