#pragma once

#include <string>
#include <string_view>

/// The save scrambler: a repeating-key XOR, carried as Base64. It keeps the curious out and is no real cipher.
/// Both operations throw `std::invalid_argument` for an empty key.
namespace XOREncryption {

std::string Encrypt(std::string_view value, std::string_view key);

/// Throws `std::invalid_argument` when `value` is not Base64. Bytes that are not UTF-8 become U+FFFD.
std::string Decrypt(std::string_view value, std::string_view key);

}  // namespace XOREncryption
