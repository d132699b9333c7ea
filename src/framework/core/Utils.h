#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "framework/core/ExtensionMethods.h"
#include "platform/scene/SceneObject.h"

namespace Tolvex::Utils {

/// The address of the template that holds a game's configuration components.
inline constexpr std::string_view kConfigPrefabAddress = "Configs";

template <class T>
bool InRange(T value, T minInclusive, T maxInclusive) {
    return minInclusive <= value && value <= maxInclusive;
}

float Remap(float value, float aOld, float bOld, float aNew, float bNew);
/// `from` and `to` are (start, end) pairs.
float Remap(float value, Vec2 from, Vec2 to, bool bClamped);

inline std::string RemoveAllWhitespacesAndNewLines(std::string text) {
    return ExtensionMethods::RemoveNewLinesAndSpaces(std::move(text));
}

/// Its own inverse. None for an empty text.
std::optional<std::u16string> XorEncryption(std::u16string text, int key);

template <class List>
auto GetRandomFromList(const List& entries) {
    return ExtensionMethods::Random(entries);
}

/// "( a\tb\t )". Of a list of pointers or optionals it shows the values that are present.
template <class List>
std::string ListToString(const List& list) {
    if (std::ranges::empty(list)) return "";
    std::string text = "( ";
    for (const auto& element : list) {
        if constexpr (requires { *element; } && !std::is_convertible_v<decltype(element), std::string_view>) {
            if (element) text += fmt::format("{}\t", *element);
        } else {
            text += fmt::format("{}\t", element);
        }
    }
    return text + " )";
}

/// Appends the first `T` of `root` and of each object below it, active or not, depth first.
template <class T>
void FindAllComponents(const SceneObject* root, std::vector<T*>& foundList) {
    if (!root) return;
    if (T* component = root->Get<T>()) foundList.push_back(component);
    for (const auto& child : root->Children()) FindAllComponents(child.get(), foundList);
}

/// Keeps the screen awake, and silences the log unless this is a debug build.
void SleepAndLogDisable();

void OpenURL(const std::string& url, std::string_view pageTitle = {});
void OpenGameStoreUrl();
void OpenTermsAndPrivacyUrl();
void OpenInstagramUrl();

/// Makes the configuration object, as a child of `parent`.
Routine LoadConfigPrefab(Ref<SceneObject> parent);

}  // namespace Tolvex::Utils
