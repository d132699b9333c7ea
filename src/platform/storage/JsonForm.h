#pragma once

#include <array>
#include <limits>
#include <memory>

#include <boost/describe.hpp>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/storage/Json.h"

/// How a type is written as JSON and read back: `static Json Write(const T&)`, `static void Read(const Json&, T&)`.
///
/// A record needs only BOOST_DESCRIBE_STRUCT (or BOOST_DESCRIBE_CLASS): the fields listed there are stored by name,
/// in that order. Reading skips unknown names and leaves missing fields as they are, and then calls the record's
/// `OnLoaded()`, if it has one. A class with a form of its own has the members `Json ToJson() const` and
/// `void FromJson(const Json&)`, or specialises this template.
template <class T>
struct JsonForm;

/// For a field that is stored under another name than it has in code, a record declares
/// `static constexpr StoredName kStoredNames[] = {{"count", "_Count"}};`.
struct StoredName {
    std::string_view field;
    std::string_view stored;
};

template <class T>
Json ToJson(const T& value) {
    return JsonForm<T>::Write(value);
}

/// Throws `JsonError` for a value of the wrong kind, and may have changed part of `value` by then.
template <class T>
void FromJson(const Json& json, T& value) {
    JsonForm<T>::Read(json, value);
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

/// Compact text.
template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Text();
}

/// Throws `JsonError`.
template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

namespace JsonDetail {

template <class T>
concept OwnForm = requires(T value, const Json& json) {
    value.FromJson(json);
};
template <class T>
concept Record = boost::describe::has_describe_members<T>::value && !OwnForm<T>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
}
&&!OwnForm<T>;
template <class T>
concept List = requires(T list, typename T::value_type item) {
    list.push_back(std::move(item));
}
&&!OwnForm<T> && !std::same_as<T, std::string>;

[[noreturn]] void ThrowWithin(std::string_view place, const JsonError& error);

/// Reads a member and names it in the error.
template <class T>
void ReadMember(std::string_view name, const Json& json, T& value) {
    try {
        FromJson(json, value);
    } catch (const JsonError& error) {
        ThrowWithin(name, error);
    }
}

}  // namespace JsonDetail

template <>
struct JsonForm<Json> {
    static Json Write(const Json& value) { return value; }
    static void Read(const Json& json, Json& value) { value = json; }
};

template <class T>
requires std::is_arithmetic_v<T>
struct JsonForm<T> {
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& value) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::same_as<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::same_as<T, float>) {
            value = json.AsFloat();
        } else if constexpr (std::same_as<T, double>) {
            value = json.AsDouble();
        } else {
            value = static_cast<T>(json.AsInteger(Limits::min(), std::min<std::uint64_t>(Limits::max(), INT64_MAX)));
        }
    }
};

/// Null reads as the empty text.
template <>
struct JsonForm<std::string> {
    static Json Write(const std::string& value) { return value; }
    static void Read(const Json& json, std::string& value) { value = json.IsNull() ? "" : json.AsString(); }
};

/// Written as its integer. A described enumeration may also be given by name, which suits a designer's files.
template <class T>
requires std::is_enum_v<T>
struct JsonForm<T> {
    static Json Write(T value) { return static_cast<std::underlying_type_t<T>>(value); }
    static void Read(const Json& json, T& value) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (json.IsString()) {
                const std::optional<T> named = EnumFromName<T>(json.AsString());
                if (!named) throw JsonError("unknown name " + json.Text());
                value = *named;
                return;
            }
        }
        value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
    }
};

template <JsonDetail::OwnForm T>
struct JsonForm<T> {
    static Json Write(const T& value) { return value.ToJson(); }
    static void Read(const Json& json, T& value) { value.FromJson(json); }
};

template <JsonDetail::Record T>
struct JsonForm<T> {
    static Json Write(const T& record) {
        Json::Members members;
        members.reserve(boost::mp11::mp_size<Fields>::value);
        boost::mp11::mp_for_each<Fields>(
            [&](auto field) { members.emplace_back(NameOf(field.name), ToJson(record.*field.pointer)); });
        return members;
    }

    static void Read(const Json& json, T& record) {
        if (!json.IsObject()) throw JsonError("expected an object");
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            const std::string_view name = NameOf(field.name);
            if (const Json* member = json.Find(name)) JsonDetail::ReadMember(name, *member, record.*field.pointer);
        });
        if constexpr (requires { record.OnLoaded(); }) record.OnLoaded();
    }

private:
    using Fields =
        boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

    static std::string_view NameOf(std::string_view field) {
        if constexpr (requires { T::kStoredNames; }) {
            for (const StoredName& name : T::kStoredNames) {
                if (name.field == field) return name.stored;
            }
        }
        return field;
    }
};

/// Null reads as the empty list.
template <JsonDetail::List T>
struct JsonForm<T> {
    using Item = typename T::value_type;

    static Json Write(const T& list) {
        Json::Array items;
        items.reserve(list.size());
        for (const auto& item : list) items.push_back(ToJson<Item>(item));
        return items;
    }

    static void Read(const Json& json, T& list) {
        list.clear();
        if (json.IsNull()) return;
        for (const Json& item : json.Items()) list.push_back(FromJson<Item>(item));
    }
};

template <class T, std::size_t Size>
struct JsonForm<std::array<T, Size>> {
    static Json Write(const std::array<T, Size>& list) { return ToJson(std::vector<T>(list.begin(), list.end())); }
    static void Read(const Json& json, std::array<T, Size>& list) {
        if (json.Items().size() != Size) throw JsonError("expected a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i) FromJson(json.Items()[i], list[i]);
    }
};

/// An object with a member for each entry. Keys are texts, integers or described enumerations (by name).
template <JsonDetail::Map T>
struct JsonForm<T> {
    using Key = typename T::key_type;

    static Json Write(const T& map) {
        Json::Members members;
        for (const auto& [key, value] : map) members.emplace_back(NameOf(key), ToJson(value));
        return members;
    }

    static void Read(const Json& json, T& map) {
        map.clear();
        if (json.IsNull()) return;
        for (const auto& [name, member] : json.AllMembers()) JsonDetail::ReadMember(name, member, map[KeyOf(name)]);
    }

private:
    static std::string NameOf(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return EnumName(key);
        } else if constexpr (std::integral<Key>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }

    static Key KeyOf(const std::string& name) {
        if constexpr (std::same_as<Key, std::string>) {
            return name;
        } else {
            return FromJson<Key>(Json::TryParse(name).value_or(name));
        }
    }
};

template <class T>
struct JsonForm<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::optional<T>& value) {
        value.reset();
        if (!json.IsNull()) value.emplace(FromJson<T>(json));
    }
};

/// Reading makes a new object, so whoever shares the old one is not affected.
template <class T>
struct JsonForm<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::shared_ptr<T>& value) {
        auto fresh = json.IsNull() ? nullptr : std::make_shared<std::remove_const_t<T>>();
        if (fresh) FromJson(json, *fresh);
        value = std::move(fresh);
    }
};

/// An object with the members x, y, z and w, as far as the vector has them. A list of numbers is read as well.
template <glm::length_t Size, class T>
struct JsonForm<glm::vec<Size, T>> {
    static Json Write(const glm::vec<Size, T>& vector) {
        Json json;
        for (int i = 0; i < Size; ++i) json.Set(kAxes[i], vector[i]);
        return json;
    }

    static void Read(const Json& json, glm::vec<Size, T>& vector) {
        if (!json.IsObject() && json.Items().size() != Size) throw JsonError("expected a number for each axis");
        for (int i = 0; i < Size; ++i) {
            if (const Json* axis = json.IsObject() ? json.Find(kAxes[i]) : &json.Items()[i]) FromJson(*axis, vector[i]);
        }
    }

private:
    static constexpr std::string_view kAxes[] = {"x", "y", "z", "w"};
};

/// An object with the members r, g, b and a. "#RRGGBB" and "#RRGGBBAA" are read as well.
template <>
struct JsonForm<Color> {
    static Json Write(Color color);
    static void Read(const Json& json, Color& color);
};
