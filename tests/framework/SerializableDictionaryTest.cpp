/*
 * Compares the dictionary with a standard map over thousands of random steps, then pins down what
 * such a comparison cannot see. That covers the growth of the table, the order in which freed
 * slots are used again, the kind and text of each error, and the JSON form. The tests rely on
 * enumeration following the slots, so the order of keys shows where each entry was put.
 */
#include "framework/core/SerializableDictionary.h"

#include <gmock/gmock.h>

#include "platform/core/Random.h"

namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Numbers = SerializableDictionary<int, int>;

enum class Fruit { Apple, Pear };
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

TEST(SerializableDictionary, AgreesWithAStandardMapThroughCollisionsRemovalsAndGrowth) {
    // Four neighbouring keys share a hash, and keys from 4 up give huge unsigned values: 5 / 4 is
    // 1, and -1 becomes the largest size_t. This exercises collisions and the reduction to a
    // bucket together.
    Numbers numbers(Numbers::Comparer{.hash = [](int key) { return static_cast<std::size_t>(-(key / 4)); }});
    std::unordered_map<int, int> model;
    RandomSource random(1);
    for (int step = 0; step < 3000; ++step) {
        const int key = random.Range(0, 200);
        if (step == 1500) {
            numbers.Clear();
            model.clear();
        } else if (random.Value() < 0.4f) {
            ASSERT_EQ(numbers.Remove(key), model.erase(key) == 1);
        } else {
            numbers.Set(key, model[key] = step);
        }
        ASSERT_EQ(numbers.Count(), std::ssize(model));
    }
    EXPECT_EQ(numbers.AsDictionary(), model);
    // Stored values are step numbers from 0 up, so -1 can only mean a missing key.
    for (int key = 0; key < 200; ++key) EXPECT_EQ(numbers.Get(key, -1), model.contains(key) ? model[key] : -1);
}

TEST(SerializableDictionary, GrowsByPrimesAndReusesTheLastFreedSlotFirst) {
    Numbers numbers;
    std::vector<int> sizes;
    for (int key = 0; key < 200; ++key) {
        numbers.Add(key, 0);
        if (sizes.empty() || sizes.back() != numbers.Capacity()) sizes.push_back(numbers.Capacity());
    }
    // Each size is at least double the last but not always the nearest prime: 37 doubled is 74,
    // the next prime is 79, yet 89 is taken.
    EXPECT_THAT(sizes, ElementsAre(3, 7, 17, 37, 89, 197, 431));
    EXPECT_EQ(PrimeHelper::GetPrime(10'000'000), 10'000'019);
    // Doubling two billion would overflow an int, so growth stops at this limit.
    EXPECT_EQ(PrimeHelper::ExpandPrime(2'000'000'000), 2'146'435'069);

    const std::map<int, int> source{{1, 10}, {2, 20}, {3, 30}};
    Numbers small(&source);
    small.Remove(1);
    // The pair's value is not compared: key 2 holds 20 and is removed all the same. Slot 0 was
    // freed first and slot 1 last, so 4 goes into slot 1 and 5 into slot 0.
    small.Remove({2, 999});
    EXPECT_FALSE(small.ContainsValue(0)) << "Freed slots hold no values";
    small.Add(4, 40);
    EXPECT_THAT(small.Keys(), ElementsAre(4, 3));
    small.Add(5, 50);
    EXPECT_THAT(small.Values(), ElementsAre(50, 40, 30));
}

TEST(SerializableDictionary, ErrorsHaveTheirOwnKindsAndChangeNothing) {
    Numbers numbers;
    numbers.Add(1, 10);
    // Taken at version 1. The failing calls below must not raise the version, or the first
    // MoveNext would throw too.
    auto walk = numbers.GetEnumerator();
    std::vector<Numbers::Pair> array(1);

    EXPECT_THAT([&] { numbers.Add(1, 11); }, ThrowsMessage<ArgumentError>(StrEq("Key already exists: 1")));
    EXPECT_THAT([&] { numbers[2]; }, ThrowsMessage<KeyNotFoundError>(StrEq("2")));
    EXPECT_THAT([&] { numbers.CopyTo(&array, 2); },
                ThrowsMessage<ArgumentOutOfRangeError>(StrEq("index = 2 array.Length = 1")));
    // An index equal to the length is in range but leaves no room for the one pair, hence the
    // other kind of error.
    EXPECT_THROW(numbers.CopyTo(&array, 1), ArgumentError);
    EXPECT_THROW(Numbers(-1), ArgumentOutOfRangeError);
    EXPECT_THROW((SerializableDictionary<const int*, bool>().ContainsKey(nullptr)), ArgumentNullError);
    EXPECT_FALSE(numbers.Remove(2));

    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), Numbers::Pair(1, 10));
    numbers.Set(1, 12);
    EXPECT_THAT([&] { walk.MoveNext(); },
                ThrowsMessage<InvalidOperationError>(StrEq("Enumerator version 1 != Dictionary version 2")));
}

TEST(SerializableDictionary, ADesignerWritesItAsAnObject) {
    const std::string text = R"({"Pear":"green","Apple":"red"})";
    auto colours = FromJsonText<SerializableDictionary<Fruit, std::string>>(text);
    EXPECT_EQ(colours[Fruit::Apple], "red");
    // Plum is no Fruit, so the whole read fails, and Apple is still "red" in the text compared
    // below.
    EXPECT_THROW(FromJson(Json::Parse(R"({"Apple":"gold","Plum":"blue"})"), colours), JsonError);
    EXPECT_EQ(ToJsonText(colours), text);
}

}  // namespace
