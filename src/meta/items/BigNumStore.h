#pragma once

#include <memory>

#include "meta/Lookup.h"
#include "meta/items/BigNum.h"
#include "platform/core/Event.h"

namespace Tolvex {

/// Amounts of unlimited size by identifier. It keeps copies of what is added, and hands out its own records.
class BigNumStore {
public:
    /// The amount as it is now stored, and what was added or removed.
    using OnBigNumChange = Event<const BigNum&, const BigNum&>;

    /// Never null: what is not stored is answered by a new amount of 0, which stays outside the store.
    std::shared_ptr<BigNum> Get(std::string_view uid) const;
    bool Add(BigNum number);
    /// May leave a negative amount.
    bool Remove(BigNum number);
    bool Has(const BigNum& number) const;

    ByName<std::shared_ptr<BigNum>> BigData;
    OnBigNumChange EventOnBigNumChange;

private:
    std::shared_ptr<BigNum> Stored(std::string_view uid) const;
};
BOOST_DESCRIBE_STRUCT(BigNumStore, (), (BigData))

}  // namespace Tolvex
