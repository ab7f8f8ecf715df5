#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

/// XXTEA over byte strings: little-endian words, the plain length appended as a last word, and the key cut or
/// zero-padded to 16 bytes. Nothing encrypts to nothing.
std::string encryptXxtea(std::string_view plain, std::string_view key);
/// Absent when the cipher's size or the length inside it is impossible, as it nearly always is under a wrong key.
std::optional<std::string> decryptXxtea(std::string_view cipher, std::string_view key);

}  // namespace core
