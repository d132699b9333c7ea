#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/storage/Json.h"

namespace {

/// Builds a `Json` from the parser's events.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return Add(value <= INT64_MAX ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Json::Members()); }
    bool key(string_t& name) override {
        open.back().AllMembers().emplace_back(name, Json());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& failure) override {
        // Without the library's prefix, and without the quoted input: the text may hold a secret.
        const std::string_view message = failure.what();
        const std::size_t start = message.find("] ") + 2;
        error = message.substr(start, message.find("; last read") - start);
        return false;
    }

    Json result;
    std::string error;

private:
    bool Add(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().Items().push_back(std::move(value));
        } else {
            open.back().AllMembers().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        open.push_back(std::move(container));
        if (open.size() > Json::kDeepestNesting) error = "nested too deeply";
        return error.empty();
    }

    bool Close() {
        Json closed = std::move(open.back());
        open.pop_back();
        return Add(std::move(closed));
    }

    std::vector<Json> open;
};

/// `text` with NaN, Infinity and overflowing numbers spelled as `Json` holds them, so that one senseless amount does
/// not cost the whole file.
std::string WithFiniteNumbers(std::string_view text) {
    constexpr std::string_view kSeparators = "\"{}[],: \t\r\n";
    std::string mended;
    for (std::size_t at = 0, end; at < text.size(); at = end) {
        end = at + 1;
        if (text[at] == '"') {
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            ++end;
        } else if (kSeparators.find(text[at]) == text.npos) {
            end = std::min(text.find_first_of(kSeparators, at), text.size());
        }
        const std::string token(text.substr(at, end - at));
        char* rest = nullptr;
        const double number = std::strtod(token.c_str(), &rest);
        mended += *rest == '\0' && !std::isfinite(number) ? Json(number).Text() : token;
    }
    return mended;
}

constexpr std::string_view kSpace = " \t\r\n";

/// Past the quote that closes the string which opens at `at`.
std::size_t EndOfString(std::string_view text, std::size_t at) {
    for (std::size_t end = text.find('"', at + 1); end != text.npos; end = text.find('"', end + 1)) {
        // An odd number of backslashes escapes it. The opening quote stops the count.
        if ((end - 1 - text.find_last_not_of('\\', end - 1)) % 2 == 0) return end + 1;
    }
    return text.size();
}

/// Where the value, or the name, that starts at `at` ends, in a text that the parser reads.
std::size_t EndOfValue(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] != '"' && text[at] != '{' && text[at] != '[') {
        // A number, true, false or null.
        return std::min(text.find_first_of(",]} \t\r\n", at), text.size());
    }
    // A byte at a time between the strings: a search for any of several bytes costs more.
    for (std::size_t depth = 0; at < text.size();) {
        switch (text[at]) {
            case '"': at = EndOfString(text, at); break;
            case '{':
            case '[': ++depth, ++at; break;
            case '}':
            case ']': --depth, ++at; break;
            default: ++at; continue;
        }
        if (depth == 0) break;
    }
    return at;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    // The parser would take a zero byte for the end, and so accept a file with a hole in it.
    if (text.find('\0') != text.npos) throw JsonError("unexpected zero byte");

    JsonBuilder strict;
    if (nlohmann::json::sax_parse(text, &strict)) return std::move(strict.result);
    JsonBuilder lenient;
    if (nlohmann::json::sax_parse(WithFiniteNumbers(text), &lenient)) return std::move(lenient.result);
    throw JsonError(strict.error);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::vector<std::string_view> Json::MemberTexts(std::string_view object) {
    std::vector<std::string_view> texts;
    // The parser reads over a byte order mark.
    std::size_t at = object.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const auto skipSpace = [&] { at = std::min(object.find_first_not_of(kSpace, at), object.size()); };
    const auto skipPast = [&](char token) {
        skipSpace();
        const bool found = at < object.size() && object[at] == token;
        at += found;
        return found;
    };
    if (!skipPast('{')) return texts;
    do {
        skipSpace();
        if (at == object.size() || object[at] != '"') break;
        at = EndOfValue(object, at);
        skipPast(':');
        skipSpace();
        const std::size_t start = at;
        at = EndOfValue(object, at);
        texts.push_back(object.substr(start, at - start));
    } while (skipPast(','));
    return texts;
}
