/*
 * Turns bytes into 32-bit words, runs XXTEA over them in place and turns them back. Encryption
 * puts the plain length in an extra last word, and decryption uses that word both to cut off the
 * padding and to detect a wrong key. The two loops mirror each other, so a change to the order,
 * the sums or the mixing in one must be matched in the other.
 */
#include "core/xxtea.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace core {
namespace {

static_assert(std::endian::native == std::endian::little, "words are copied from bytes as they lie");

using Word = std::uint32_t;
using Words = std::vector<Word>;

constexpr Word kDelta = 0x9e3779b9;
constexpr std::size_t kKeyWords = 4;

// Rounds up: 5 bytes need (5 + 3) / 4 = 2 words.
std::size_t wordsFor(std::size_t bytes) {
    return (bytes + sizeof(Word) - 1) / sizeof(Word);
}

// The words start at zero and copy() stops at the end of the input, so short input is zero-padded
// and long input is cut. Keys rely on both.
Words toWords(std::string_view bytes, std::size_t count) {
    Words words(count);
    bytes.copy(reinterpret_cast<char*>(words.data()), count * sizeof(Word));
    return words;
}

std::string toBytes(const Words& words, std::size_t count) {
    return {reinterpret_cast<const char*>(words.data()), count};
}

// Small blocks get more rounds: 3 words get 6 + 52 / 3 = 23, while more than 52 words get 6.
Word roundsFor(const Words& block) {
    return 6 + 52 / static_cast<Word>(block.size());
}

/// What one step adds to the word at `position`, given the words on either side of it.
Word mix(Word before, Word after, std::size_t position, Word sum, const Words& key) {
    const Word keyWord = key[(position ^ (sum >> 2)) & 3];
    return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^ ((sum ^ after) + (keyWord ^ before));
}

// The words form a ring: the first has the last before it, and the last has the first after it,
// already changed in this round. The block needs at least two words, which the length word
// ensures.
void encrypt(Words& block, const Words& key) {
    const std::size_t last = block.size() - 1;
    Word before = block[last];
    for (Word round = 1, rounds = roundsFor(block); round <= rounds; ++round) {
        for (std::size_t at = 0; at <= last; ++at) {
            before = block[at] += mix(before, block[at == last ? 0 : at + 1], at, round * kDelta, key);
        }
    }
}

// Undoes encrypt() step by step, with the rounds and the positions both running backwards, so that
// each mix() sees the same neighbours as when it was added.
void decrypt(Words& block, const Words& key) {
    const std::size_t last = block.size() - 1;
    Word after = block[0];
    for (Word round = roundsFor(block); round > 0; --round) {
        for (std::size_t at = last + 1; at-- > 0;) {
            after = block[at] -= mix(block[at == 0 ? last : at - 1], after, at, round * kDelta, key);
        }
    }
}

}  // namespace

std::string encryptXxtea(std::string_view plain, std::string_view key) {
    if (plain.empty()) return {};
    Words block = toWords(plain, wordsFor(plain.size()) + 1);
    // 5 bytes make 2 data words and this one, so 12 bytes of cipher.
    block.back() = static_cast<Word>(plain.size());
    encrypt(block, toWords(key, kKeyWords));
    return toBytes(block, block.size() * sizeof(Word));
}

std::optional<std::string> decryptXxtea(std::string_view cipher, std::string_view key) {
    if (cipher.empty()) return std::string();
    if (cipher.size() % sizeof(Word) != 0 || cipher.size() < 2 * sizeof(Word)) return std::nullopt;
    Words block = toWords(cipher, wordsFor(cipher.size()));
    decrypt(block, toWords(key, kKeyWords));
    const std::size_t length = block.back();
    // The length must need exactly the data words present: in a block of 3 words only 5 to 8 pass.
    if (wordsFor(length) + 1 != block.size()) return std::nullopt;
    return toBytes(block, length);
}

}  // namespace core
