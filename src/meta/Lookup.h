#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

namespace Tolvex {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

// Each of these answers a pointer into the collection, or null when there is no such entry.

template <class Map>
auto* FindByKey(Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class List, class Field>
auto* FindByField(List& list, Field field, std::string_view value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

template <class List>
auto* FindByIndex(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace Tolvex
