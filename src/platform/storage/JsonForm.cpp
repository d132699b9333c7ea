/*
 * Gives a colour its JSON form, and rethrows a read error with its place in front, so that nested
 * reads build up a path such as "outer: inner: reason".
 */
#include "platform/storage/JsonForm.h"

#include <charconv>

#include <fmt/format.h>

namespace {

constexpr std::pair<std::string_view, float Color::*> kChannels[] = {
    {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};

// "#FF000080" gives bits 0xFF000080: the shift leaves 0xFF0000 for the colour, and the low byte,
// 0x80, becomes alpha 128/255. The parse must end exactly at the text's end, so "#12G456" is
// refused.
Color ColorFromHex(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        throw JsonError("expected #RRGGBB or #RRGGBBAA");
    }
    return hasAlpha ? Color::Hex(bits >> 8, (bits & 0xFF) / 255.0f) : Color::Hex(bits);
}

}  // namespace

void JsonDetail::ThrowWithin(std::string_view place, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", place, error.what()));
}

Json JsonForm<Color>::Write(Color color) {
    Json json;
    for (const auto& [name, channel] : kChannels) json.Set(name, color.*channel);
    return json;
}

void JsonForm<Color>::Read(const Json& json, Color& color) {
    if (json.IsString()) {
        color = ColorFromHex(json.AsString());
        return;
    }
    if (!json.IsObject()) throw JsonError("expected a colour");
    // A channel that is missing keeps the value the caller passed in.
    for (const auto& [name, channel] : kChannels) {
        if (const Json* member = json.Find(name)) color.*channel = member->AsFloat();
    }
}
