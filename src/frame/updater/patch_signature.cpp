/*
 * Checks an Ed25519 signature over the whole content with OpenSSL. The key text is stripped to its
 * Base64 body, decoded to DER and parsed, and the content then goes through a single verify call.
 * A failure at any of these steps gives false.
 */
#include "frame/updater/patch_signature.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

#include "core/codecs.h"
#include "core/text.h"

namespace frame {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

Key parsePublicKey(std::string_view pem) {
    std::string base64;
    for (const std::string_view line : core::split(pem, '\n')) {
        if (!line.starts_with("-----")) base64 += core::trim(line);
    }
    const std::string encoded = core::decodeBase64(base64).value_or("");
    const unsigned char* cursor = bytesOf(encoded);
    // Text that does not decode arrives here as an empty string, for which d2i_PUBKEY returns
    // null. It also moves `cursor`, so `encoded` keeps its own pointer.
    return {d2i_PUBKEY(nullptr, &cursor, std::ssize(encoded)), EVP_PKEY_free};
}

}  // namespace

bool verifyPatchSignature(std::string_view content, std::string_view signature, std::string_view publicKey) {
    const Key key = parsePublicKey(publicKey);
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519) return false;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so no digest may be named. OpenSSL reports errors with values
    // other than 1, hence the exact comparison.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(content), content.size()) == 1;
}

}  // namespace frame
