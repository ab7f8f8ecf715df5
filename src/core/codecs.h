#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

/// Two lower-case hexadecimal digits for each byte.
std::string toHex(std::string_view bytes);

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);
/// Whether two hexadecimal digests are one, whatever the letter case of their digits.
bool isSameDigest(std::string_view one, std::string_view other);

/// Standard Base64, padded, without line breaks.
std::string encodeBase64(std::string_view bytes);
/// Absent unless `text` is what encodeBase64 makes.
std::optional<std::string> decodeBase64(std::string_view text);

/// A random UUID in lower case, with hyphens.
std::string makeUuid();

}  // namespace core
