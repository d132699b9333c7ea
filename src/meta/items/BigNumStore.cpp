/*
 * Keeps each amount in a shared record and raises the event once the change is stored. `Stored`
 * answers null for an unknown identifier, where `Get` makes a record that `Add` then puts into the
 * map.
 */
#include "meta/items/BigNumStore.h"

#include "platform/core/Log.h"

namespace Tolvex {

std::shared_ptr<BigNum> BigNumStore::Stored(std::string_view uid) const {
    const auto* stored = FindByKey(BigData, uid);
    return stored ? *stored : nullptr;
}

std::shared_ptr<BigNum> BigNumStore::Get(std::string_view uid) const {
    const auto stored = Stored(uid);
    return stored ? stored : std::make_shared<BigNum>(BigNum{std::string(uid)});
}

bool BigNumStore::Add(BigNum number) {
    if (number.UID.empty()) return false;
    const auto stored = Get(number.UID);
    // Changed in place, so whoever holds a known record sees the new amount.
    stored->Amount = stored->Amount + number.Amount;
    BigData[number.UID] = stored;
    EventOnBigNumChange.Raise(*stored, number);
    return true;
}

bool BigNumStore::Remove(BigNum number) {
    if (number.UID.empty() || BigData.empty()) return false;
    // With `Get`, an unknown identifier would be subtracted from a record that nobody keeps.
    const auto stored = Stored(number.UID);
    if (!stored) {
        Log::Error("Unable remove BigNum -> there is no such number!");
        return false;
    }
    stored->Amount = stored->Amount - number.Amount;
    EventOnBigNumChange.Raise(*stored, number);
    return true;
}

bool BigNumStore::Has(const BigNum& number) const {
    const auto stored = Stored(number.UID);
    // What is not stored fails even for an amount of 0.
    return stored && stored->Amount >= number.Amount;
}

}  // namespace Tolvex
