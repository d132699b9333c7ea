#pragma once

/// For `UIPopUps::InfoPanelRef`. The toast rises from the bottom of its parent.
inline constexpr const char* kToastAddress = "UI/Toast";
/// For `RateUsController::UIInfoPanelRef`. The pop-up covers its parent.
inline constexpr const char* kRatePromptAddress = "UI/RatePrompt";

/// Puts the game's look on the framework's two panels, and makes them loadable at the addresses above.
void RegisterFrameworkPanels();
