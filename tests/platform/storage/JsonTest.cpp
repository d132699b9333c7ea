/*
 * Checks that described structs turn into JSON text and back, what the reader tolerates and what
 * it refuses, and that the binary form of an object is read back only when whole and of the right
 * type. Sample gathers the kinds of field to cover, among them an enum, shared pointers, an
 * optional and a map with enum keys. Many checks compare text with text or look at single fields,
 * since Sample has no comparison of its own.
 */
#include <bit>
#include <map>

#include "platform/core/Random.h"
#include "platform/storage/JsonForm.h"
#include "platform/storage/ObjectBytes.h"
#include "support/EngineTest.h"

namespace {

// A negative value makes sure that enums are not taken for unsigned numbers.
enum class Mood { Calm = -1, Busy };
BOOST_DESCRIBE_ENUM(Mood, Calm, Busy)

struct Part {
    int count = 7;
    // The member count appears in the text as _Count, so the text does not depend on the name used
    // in the code.
    static constexpr StoredName kStoredNames[] = {{"count", "_Count"}};
};
BOOST_DESCRIBE_STRUCT(Part, (), (count))

struct Sample {
    float amount = 1;
    bool on = false;
    Mood mood = Mood::Calm;
    std::string name;
    std::vector<std::shared_ptr<Part>> parts;
    std::optional<std::vector<int>> numbers;
    std::map<Mood, Color> colors;
    Vec2 place;
};
BOOST_DESCRIBE_STRUCT(Sample, (), (amount, on, mood, name, parts, numbers, colors, place))

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
    // Null stands both for an empty pointer and for an empty optional. An enum is written as its
    // number when it is a value but by its name when it is a key, as with Busy.
    const Sample sample{
        0.1f, true, Mood::Calm, "a/\"\n\1я", {nullptr, std::make_shared<Part>()}, {}, {{Mood::Busy, kRed}}, {1.5f, -2}};
    const std::string text = R"({"amount":0.1,"on":true,"mood":-1,"name":"a/\"\n\u0001я","parts":[null,{"_Count":7}],)"
                             R"("numbers":null,"colors":{"Busy":{"r":1,"g":0,"b":0,"a":1}},"place":{"x":1.5,"y":-2}})";
    EXPECT_EQ(ToJsonText(sample), text);
    EXPECT_EQ(ToJsonText(FromJsonText<Sample>(text)), text);
}

TEST(Json, ReadsADesignersShorthandSkipsUnknownNamesAndKeepsMissingFields) {
    // Each form here differs from what is written: a vector as a list, an enum by name, an enum
    // key as a number, a color as hex digits and an int as 2.0. The empty part keeps its default
    // of 7.
    const auto sample = FromJsonText<Sample>(
        R"({"place":[3,4],"odd":{"x":[]},"mood":"Busy","colors":{"-1":"#FF000000"},"parts":[{},{"_Count":2.0}]})");
    EXPECT_EQ(sample.amount, 1);
    EXPECT_EQ(sample.mood, Mood::Busy);
    EXPECT_EQ(sample.place, Vec2(3, 4));
    EXPECT_EQ(sample.colors.at(Mood::Calm), kRed.WithAlpha(0));
    EXPECT_EQ(sample.parts.at(0)->count, 7);
    EXPECT_EQ(sample.parts.at(1)->count, 2);
}

TEST(Json, RefusesMalformedTextAndWrongKinds) {
    // Among these, the text with a zero byte needs its length of 5 spelled out, as a plain literal
    // would end at that byte. 2147483648 is one more than an int can hold. The deep nesting stands
    // under an unknown name, so even a value that is skipped must end in an error and not exhaust
    // the stack.
    const std::string cases[] = {"",
                                 "null",
                                 R"({"on":true)",
                                 R"({} {})",
                                 std::string("{}\0{}", 5),
                                 R"({"on":1})",
                                 R"({"amount":"1"})",
                                 R"({"mood":"Angry"})",
                                 R"({"numbers":{}})",
                                 R"({"numbers":[1.5]})",
                                 R"({"numbers":[2147483648]})",
                                 R"({"numbers":[18446744073709551615]})",
                                 R"({"numbers":[-1e300]})",
                                 R"({"place":[1]})",
                                 R"({"colors":{"Calm":"#12345g"}})",
                                 R"({"odd":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& text : cases) EXPECT_THROW(FromJsonText<Sample>(text), JsonError) << text.substr(0, 60);
}

TEST(Json, FloatsSurviveExactly) {
    RandomSource random(5);
    for (int i = 0; i < 20'000; ++i) {
        // Random bits reach the whole range of floats, including the very small ones that random
        // numbers from an interval would hardly hit.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random.Bits()));
        // Values that are not finite do not come back as they were, so they are left to the next
        // test.
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(FromJsonText<float>(ToJsonText(value)), value);
    }
}

TEST(Json, SenselessNumbersAndBytesNeverMakeATextUnreadable) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    using Floats = std::vector<float>;
    // JSON has no form for these values, so NaN is written as 0 and an infinity as the largest
    // float of its sign.
    EXPECT_EQ(FromJsonText<Floats>(ToJsonText(Floats{NAN, INFINITY, -INFINITY})), (Floats{0, kLargest, -kLargest}));
    // 1e999 is too large even for a double, while 1e39 fits a double but not a float. Both end at
    // the largest float.
    EXPECT_EQ(FromJsonText<Floats>("[NaN, -Infinity, 1e999, 1e39, 2]"), (Floats{0, -kLargest, kLargest, kLargest, 2}));
    // The NaN in the name is plain text after an escaped quote and must be left as it is.
    EXPECT_EQ(FromJsonText<Sample>(R"({"amount":NaN,"name":"\" NaN "})").name, "\" NaN ");
    // Neither byte is valid UTF-8 here: FF never occurs in it, and D1 starts a character that does
    // not follow. Each is replaced by U+FFFD.
    EXPECT_EQ(FromJsonText<std::string>(Json("a\xFF\xD1").Text()), "a\uFFFD\uFFFD");
}

TEST(Json, FindsTheTextOfEachMemberAsItStands) {
    using Texts = std::vector<std::string_view>;
    // The texts keep their inner spacing but lose the space around them. Brackets within strings
    // must not count as nesting, and a quote after an escaped backslash does end its string.
    const std::pair<std::string_view, Texts> cases[] = {
        {"{}", {}},
        {" {\"a\\\"\":5}", {"5"}},
        {"{\"n\":NaN,\"s\":\"\\\\\",\"e\":-1e999}", {"NaN", "\"\\\\\"", "-1e999"}},
        {"{\"a\" :\r\n[ {\"]\" : \"[\"} ] ,\"b\":{}}", {"[ {\"]\" : \"[\"} ]", "{}"}},
    };
    for (const auto& [text, members] : cases) {
        EXPECT_EQ(Json::Parse(text).AllMembers().size(), members.size()) << text;
        EXPECT_EQ(Json::MemberTexts(text), members) << text;
    }
}

TEST(ObjectBytes, GiveBackOnlyAWholeObjectOfTheSameType) {
    const std::string bytes = ObjectBytes::Write(Part{3});
    EXPECT_EQ(ObjectBytes::Read<Part>(bytes)->count, 3);
    EXPECT_FALSE(ObjectBytes::Read<Sample>(bytes));
    // Tries each shorter length from 0 up to one byte less than the whole.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(ObjectBytes::Read<Part>(bytes.substr(0, size)));
}

}  // namespace
