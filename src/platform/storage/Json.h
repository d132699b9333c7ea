#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Text that is not JSON, or a value of another kind than the reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order. What it writes can always be read back: JSON has no NaN
/// and no infinity, so they stand as 0 and as the largest number, and bytes that are not UTF-8 are replaced.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    /// Text that nests deeper than this is refused.
    static constexpr std::size_t kDeepestNesting = 64;

    /// Null.
    Json();
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value) : value(static_cast<std::int64_t>(value)) {}
    /// Written in the shortest form that reads back as the same `float`.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `JsonError`.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// For a text that `Parse` reads as an object: the text of each member's value as it stands there, in order.
    /// They are views into `object`.
    static std::vector<std::string_view> MemberTexts(std::string_view object);

    /// Without any white space.
    std::string Text() const;
    /// As in the save file: a member to a line, a tab for each depth, " : " after names, slashes escaped. `depth` is
    /// that of a value which stands inside a larger text.
    std::string PrettyText(std::size_t depth = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    // Each of these throws `JsonError` for a value of another kind.
    bool AsBool() const;
    /// Also throws for a fraction, and for a number outside `min`..`max`.
    std::int64_t AsInteger(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
    /// A number too large for a `float` reads as the largest one.
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Members& AllMembers() const;
    Members& AllMembers();

    /// The first member of that name; null when there is none, or when this is no object.
    const Json* Find(std::string_view name) const;
    /// As `Find`, but throws `JsonError` when there is none.
    const Json& At(std::string_view name) const;
    /// Replaces the member or adds it at the end. Null becomes an object first.
    void Set(std::string_view name, Json member);

private:
    friend class JsonWriter;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Array, Members> value;
};
