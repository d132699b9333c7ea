/*
 * Reads the words of one model statement as typed options. The constructor puts the variables'
 * values into the words; after that each reader removes the words it takes, and ExpectAllTaken
 * refuses what is left, so a misspelt option does not pass unnoticed. The order of calls matters:
 * a flag has to be asked for before Argument, which takes the first word without an equals sign.
 * Text finds a "name=value" word, and the readers of numbers, vectors and colours convert what it
 * returns. Errors go through Fail, which throws with the statement's model and line.
 */
#include "platform/model/ModelOptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

constexpr int kLargestCount = 256;
constexpr size_t kHexColorLength = 7;

// Keeps empty items, so "1," gives "1" and an empty one, and an empty text gives a single empty
// item. ToNumber and ToColor refuse those, which makes a stray comma an error.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> items;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

bool IsBare(const std::string& word) { return word.find('=') == std::string::npos; }

bool IsPoint(const std::string& word) { return IsBare(word) && word.find(',') != std::string::npos; }

}  // namespace

ModelOptions::ModelOptions(const ModelStatement& statement, const ModelVariables& variables) : statement(statement) {
    for (const std::string& word : statement.words) words.push_back(Substitute(word, variables));
}

std::string ModelOptions::Argument(std::string_view meaning) {
    const auto found = std::ranges::find_if(words, IsBare);
    if (found == words.end()) Fail(fmt::format("'{}' needs {}", statement.keyword, meaning));
    std::string argument = std::move(*found);
    words.erase(found);
    return argument;
}

int ModelOptions::CountArgument() { return ToCount(Argument("a count")); }

bool ModelOptions::Flag(std::string_view name) { return std::erase(words, name) > 0; }

// Takes the first match only: of "at=1 at=2" the second stays behind for ExpectAllTaken to refuse,
// unless the name is asked for again. The equals sign has to follow directly, so "step" does not
// match "steps=3".
std::optional<std::string> ModelOptions::Text(std::string_view name) {
    const auto found = std::ranges::find_if(words, [&](const std::string& word) {
        return word.size() > name.size() && word[name.size()] == '=' && word.starts_with(name);
    });
    if (found == words.end()) return std::nullopt;
    std::string value = found->substr(name.size() + 1);
    words.erase(found);
    return value;
}

float ModelOptions::Number(std::string_view name, float fallback) {
    const auto text = Text(name);
    return text ? ToNumber(*text) : fallback;
}

int ModelOptions::Count(std::string_view name, int fallback) {
    const auto text = Text(name);
    return text ? ToCount(*text) : fallback;
}

Vec3 ModelOptions::Vector(std::string_view name, Vec3 fallback) {
    const std::vector<float> numbers = Numbers(name);
    if (numbers.empty()) return fallback;
    // One number stands for all three, so scale=2 becomes (2, 2, 2).
    if (numbers.size() == 1) return Vec3(numbers[0]);
    if (numbers.size() != 3) Fail(fmt::format("'{}' takes one number or three", name));
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<float> ModelOptions::Numbers(std::string_view name) {
    const auto text = Text(name);
    return text ? ToNumbers(*text) : std::vector<float>();
}

std::vector<Vec3> ModelOptions::Colors(std::string_view name) {
    std::vector<Vec3> colors;
    if (const auto text = Text(name))
        for (std::string_view item : SplitAtCommas(*text)) colors.push_back(ToColor(item));
    return colors;
}

std::vector<Vec4> ModelOptions::Points(size_t dimensions, size_t least) {
    std::vector<Vec4> points;
    for (const std::string& word : words) {
        if (!IsPoint(word)) continue;
        std::vector<float> numbers = ToNumbers(word);
        if (numbers.size() != dimensions) Fail(fmt::format("the point '{}' needs {} numbers", word, dimensions));
        // Fills up with zeros: in two dimensions "1,2" becomes (1, 2, 0, 0).
        numbers.resize(4);
        points.emplace_back(numbers[0], numbers[1], numbers[2], numbers[3]);
    }
    if (points.size() < least) Fail(fmt::format("'{}' needs at least {} points", statement.keyword, least));
    // The points go only now, since the loop above was still walking over the words.
    std::erase_if(words, IsPoint);
    return points;
}

// Takes words such as "$size=2", which sets "size" to "2". A name that is set twice keeps the last
// value. In "$b=$a" the right side is already replaced, as the constructor has done that.
ModelVariables ModelOptions::Variables() {
    ModelVariables variables;
    const auto isAssignment = [](const std::string& word) { return word.starts_with('$') && !IsBare(word); };
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        if (isAssignment(word)) variables[word.substr(1, equals - 1)] = word.substr(equals + 1);
    }
    std::erase_if(words, isAssignment);
    return variables;
}

void ModelOptions::ExpectAllTaken() const {
    if (!words.empty()) Fail(fmt::format("'{}' does not take '{}'", statement.keyword, words.front()));
}

void ModelOptions::Fail(std::string_view problem) const { throw ModelError(statement.model, statement.line, problem); }

// Replaces each "$name", where the name is the longest run of letters: with w as 1.5, "at=$w,0,$w"
// becomes "at=1.5,0,1.5". A name without a value fails.
std::string ModelOptions::Substitute(std::string word, const ModelVariables& variables) const {
    // What stands before an equals sign is being set, not read.
    const size_t valueStart = IsBare(word) ? 0 : word.find('=');
    for (size_t start = word.find('$', valueStart); start != std::string::npos; start = word.find('$', start)) {
        size_t end = start + 1;
        while (end < word.size() && std::isalpha(static_cast<unsigned char>(word[end]))) ++end;
        const std::string name = word.substr(start + 1, end - start - 1);
        const auto found = variables.find(name);
        if (found == variables.end()) Fail(fmt::format("'${}' has no value", name));
        word.replace(start, end - start, found->second);
        // Goes on behind the inserted value, so that a dollar sign inside it is not read again.
        start += found->second.size();
    }
    return word;
}

// The whole text has to be a number. Parsing stops at the first character that does not fit, which
// the comparison of the end catches; "inf" and "nan" do parse, and the check for a finite value
// refuses them.
float ModelOptions::ToNumber(std::string_view text) const {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number))
        Fail(fmt::format("'{}' is not a number", text));
    return number;
}

// Going through a float lets "8.0" pass as 8, while 0, 2.5 and 257 fail.
int ModelOptions::ToCount(std::string_view text) const {
    const float number = ToNumber(text);
    if (number < 1 || number > kLargestCount || number != std::floor(number))
        Fail(fmt::format("'{}' is not a count from 1 to {}", text, kLargestCount));
    return static_cast<int>(number);
}

std::vector<float> ModelOptions::ToNumbers(std::string_view text) const {
    std::vector<float> numbers;
    for (std::string_view item : SplitAtCommas(text)) numbers.push_back(ToNumber(item));
    return numbers;
}

// Takes "#rrggbb" followed by changes in percent, applied from left to right: plus mixes towards
// white, minus towards a darker shade of the colour so far. "#ffffff-50" mixes 1 and 0.4 half and
// half, which gives 0.7 in each channel.
Vec3 ModelOptions::ToColor(std::string_view text) const {
    const std::string_view hex = text.substr(0, kHexColorLength);
    std::string_view changes = text.substr(hex.size());
    unsigned rgb = 0;
    // The length is checked first, so that there is a first character to look at. What follows the
    // seven characters has to start with a sign, and parsing has to reach the end of the six
    // digits.
    if (hex.size() < kHexColorLength || hex[0] != '#' ||
        changes.find_first_of("+-") != (changes.empty() ? changes.npos : 0) ||
        std::from_chars(hex.begin() + 1, hex.end(), rgb, 16).ptr != hex.end())
        Fail(fmt::format("'{}' is not a colour", text));

    Vec3 color = Vec3(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF) / 255.0f;
    while (!changes.empty()) {
        // The search starts behind the sign at the front and so finds where the next change
        // begins.
        const size_t end = std::min(changes.find_first_of("+-", 1), changes.size());
        const float share = ToNumber(changes.substr(1, end - 1)) / 100;
        // Darkening deepens the hue as it goes, since a colour mixed with plain black turns muddy.
        color = glm::mix(color, changes[0] == '+' ? Vec3(1) : color * color * color * 0.4f, share);
        changes.remove_prefix(end);
    }
    return color;
}
