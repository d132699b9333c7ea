/*
 * Pins down the text forms of bytes, numbers and identifiers, mostly at the edges where a looser
 * reader would accept too much. The last test does the same for addresses on their way to the
 * browser.
 */
#include "platform/core/App.h"
#include "platform/core/BigInteger.h"
#include "platform/core/Encoding.h"
#include "platform/core/Guid.h"
#include "platform/core/NumberText.h"
#include "platform/storage/JsonForm.h"
#include "support/EngineTest.h"

namespace {

using TextFormsTest = EngineTest;

TEST(Base64, FollowsTheStandard) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: padding missing, too much padding, data after the padding, the URL alphabet and a
    // space.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "-_8=", "Z g="}) EXPECT_FALSE(Base64::Decode(text)) << text;
    EXPECT_EQ(Base64::DecodeUrl("-_8"), "\xFB\xFF");
    // The fifth character carries only six bits, too few for a byte.
    EXPECT_FALSE(Base64::DecodeUrl("Zm9vY"));
}

TEST(RepairUtf8, ReplacesOnlyWhatIsBroken) {
    EXPECT_EQ(RepairUtf8("aя€\U0001F41D"), "aя€\U0001F41D");
    // A sequence cut short gives one mark for its two bytes. On the next line no byte can begin or
    // continue a valid sequence, so each gets its own.
    EXPECT_EQ(RepairUtf8("\xE2\x82z"), "\uFFFDz");
    EXPECT_EQ(RepairUtf8("\xC0\x80\xED\xA0"), "\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Guid, IsFreshEveryTime) {
    EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST(BigInteger, GoesBeyond64BitsAndThroughJson) {
    const BigInteger big = BigInteger(INT64_MIN) * 100 - 7;
    // Beyond 64 bits the number is written as a string. Divided by 100 it becomes INT64_MIN, the
    // remainder being dropped, and is a plain JSON number again.
    EXPECT_EQ(ToJsonText(big), R"("-922337203685477580807")");
    EXPECT_EQ(FromJsonText<BigInteger>(ToJsonText(big)), big);
    EXPECT_EQ(ToJsonText(big / 100), "-9223372036854775808");
    EXPECT_EQ(BigInteger::Parse("010"), BigInteger(10));
    EXPECT_FALSE(BigInteger::Parse("0x10"));
}

TEST_F(TextFormsTest, NumbersAreShownTheDevicesWayAndReadWithAPoint) {
    engine->GetOutside().decimalSeparator = ",";
    // 0.3f * 100 lies slightly above 30 and must not show it; minus zero loses its sign.
    const std::pair<float, std::string_view> shown[] = {
        {1.5f, "1,5"}, {0.3f * 100, "30"}, {-0.0f, "0"}, {2e7f, "2E+07"}};
    for (const auto& [number, text] : shown) EXPECT_EQ(NumberText::General(number), text);

    EXPECT_EQ(NumberText::ParseFloat(" +1.5e1\r"), 15);
    // The comma is refused although the device shows numbers with one, and 1e99 does not fit a
    // float.
    for (const char* text : {"", "1,5", "nan", "inf", "1e99", "+-1"})
        EXPECT_FALSE(NumberText::ParseFloat(text)) << text;
}

TEST_F(TextFormsTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    engine->GetOutside().openInBrowser = [&](const std::string& address) { opened.push_back(address); };
    for (const char* address :
         {"HTTPS://example.com/a?b", "file:///etc/passwd", "-x http://a", "http://a\nb", "http://"}) {
        App::OpenUrl(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.com/a?b"));
    // One error for each refused address; the scheme's capitals do no harm.
    EXPECT_EQ(TakeErrors().size(), 4u);
}

}  // namespace
