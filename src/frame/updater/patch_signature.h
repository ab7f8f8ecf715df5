#pragma once

#include <string_view>

namespace frame {

/// Whether `signature` is the 64-byte Ed25519 signature of `content` under `publicKey`, which is PEM or the Base64
/// line inside it. False for a key that is empty or of another kind.
bool verifyPatchSignature(std::string_view content, std::string_view signature, std::string_view publicKey);

}  // namespace frame
