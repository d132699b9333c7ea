#pragma once

#include <string>
#include <string_view>

namespace App {

/// Such as "1.2.3".
std::string_view Version();
/// The name by which a store knows the app.
std::string_view Identifier();

/// True for an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view address);
/// Shows the page in the device's browser. Anything but a web address is logged and refused.
void OpenUrl(const std::string& address);

}  // namespace App
