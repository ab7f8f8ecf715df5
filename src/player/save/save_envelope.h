#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace player {

/// The protection around the plain save record: a salted digest, then the enciphered Base64 of the record. It keeps
/// a curious player from editing the file, and notices damage; it is no defence against one who has the keys.
class SaveEnvelope {
public:
    /// The largest file text that a plain record of `plainBytes` makes: each byte of the cipher of its Base64 may take
    /// an escape of six characters.
    static constexpr std::size_t largestText(std::size_t plainBytes) {
        constexpr std::size_t kFrame = sizeof(R"({"dataSaveVersion":1,"content":""})") + 32;
        const std::size_t encoded = (plainBytes + 2) / 3 * 4;
        const std::size_t cipher = ((encoded + 3) / 4 + 1) * 4;
        return kFrame + 6 * cipher;
    }

    SaveEnvelope(std::string salt, std::string cipherKey) : _salt(std::move(salt)), _cipherKey(std::move(cipherKey)) {}

    /// The text of the save file: valid JSON, each cipher byte written as the character of that number.
    std::string encrypt(std::string_view plain) const;
    /// The plain record in a file's text; absent when anything about it is wrong. Also takes an envelope that holds
    /// raw bytes, and the legacy form, which is the content without an envelope.
    std::optional<std::string> decrypt(std::string_view text) const;

private:
    std::optional<std::string> open(std::string_view content) const;
    std::string digestOf(std::string_view plain) const;

    std::string _salt;
    std::string _cipherKey;
};

}  // namespace player
