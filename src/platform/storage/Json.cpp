/*
 * Holds JSON values, checks their kind on reading and writes them as text. The constructors bring
 * floating-point numbers into a range that JSON can express, so the writer need not check them.
 * Accessors go through one helper that throws for the wrong kind, and both text forms come from a
 * single recursive writer that differs only in its flag and starting depth.
 */
#include "platform/storage/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Encoding.h"

namespace {

// NaN becomes 0 before the clamp, which needs numbers that can be ordered. Infinity becomes the
// largest value of its own type, about 3.4e38 for a float.
template <class Real>
Real Finite(Real number) {
    constexpr Real kLargest = std::numeric_limits<Real>::max();
    // A negative zero would be written as "-0", which reads back without its sign.
    return std::isnan(number) || number == 0 ? 0 : std::clamp(number, -kLargest, kLargest);
}

// Value may be const or not, so one helper serves both forms of an accessor. The reference points
// into the variant and lasts only until another kind is assigned.
template <class Kind, class Value>
auto& Expect(Value& value, std::string_view kindName) {
    auto* held = std::get_if<Kind>(&value);
    if (!held) throw JsonError(fmt::format("expected {}", kindName));
    return *held;
}

}  // namespace

// Appends to a single string while walking the value: WriteValue picks the Write overload for the
// kind held, and lists and objects call back into WriteValue for what they contain. The depth
// counts the tabs for the next line break, so the first line is never indented: PrettyText(2) puts
// an object's members behind three tabs and its closing brace behind two.
class JsonWriter {
public:
    static std::string Text(const Json& json, bool pretty, std::size_t depth) {
        JsonWriter writer(pretty, depth);
        writer.WriteValue(json);
        return std::move(writer.out);
    }

private:
    JsonWriter(bool pretty, std::size_t depth) : depth(depth), pretty(pretty) {}

    void WriteValue(const Json& json) {
        std::visit([this](const auto& value) { Write(value); }, json.value);
    }

    void Write(std::monostate) { out += "null"; }

    template <class Scalar>
    requires std::is_arithmetic_v<Scalar>
    void Write(Scalar scalar) { fmt::format_to(std::back_inserter(out), "{}", scalar); }

    void Write(const std::string& text) {
        // The two strings match by position: a newline is at index 4 of the first, and index 4 of
        // the second is the letter n.
        constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t", kEscapes = "\"\\bfnrt";
        out += '"';
        for (const char c : RepairUtf8(text)) {
            // Without the cast, the bytes of non-ASCII characters would be negative where char is
            // signed, and would count as control characters.
            const bool control = static_cast<unsigned char>(c) < ' ';
            if (!control && c != '"' && c != '\\') {
                if (c == '/' && pretty) out += '\\';
                out += c;
            } else if (const std::size_t at = kEscaped.find(c); at != kEscaped.npos) {
                out += {'\\', kEscapes[at]};
            } else {
                fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<int>(c));
            }
        }
        out += '"';
    }

    void Write(const Json::Array& items) {
        WriteList('[', items, ']', [this](const Json& item) { WriteValue(item); });
    }

    void Write(const Json::Members& members) {
        WriteList('{', members, '}', [this](const Json::Member& member) {
            Write(member.first);
            out += pretty ? " : " : ":";
            WriteValue(member.second);
        });
    }

    template <class List, class WriteEntry>
    void WriteList(char open, const List& list, char close, WriteEntry writeEntry) {
        out += open;
        ++depth;
        for (const auto& entry : list) {
            // The entries lie in a vector, so the address of the first one equals data(); a comma
            // goes before the others.
            if (&entry != list.data()) out += ',';
            BreakLine();
            writeEntry(entry);
        }
        --depth;
        // The depth is already back, so the closing sign lines up with the line that opened it. In
        // pretty text an empty list stays "[]", while an empty object still gets a line break
        // between its braces.
        if (!list.empty() || close == '}') BreakLine();
        out += close;
    }

    void BreakLine() {
        if (pretty) out.append(1, '\n').append(depth, '\t');
    }

    std::string out;
    std::size_t depth = 0;
    bool pretty;
};

// A default variant holds its first alternative, so std::monostate must stay first for this to be
// null.
Json::Json() = default;
Json::Json(bool value) : value(value) {}
// Kept as a float, not widened: 0.1f is written as 0.1, while the same number as a double would
// need many more digits.
Json::Json(float value) : value(Finite(value)) {}
Json::Json(double value) : value(Finite(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
// Without this overload a string literal would turn into a bool, since a pointer converts to bool
// ahead of std::string. The pointer must not be null.
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
// Being noexcept lets a growing vector of values move them instead of copying whole trees.
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::string Json::Text() const { return JsonWriter::Text(*this, false, 0); }
std::string Json::PrettyText(std::size_t depth) const { return JsonWriter::Text(*this, true, depth); }

bool Json::AsBool() const { return Expect<bool>(value, "true or false"); }

std::int64_t Json::AsInteger(std::int64_t min, std::int64_t max) const {
    std::optional<std::int64_t> whole;
    // Integers are taken directly, because a double cannot hold all of them beyond 2^53.
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        // A number such as 5.0 counts as 5, while 5.5 leaves the result empty and throws below.
        // The limit of 2^63 keeps the cast within range, and AsDouble itself throws for anything
        // but a number.
        whole = *integer;
    } else if (const double number = AsDouble(); number == std::trunc(number) && std::abs(number) < 0x1p63) {
        whole = static_cast<std::int64_t>(number);
    }
    if (!whole || *whole < min || *whole > max) {
        throw JsonError(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return *whole;
}

float Json::AsFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped before the cast, as converting a double outside the range of float is undefined:
    // 1e300 reads as about 3.4e38.
    return static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest));
}

double Json::AsDouble() const {
    // Any of the three number kinds will do, so a reader need not care whether a number was stored
    // with a fraction. Large integers may be rounded.
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<double>(*integer);
    if (const auto* single = std::get_if<float>(&value)) return *single;
    return Expect<double>(value, "a number");
}

const std::string& Json::AsString() const { return Expect<std::string>(value, "a text"); }
const Json::Array& Json::Items() const { return Expect<Array>(value, "a list"); }
Json::Array& Json::Items() { return Expect<Array>(value, "a list"); }
const Json::Members& Json::AllMembers() const { return Expect<Members>(value, "an object"); }
Json::Members& Json::AllMembers() { return Expect<Members>(value, "an object"); }

const Json* Json::Find(std::string_view name) const {
    // Checked first because AllMembers would throw. The pointer returned leads into the member
    // list, and a later Set that adds a member may invalidate it.
    if (!IsObject()) return nullptr;
    const auto found = std::ranges::find(AllMembers(), name, &Member::first);
    return found == AllMembers().end() ? nullptr : &found->second;
}

const Json& Json::At(std::string_view name) const {
    const Json* member = Find(name);
    if (!member) throw JsonError(fmt::format("expected a member \"{}\"", name));
    return *member;
}

void Json::Set(std::string_view name, Json member) {
    // Only null is turned into an object; any other kind makes AllMembers throw and stays as it
    // was. If a name occurs twice, the first is replaced, the same one that Find returns.
    if (IsNull()) value = Members();
    Members& members = AllMembers();
    if (const auto found = std::ranges::find(members, name, &Member::first); found != members.end()) {
        found->second = std::move(member);
    } else {
        members.emplace_back(name, std::move(member));
    }
}
