/*
 * Collects independent helpers for number ranges, text scrambling, device settings, web pages and
 * loading the configuration object. The page openers take their addresses from FrameworkConfig and
 * go through OpenURL.
 */
#include "framework/core/Utils.h"

#include "framework/core/FrameworkConfig.h"
#include "platform/assets/Addressables.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace Tolvex::Utils {

float Remap(float value, float aOld, float bOld, float aNew, float bNew) {
    // Taking 5 from 0..10 to 100..200 gives 0.5 * 100 + 100 = 150. The old range must not have
    // zero width, since that is the divisor.
    return (value - aOld) / (bOld - aOld) * (bNew - aNew) + aNew;
}

float Remap(float value, Vec2 from, Vec2 to, bool bClamped) {
    const float mapped = Remap(value, from.x, from.y, to.x, to.y);
    // The target may run downwards, but std::clamp needs its lower bound first. Mapping 12 from
    // (0, 10) to (1, 0) gives -0.2, clamped to 0.
    return bClamped ? std::clamp(mapped, std::min(to.x, to.y), std::max(to.x, to.y)) : mapped;
}

std::optional<std::u16string> XorEncryption(std::u16string text, int key) {
    if (text.empty()) return std::nullopt;
    // Only the low 16 bits of the key count.
    for (char16_t& unit : text) unit ^= static_cast<char16_t>(key);
    return text;
}

void SleepAndLogDisable() {
    Engine::Current().SetKeepsScreenAwake(true);
#ifdef NDEBUG
    Log::SetSink([](Log::Level, std::string_view) {});
#endif
}

void OpenURL(const std::string& url, std::string_view /*pageTitle*/) { App::OpenUrl(url); }

// The identifier is appended with no separator, so the configured address must already end with
// whatever belongs before it.
void OpenGameStoreUrl() { OpenURL(FrameworkConfig::Get().StorePageUrl + std::string(App::Identifier())); }

void OpenTermsAndPrivacyUrl() { OpenURL(FrameworkConfig::Get().TermsAndPrivacyUrl); }

void OpenInstagramUrl() { OpenURL(FrameworkConfig::Get().SocialPageUrl); }

Routine LoadConfigPrefab(Ref<SceneObject> parent) {
    const auto load = Addressables::Instantiate(std::string(kConfigPrefabAddress), parent.Get());
    co_await load.Finished();
    if (!load.Result()) Log::Error("Unable to load Confgis!");
}

}  // namespace Tolvex::Utils
