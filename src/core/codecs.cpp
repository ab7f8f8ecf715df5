/*
 * Converts between raw bytes and their text forms, and makes digests and random ids with OpenSSL
 * and libuuid. The functions share no state and treat strings as plain bytes, so zeros inside them
 * are kept. Input that fails to decode gives an absent value, while a missing digest algorithm
 * throws.
 */
#include "core/codecs.h"

#include <openssl/evp.h>
#include <uuid/uuid.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace core {
namespace {

constexpr std::size_t kMd5Bytes = 16;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

bool isBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // The byte must be unsigned: a negative char would shift to a negative index. 0x2f gives 2,
    // then f.
    for (const unsigned char byte : bytes) hex.append({kDigits[byte >> 4], kDigits[byte & 15]});
    return hex;
}

std::string md5(std::string_view bytes) {
    std::string digest(kMd5Bytes, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), writableBytesOf(digest), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("OpenSSL offers no MD5");
    }
    return toHex(digest);
}

bool isSameDigest(std::string_view one, std::string_view other) {
    // tolower is undefined for negative values, so the digits come in as unsigned char. Digests of
    // different lengths are never equal.
    const auto lowerCase = [](unsigned char digit) { return std::tolower(digit); };
    return std::ranges::equal(one, other, {}, lowerCase, lowerCase);
}

std::string encodeBase64(std::string_view bytes) {
    // Four characters for every three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(writableBytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    // OpenSSL takes padding anywhere and counts it as data, so the form is checked here.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    // For a text of nothing but padding, find_last_not_of gives npos, which wraps to 0 when 1 is
    // added. The digits are then empty and all of the text counts as padding.
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, isBase64Digit)) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(writableBytesOf(bytes), bytesOf(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    // The decoder fills whole groups of three, with zeros for the padding. "QQ==" decodes to 3
    // bytes, of which 3 - 2 = 1 is data.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string makeUuid() {
    uuid_t id;
    uuid_generate_random(id);
    std::array<char, UUID_STR_LEN> text{};
    uuid_unparse_lower(id, text.data());
    return text.data();
}

}  // namespace core
