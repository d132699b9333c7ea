/*
 * Stores entries in parallel arrays, where one slot number leads to a key, its value, its hash
 * code and its link to the next slot. A lookup turns the key into a non-negative hash, takes the
 * remainder by the capacity to pick a bucket, and follows `next` from there. `Set` and `Add` share
 * `Insert`, which takes a freed slot or the next unused one, and growth relinks all chains because
 * the remainders change. `Insert`, `Remove` and `Clear` raise `version`, by which an `Enumerator`
 * notices that it is out of date.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "framework/core/DictionaryErrors.h"
#include "framework/core/PrimeHelper.h"
#include "platform/storage/JsonForm.h"

/// A hash map whose whole state lies in plain arrays: chains are threaded through them by index, and freed slots are
/// reused, last freed first, before the arrays grow. It is walked in slot order. An operation that throws leaves it
/// unchanged. In a configuration asset it is an object with a member for each entry.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;
    using ValueRef = typename std::vector<TValue>::const_reference;
    using PrimeHelper = ::PrimeHelper;
    class Enumerator;

    // The two functions must agree: keys that are equal need the same hash, or a lookup searches
    // the wrong chain and misses the entry.
    struct Comparer {
        std::function<std::size_t(const TKey&)> hash = std::hash<TKey>();
        std::function<bool(const TKey&, const TKey&)> equals = std::equal_to<TKey>();
    };

    SerializableDictionary() : SerializableDictionary(0) {}
    explicit SerializableDictionary(Comparer comparer) : SerializableDictionary(0, std::move(comparer)) {}
    explicit SerializableDictionary(int capacity, Comparer comparer = {}) : comparer(std::move(comparer)) {
        if (capacity < 0) throw ArgumentOutOfRangeError("capacity");
        // Even a capacity of 0 gets a prime, so at least 2 buckets. The remainder by `Capacity()`
        // therefore never divides by zero.
        Resize(PrimeHelper::GetPrime(capacity));
    }

    /// From any map, or list of pairs, in its order.
    template <std::ranges::sized_range Map>
    explicit SerializableDictionary(const Map* map, Comparer comparer = {})
        : SerializableDictionary(map ? static_cast<int>(std::ranges::size(*map)) : 0, std::move(comparer)) {
        // The delegated constructor runs first, which is why it counts a null map as size 0 and
        // leaves the throw to this line.
        if (!map) throw ArgumentNullError("dictionary");
        // `Add` rejects repeated keys, so a list of pairs that holds one twice makes the
        // construction throw.
        for (const auto& [key, value] : *map) Add(key, value);
    }

    // Moving copies, so that no map is ever left without its arrays.
    SerializableDictionary(const SerializableDictionary&) = default;
    SerializableDictionary& operator=(const SerializableDictionary&) = default;

    // With 5 slots used and 2 of them freed, 3 entries are left.
    int Count() const { return count - freeCount; }
    /// How many entries fit before the arrays grow.
    int Capacity() const { return static_cast<int>(buckets.size()); }
    bool IsReadOnly() const { return false; }

    /// Throws `KeyNotFoundError`.
    ValueRef operator[](const TKey& key) const {
        const int slot = FindIndex(key);
        if (slot == kNone) throw KeyNotFoundError(TextOf(key));
        return values[slot];
    }

    TValue Get(const TKey& key, TValue defaultValue) const {
        const int slot = FindIndex(key);
        return slot == kNone ? defaultValue : values[slot];
    }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const int slot = FindIndex(key);
        // On a miss the caller's variable is overwritten with a default value, not left alone.
        value = slot == kNone ? TValue{} : values[slot];
        return slot != kNone;
    }

    bool ContainsKey(const TKey& key) const { return FindIndex(key) != kNone; }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && (*this)[pair.first] == pair.second; }

    bool ContainsValue(const TValue& value) const {
        for (int slot = 0; slot < count; ++slot) {
            if (IsLive(slot) && values[slot] == value) return true;
        }
        return false;
    }

    /// Replaces or adds.
    void Set(TKey key, TValue value) { Insert(std::move(key), std::move(value), /*add=*/false); }
    /// Throws `ArgumentError` when the key is there already.
    void Add(TKey key, TValue value) { Insert(std::move(key), std::move(value), /*add=*/true); }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    bool Remove(const TKey& key);
    /// Goes by the key alone.
    bool Remove(const Pair& pair) { return Remove(pair.first); }
    void Clear();

    // `Keys` and `Values` both go in slot order, so items at the same position belong together as
    // long as the map is not changed between the two calls.
    std::vector<TKey> Keys() const { return LiveOf(keys); }
    std::vector<TValue> Values() const { return LiveOf(values); }
    void CopyTo(std::vector<Pair>* array, int index) const;

    /// It compares keys in the standard way, whatever this map's comparer.
    std::unordered_map<TKey, TValue> AsDictionary() const {
        std::unordered_map<TKey, TValue> map;
        // `insert` keeps the first of two keys that this map tells apart but the standard
        // comparison does not.
        for (const Pair& pair : *this) map.insert(pair);
        return map;
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    // An enumerator starts before the first entry, so it has to advance once before it can be
    // read. On an empty map that step already sets `ended`.
    Enumerator begin() const { return ++GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

    Json ToJson() const;
    void FromJson(const Json& json);

private:
    static constexpr int kNone = -1;
    /// The form of a single entry, so that keys are named as in every other stored map.
    using StoredEntry = std::map<TKey, TValue>;

    static std::string TextOf(const TKey& key);
    // Enough to tell the two apart, as `HashOf` never gives a negative number. Ask only for slots
    // below `count`, since those beyond may hold old codes.
    bool IsLive(int slot) const { return hashCodes[slot] >= 0; }
    int HashOf(const TKey& key) const;
    int FindIndex(const TKey& key) const;
    void Insert(TKey key, TValue value, bool add);
    int TakeSlot();
    // Puts the slot at the head of its chain, so its hash code must be set first. With capacity 7
    // and hash code 10 the bucket is 3; if that held slot 0, linking slot 2 gives `buckets[3]` = 2
    // and `next[2]` = 0.
    void Link(int slot) { next[slot] = std::exchange(buckets[hashCodes[slot] % Capacity()], slot); }
    /// Only while no slot is free.
    void Resize(int newSize);

    template <class T>
    std::vector<T> LiveOf(const std::vector<T>& column) const {
        std::vector<T> live;
        for (int slot = 0; slot < count; ++slot) {
            if (IsLive(slot)) live.push_back(column[slot]);
        }
        return live;
    }

    /// The first slot of each chain.
    std::vector<int> buckets;
    /// `kNone` for a free slot.
    std::vector<int> hashCodes;
    /// The next slot of the chain, or of the free list.
    std::vector<int> next;
    /// The slots used so far, live and free.
    int count = 0;
    // Raised when a value is replaced too, so even `Set` on an existing key ends a walk in
    // progress.
    int version = 0;
    // Head of the list of freed slots, which runs through `next`. Freeing slot 1 and then slot 4
    // gives `freeList` = 4, `next[4]` = 1 and `next[1]` = `kNone`.
    int freeList = kNone;
    int freeCount = 0;
    std::vector<TKey> keys;
    std::vector<TValue> values;
    Comparer comparer;
};

/// Walks the live entries, by hand or in a range-for. It throws `InvalidOperationError` once the map has changed.
template <class TKey, class TValue>
class SerializableDictionary<TKey, TValue>::Enumerator {
public:
    // Only a pointer to the map is kept, so the map must outlive the enumerator.
    explicit Enumerator(const SerializableDictionary& dictionary)
        : dictionary(&dictionary), version(dictionary.version) {}

    bool MoveNext() {
        CheckVersion();
        while (index < dictionary->count && !dictionary->IsLive(index)) ++index;
        const bool found = index < dictionary->count;
        // A copy, so changing it does not reach the map. Past the end it is a default pair, and
        // further calls keep returning false.
        current = found ? Pair(dictionary->keys[index], dictionary->values[index]) : Pair();
        ended = !found;
        if (found) ++index;
        return found;
    }

    const Pair& Current() const { return current; }

    void Reset() {
        // A changed map can't be walked again by resetting; it takes a new enumerator.
        CheckVersion();
        index = 0;
        ended = false;
        current = {};
    }

    const Pair& operator*() const { return current; }
    Enumerator& operator++() {
        MoveNext();
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return ended; }

private:
    void CheckVersion() const {
        if (version == dictionary->version) return;
        throw InvalidOperationError(
            fmt::format("Enumerator version {0} != Dictionary version {1}", version, dictionary->version));
    }

    const SerializableDictionary* dictionary;
    int version;
    int index = 0;
    bool ended = false;
    Pair current{};
};

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::Remove(const TKey& key) {
    const int slot = FindIndex(key);
    if (slot == kNone) return false;

    // `link` points at whichever index leads to the slot, in the bucket or in `next`, so the head
    // of a chain needs no special case. Removing slot 2 from the chain 4, 2, 7 stops at `next[4]`
    // and sets it to 7.
    int* link = &buckets[hashCodes[slot] % Capacity()];
    while (*link != slot) link = &next[*link];
    *link = next[slot];

    hashCodes[slot] = kNone;
    // `next` now serves the free list, so the slot must have been taken out of its chain before
    // this.
    next[slot] = std::exchange(freeList, slot);
    // Resetting key and value lets go of what they hold now, not only when the slot is reused.
    keys[slot] = TKey{};
    values[slot] = TValue{};
    ++freeCount;
    ++version;
    return true;
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::Clear() {
    if (count == 0) return;
    std::ranges::fill(buckets, kNone);
    std::fill_n(keys.begin(), count, TKey{});
    std::fill_n(values.begin(), count, TValue{});
    freeList = kNone;
    // The hash codes can stay: slots at or beyond `count` are not looked at, and `Insert` writes a
    // new code before it links a slot. The arrays keep their size.
    freeCount = count = 0;
    ++version;
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::CopyTo(std::vector<Pair>* array, int index) const {
    if (!array) throw ArgumentNullError("array");
    const auto length = std::ssize(*array);
    // An index equal to the length passes here, and then only an empty map passes the next test.
    if (index < 0 || index > length) {
        throw ArgumentOutOfRangeError(fmt::format("index = {0} array.Length = {1}", index, length));
    }
    // For an array of 5, an index of 3 leaves room for 2, so a map of 3 entries throws. Both tests
    // come before the first write, so the array is not left half filled.
    if (length - index < Count()) {
        throw ArgumentError(
            fmt::format("The number of elements in the dictionary ({0}) is greater than the available space from "
                        "index to the end of the destination array {1}.",
                        Count(), length));
    }
    for (const Pair& pair : *this) (*array)[index++] = pair;
}

template <class TKey, class TValue>
Json SerializableDictionary<TKey, TValue>::ToJson() const {
    Json::Members members;
    // Converting one entry at a time keeps the slot order, where a single `std::map` of all
    // entries would sort them by key.
    for (const Pair& pair : *this) members.push_back(::ToJson(StoredEntry{pair}).AllMembers().front());
    return members;
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::FromJson(const Json& json) {
    // Filled apart from this map, so an error halfway leaves the present entries alone. It gets
    // the same comparer because the assignment at the end replaces that too.
    SerializableDictionary read(comparer);
    for (const Json::Member& member : json.AllMembers()) {
        // `Set` rather than `Add`: when two members give the same key, the later one wins instead
        // of throwing.
        for (const auto& [key, value] : ::FromJson<StoredEntry>(Json::Members{member})) read.Set(key, value);
    }
    // `read` has counted its own insertions, which could happen to equal the version an older
    // enumerator holds. One more than the present version is sure to differ from it.
    read.version = version + 1;
    *this = read;
}

template <class TKey, class TValue>
std::string SerializableDictionary<TKey, TValue>::TextOf(const TKey& key) {
    // Used for error messages: the name for a described enumeration, the number for another one,
    // the address for a pointer. Any other key type must be one that fmt can print.
    if constexpr (boost::describe::has_describe_enumerators<TKey>::value) {
        return EnumName(key);
    } else if constexpr (std::is_enum_v<TKey>) {
        return fmt::to_string(fmt::underlying(key));
    } else if constexpr (std::is_pointer_v<TKey>) {
        return fmt::to_string(fmt::ptr(key));
    } else {
        return fmt::to_string(key);
    }
}

template <class TKey, class TValue>
int SerializableDictionary<TKey, TValue>::HashOf(const TKey& key) const {
    if constexpr (std::is_pointer_v<TKey>) {
        // All lookups and insertions come through here, so a null pointer throws even when it is
        // only asked for.
        if (!key) throw ArgumentNullError("key");
    }
    // Keeps the low 31 bits, so that the result fits a non-negative `int` and can't be taken for
    // `kNone`: 0x80000005 becomes 5.
    return static_cast<int>(comparer.hash(key) & 0x7FFFFFFF);
}

template <class TKey, class TValue>
int SerializableDictionary<TKey, TValue>::FindIndex(const TKey& key) const {
    const int hash = HashOf(key);
    // In the chain, stored hash codes are compared first, so `equals` runs only for keys whose
    // whole hash matches. Freed slots are in no chain and can't be found.
    int slot = buckets[hash % Capacity()];
    while (slot != kNone && !(hashCodes[slot] == hash && comparer.equals(keys[slot], key))) slot = next[slot];
    return slot;
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::Insert(TKey key, TValue value, bool add) {
    int slot = FindIndex(key);
    // Thrown before anything is changed, so the existing value stays.
    if (slot != kNone && add) throw ArgumentError("Key already exists: " + TextOf(key));
    if (slot == kNone) {
        slot = TakeSlot();
        // The code must be stored before `Link`, which picks the bucket by it, and worked out
        // before the key is moved away. Growth in `TakeSlot` does not affect it, as it does not
        // depend on the capacity.
        hashCodes[slot] = HashOf(key);
        keys[slot] = std::move(key);
        Link(slot);
    }
    values[slot] = std::move(value);
    ++version;
}

template <class TKey, class TValue>
int SerializableDictionary<TKey, TValue>::TakeSlot() {
    if (freeCount > 0) {
        --freeCount;
        // Takes the head of the free list and makes its successor the new head.
        return std::exchange(freeList, next[freeList]);
    }
    // Reached only when the free list is empty, so all slots below `count` are live, as `Resize`
    // requires.
    if (count == Capacity()) Resize(PrimeHelper::ExpandPrime(count));
    return count++;
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::Resize(int newSize) {
    hashCodes.resize(newSize);
    next.resize(newSize);
    keys.resize(newSize);
    values.resize(newSize);
    // The old chains are dropped whole, since hash code 10 lies in bucket 3 of 7 but in bucket 10
    // of 17.
    buckets.assign(newSize, kNone);
    // Each slot keeps its number and only its links are rebuilt. A freed slot here would give a
    // negative bucket index from its code of -1.
    for (int slot = 0; slot < count; ++slot) Link(slot);
}
