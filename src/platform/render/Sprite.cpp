/*
 * Loads SVG pictures on first request and keeps them, one entry for each address without its
 * extension. The lookups share these entries: `Load` and `TryLoad` create them through `Find`,
 * while `Loaded` only looks. An entry without a sprite records a failure, so the file is not tried
 * again.
 */
#include "platform/render/Sprite.h"

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace {

struct SpriteCache final : System {
    struct Entry {
        std::unique_ptr<Sprite> sprite;
        bool reported = false;
    };

    Entry& Find(std::string_view address);

    std::map<std::string, Entry, std::less<>> entries;
};

std::string_view WithoutExtension(std::string_view address) {
    if (address.ends_with(".png") || address.ends_with(".svg")) address.remove_suffix(4);
    return address;
}

// Entries stay in place as the map grows, so the returned reference outlives later additions.
SpriteCache::Entry& SpriteCache::Find(std::string_view address) {
    address = WithoutExtension(address);
    if (const auto known = entries.find(address); known != entries.end()) return known->second;

    Entry& entry = entries[std::string(address)];
    if (auto svg = Assets::TryRead(fmt::format("sprites/{}.svg", address))) {
        Log::Guarded([&] { entry.sprite = std::make_unique<Sprite>(std::string(address), std::move(*svg)); });
        // A file that was found but is malformed counts as reported too, so `Load` does not also
        // call it missing.
        entry.reported = true;
    }
    return entry;
}

/// The value of an attribute of the root element, ready to be read as numbers; empty when it is absent.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
    // Without "<svg" this is empty, and the search below finds nothing.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    const std::string opening = fmt::format("{}=\"", name);
    for (auto at = root.find(opening); at != root.npos; at = root.find(opening, at + 1)) {
        // Skips a longer name with the same ending, such as "stroke-width" for "width". `at` is
        // never 0, because `root` begins with "<svg".
        if (!std::isspace(static_cast<unsigned char>(root[at - 1]))) continue;
        const std::string_view rest = root.substr(at + opening.size());
        return std::istringstream(std::string(rest.substr(0, rest.find('"'))));
    }
    return {};
}

}  // namespace

const Sprite* Sprite::Load(std::string_view address) {
    SpriteCache::Entry& entry = Engine::Get<SpriteCache>().Find(address);
    // Logs at the first `Load` only. `TryLoad` leaves the flag alone, so a `Load` after it still
    // reports the sprite.
    if (!std::exchange(entry.reported, true)) Log::Error(fmt::format("Missing sprite \"{}\"", address));
    return entry.sprite.get();
}

const Sprite* Sprite::TryLoad(std::string_view address) {
    return Engine::Get<SpriteCache>().Find(address).sprite.get();
}

const Sprite* Sprite::Loaded(std::string_view address) {
    const auto& entries = Engine::Get<SpriteCache>().entries;
    const auto known = entries.find(WithoutExtension(address));
    return known == entries.end() ? nullptr : known->second.sprite.get();
}

Sprite::Sprite(std::string spriteAddress, std::string spriteSvg)
    : address(std::move(spriteAddress)), svg(std::move(spriteSvg)) {
    RootAttribute(svg, "width") >> size.x;
    RootAttribute(svg, "height") >> size.y;
    // Without the attribute the stream is empty and the borders keep their zeros.
    RootAttribute(svg, "data-border") >> border.left >> border.bottom >> border.right >> border.top;
    if (!(size.x > 0 && size.y > 0)) {
        throw std::runtime_error(fmt::format("Sprite \"{}\" does not state its width and height", address));
    }
}
