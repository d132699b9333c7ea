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
