#pragma once

#include <functional>
#include <string_view>

#include "platform/storage/JsonForm.h"

/// Hands the asset's JSON to `read`. A missing or malformed asset, or a `JsonError` from `read`, is logged with the
/// asset's name and answers false.
bool ReadJsonAsset(std::string_view name, const std::function<void(const Json&)>& read);

/// A designer's file, such as "config/ads.json", read afresh at every call. One that is missing or malformed is
/// logged and gives a fresh `T`.
template <class T>
T LoadConfig(std::string_view name) {
    T config{};
    if (!ReadJsonAsset(name, [&](const Json& json) { FromJson(json, config); })) return T{};
    return config;
}
