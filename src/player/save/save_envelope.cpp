#include "player/save/save_envelope.h"

#include "core/codecs.h"
#include "core/json.h"
#include "core/log.h"
#include "core/xxtea.h"

namespace player {

namespace {

constexpr std::size_t kDigestLength = 32;

/// Appends each byte as the character of that number, in ASCII alone.
void appendEscaped(std::string& text, std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    for (const unsigned char byte : bytes) {
        if (byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\') {
            text += static_cast<char>(byte);
        } else {
            const char escape[] = {'\\', 'u', '0', '0', kDigits[byte >> 4], kDigits[byte & 0xf]};
            text.append(escape, sizeof escape);
        }
    }
}

/// The bytes of a UTF-8 text whose characters all lie below U+0100.
std::optional<std::string> charactersToBytes(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            bytes += text[i];
        } else if ((lead == 0xc2 || lead == 0xc3) && ++i < text.size()) {
            bytes += static_cast<char>((lead & 0x03) << 6 | (text[i] & 0x3f));
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

/// Turns each byte beyond ASCII into the character of that number, which makes an envelope with raw bytes valid JSON.
std::string bytesToCharacters(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        if (byte >= 0x80) text += static_cast<char>(0xc0 | byte >> 6);
        text += static_cast<char>(byte >= 0x80 ? 0x80 | (byte & 0x3f) : byte);
    }
    return text;
}

/// The digest and the cipher in a file's text.
std::optional<std::string> contentOf(std::string_view text) {
    auto envelope = core::JsonReader::parse(text);
    if (!envelope.exists()) envelope = core::JsonReader::parse(bytesToCharacters(text));
    if (!envelope.exists()) return std::string(text);
    const auto content = envelope["content"];
    return content.isText() ? charactersToBytes(*content.text()) : std::nullopt;
}

}  // namespace

std::string SaveEnvelope::encrypt(std::string_view plain) const {
    const std::string digest = digestOf(plain);
    core::log("data md5={} {} data len: {}", digest, digest.size(), plain.size());

    std::string text = R"({"dataSaveVersion":1,"content":")" + digest;
    appendEscaped(text, core::encryptXxtea(core::encodeBase64(plain), _cipherKey));
    text += R"("})";
    return text;
}

std::optional<std::string> SaveEnvelope::decrypt(std::string_view text) const {
    const auto content = contentOf(text);
    if (!content || content->size() < kDigestLength) return std::nullopt;
    return open(*content);
}

std::optional<std::string> SaveEnvelope::open(std::string_view content) const {
    const auto savedDigest = content.substr(0, kDigestLength);
    const auto encoded = core::decryptXxtea(content.substr(kDigestLength), _cipherKey);
    auto plain = encoded ? core::decodeBase64(*encoded) : std::nullopt;
    const std::string digest = digestOf(plain.value_or(""));

    core::log("save md5={}", savedDigest);
    core::log("read md5={}", digest);
    if (plain && core::isSameDigest(digest, savedDigest)) return plain;
    core::log("Data has been modified.");
    return std::nullopt;
}

std::string SaveEnvelope::digestOf(std::string_view plain) const {
    return core::md5(_salt + std::string(plain));
}

}  // namespace player
