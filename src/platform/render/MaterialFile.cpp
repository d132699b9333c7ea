/*
 * Reads material files and keeps one shared result for each name. A file is taken line by line:
 * names starting with "_" become parameters, other words go to a fixed set of settings, and a line
 * that fits neither throws. `Load` is where these exceptions end: it logs them and stores the
 * default material under that name, so a bad file is neither read nor reported again.
 */
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"

namespace {

struct MaterialCache final : System {
    std::shared_ptr<const Material> plain = std::make_shared<Material>();
    std::map<std::string, std::shared_ptr<const Material>, std::less<>> loaded;
};

/// "#RRGGBB" or "#RRGGBBAA".
Vec4 ParseColor(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // With at most eight digits the number fits in 32 bits. Stopping short of the end means that
    // some character was not hexadecimal.
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
    }
    // "#FF8000" becomes 0xFF8000FF, which is opaque and gives about (1, 0.5, 0, 1).
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return Vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f;
}

/// A colour, or up to four numbers.
Vec4 ParseValue(const std::string& text) {
    if (text.starts_with('#')) return ParseColor(text);
    std::istringstream numbers(text);
    Vec4 value(0);
    // Numbers left out stay zero: "0.5 2" gives (0.5, 2, 0, 0).
    for (int i = 0; i < 4 && !numbers.eof(); ++i) numbers >> value[i];
    // After a fifth number or stray text the stream is not at its end; an empty value fails at the
    // first read.
    if (numbers.fail() || !numbers.eof()) throw std::runtime_error(fmt::format("\"{}\" is not a value", text));
    return value;
}

void ApplySetting(Material::Look& look, const std::string& key, const std::string& value) {
    if (key == "shader") {
        look.shader = value;
    } else if (key == "texture") {
        look.texture = Sprite::Load(value);
    } else if (key == "blend" && (value == "alpha" || value == "additive")) {
        look.blend = value == "alpha" ? Material::Blend::Alpha : Material::Blend::Additive;
    } else if (key == "sides" && value == "both") {
        look.twoSided = true;
    } else if (key == "order" && value == "backdrop") {
        look.backdrop = true;
    } else {
        throw std::runtime_error(fmt::format("\"{} {}\" is not a setting", key, value));
    }
}

Material ParseMaterial(const std::string& text) {
    Material::Look look;
    std::vector<Material::Parameter> parameters;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // `find` gives npos where there is no comment, and `erase` would throw on a position past
        // the end.
        line.erase(std::min(line.find("//"), line.size()));
        // On a blank line npos + 1 wraps round to 0, and the whole line goes.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        std::istringstream words(line);
        std::string key, value;
        if (!(words >> key)) continue;
        std::getline(words >> std::ws, value);
        if (key.starts_with('_')) {
            parameters.push_back({key, ParseValue(value)});
        } else {
            ApplySetting(look, key, value);
        }
    }
    Material material(std::move(look));
    // Through `SetVector`, because "_Color" and a few others are kept in the material itself and
    // not in its look.
    for (const auto& [name, value] : parameters) material.SetVector(name, value);
    return material;
}

}  // namespace

std::shared_ptr<const Material> Material::Default() { return Engine::Get<MaterialCache>().plain; }

std::shared_ptr<const Material> Material::Load(std::string_view name) {
    auto& loaded = Engine::Get<MaterialCache>().loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;

    std::shared_ptr<const Material> material = Default();
    const std::string file = fmt::format("materials/{}.material", name);
    try {
        material = std::make_shared<Material>(ParseMaterial(Assets::Read(file)));
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("{}: {}", file, error.what()));
    }
    return loaded[std::string(name)] = material;
}
