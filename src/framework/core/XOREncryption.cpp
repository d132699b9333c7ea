/*
 * Scrambles text by XOR and then Base64; Decrypt undoes the two steps in reverse order with the
 * same key.
 */
#include "framework/core/XOREncryption.h"

#include <stdexcept>

#include "platform/core/Encoding.h"

namespace XOREncryption {
namespace {

std::string Encode(std::string bytes, std::string_view key) {
    if (key.empty()) throw std::invalid_argument("The scrambling key is empty");
    // The key repeats: with three key bytes, byte 4 uses key[1]. An empty key would make this a
    // modulo by zero.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    return bytes;
}

}  // namespace

std::string Encrypt(std::string_view value, std::string_view key) {
    return Base64::Encode(Encode(std::string(value), key));
}

std::string Decrypt(std::string_view value, std::string_view key) {
    std::optional<std::string> bytes = Base64::Decode(value);
    if (!bytes) throw std::invalid_argument("A scrambled value is not Base64");
    return RepairUtf8(Encode(std::move(*bytes), key));
}

}  // namespace XOREncryption
