/*
 * Stores each result in a file named by the digest of its recipe. Two threads that miss together
 * both run make, and each then replaces the file whole. When make throws, nothing is stored.
 */
#include "assets/support/cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace assets {

std::string digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> sum{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sum.data());
    return fmt::format("{:02x}", fmt::join(sum, ""));
}

std::string Cache::get(std::string_view recipe, const std::function<std::string()>& make) const {
    const Path file = _folder / digest(recipe);
    if (std::filesystem::exists(file)) return readFile(file);
    std::string bytes = make();
    writeFile(file, bytes);
    return bytes;
}

}  // namespace assets
