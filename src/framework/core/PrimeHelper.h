#pragma once

/// The sizes of a hash table.
struct PrimeHelper {
    static bool IsPrime(int candidate);
    /// A prime of at least `min`. Throws `ArgumentError` when that is negative.
    static int GetPrime(int min);
    /// The size that follows `oldSize`: at least twice as large, as far as an `int` allows.
    static int ExpandPrime(int oldSize);
};
