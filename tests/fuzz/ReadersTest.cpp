/*
 * Feeds each reader damaged copies of its own samples, then one very deep document, and fails if
 * anything is thrown. Words() loads the dictionary once, Mutate() splices its entries into the
 * copies, and the parameterised fixture runs both tests for the entries of AllReaders().
 */
#include "fuzz/Readers.h"

#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "platform/storage/Json.h"
#include "support/Rounds.h"

void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

namespace {

/// The entries of the fuzzer's dictionary.
std::vector<std::string> Words() {
    std::vector<std::string> words;
    std::ifstream dictionary(FUZZ_DICTIONARY);
    for (std::string line; std::getline(dictionary, line);) {
        if (line.starts_with('"')) words.push_back(Json::Parse(line).AsString());
    }
    return words;
}

void Mutate(std::string& bytes, std::mt19937& random) {
    static const std::vector<std::string> words = Words();
    const std::string& word = words.at(random() % words.size());
    // The position may equal the size, which erase, replace and insert all accept, so an empty
    // text can be mutated too.
    const std::size_t at = random() % (bytes.size() + 1), length = random() % 20;
    const std::size_t number = bytes.find_first_of("0123456789", at);
    switch (random() % 8) {
        case 0: bytes.erase(at, length); return;
        case 1: bytes.replace(at, 1, 1, static_cast<char>(random())); return;
        case 2: bytes.insert(at, bytes.substr(random() % (bytes.size() + 1), length)); return;
        case 3: bytes.insert(at, word); return;
        // Mostly the text stays well-formed, so that the input gets past the parser.
        default:
            // In "[12.5,3]" with at = 0 the run spans 1 to 5, so four characters are replaced. A
            // run that reaches the end yields npos, and replace clamps the count.
            if (number != bytes.npos)
                bytes.replace(number, bytes.find_first_not_of("0123456789.", number) - number, word);
    }
}

class ReadersTest : public testing::TestWithParam<Reader> {};

TEST_P(ReadersTest, KeepsItsPromisesOnMutatedInput) {
    const std::vector<std::string> samples = GetParam().samples();
    // The fixed seed repeats the same draws on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < Rounds(2000); ++round) {
        std::string bytes = samples[random() % samples.size()];
        // Makes one to three mutations, since a count of zero still runs once.
        for (int changes = random() % 3; changes >= 0; --changes) Mutate(bytes, random);
        ASSERT_NO_THROW(GetParam().read(bytes)) << bytes;
    }
}

TEST_P(ReadersTest, SurvivesNestingThatWouldOverflowTheStack) {
    constexpr std::size_t kDepth = 200'000;
    EXPECT_NO_THROW(GetParam().read(R"({"Level":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}"));
}

INSTANTIATE_TEST_SUITE_P(, ReadersTest, testing::ValuesIn(AllReaders().begin(), AllReaders().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
