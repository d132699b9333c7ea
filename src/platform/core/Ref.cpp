#include "platform/core/Ref.h"

#include <deque>
#include <vector>

namespace {

struct SlotTable {
    std::deque<std::uint32_t> generations;  // A deque never moves its elements.
    std::vector<std::uint32_t*> free;
};

/// Never destroyed: static handles are still read while the program exits.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        slot = &slots.generations.emplace_back();
    } else {
        slot = slots.free.back();
        slots.free.pop_back();
    }
    generation = *slot;
}

void Object::Retire() {
    if (!Alive()) return;
    ++*slot;
    Slots().free.push_back(slot);
}

void ThrowAbsentRef() { throw AbsentRefError(); }
