/*
 * Signs an upload by hashing its data, the game's name, the id and the verify key, and checks a
 * received signature against one computed afresh.
 */
#include "server/protocol/signature.h"

#include <fmt/core.h>
#include <openssl/crypto.h>

#include "core/codecs.h"
#include "server/settings/settings.h"

namespace server {

std::string sign(const Settings& settings, std::string_view id, std::string_view data) {
    return core::md5(fmt::format("{}#{}#{}#{}", data, settings.game, id, settings.verifyKey));
}

bool isSignedBy(const Settings& settings, std::string_view id, std::string_view data, std::string_view signature) {
    const std::string expected = sign(settings, id, data);
    // CRYPTO_memcmp reads expected.size() bytes from both texts, so their sizes must match first.
    return signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

}  // namespace server
