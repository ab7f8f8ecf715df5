/*
 * Holds the granted codes in a queue, oldest first, with no repeats. Loading applies the same form
 * check and repeat check as the rest of the game's code can, so a damaged entry is dropped and the
 * others stay.
 */
#include "player/profile/redeemed_codes.h"

#include <algorithm>
#include <optional>

#include "player/amounts.h"
#include "player/save/archive.h"

namespace player {
namespace {

constexpr auto kMostCodes = static_cast<std::size_t>(core::kMostGiftCodes);

std::optional<std::string> readCode(const core::JsonReader& saved) {
    auto code = saved.text();
    return code && isGiftCode(*code) ? code : std::nullopt;
}

}  // namespace

bool isGiftCode(std::string_view code) {
    return !code.empty() && code.size() <= kMaxGiftCodeLength && std::ranges::all_of(code, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '*';
    });
}

void RedeemedCodes::serialize(Archive& archive) {
    const auto load = [this](const core::JsonReader& saved) {
        _codes.clear();
        for (std::string& code : readList(saved, readCode, kMostCodes)) {
            if (!contains(code)) _codes.push_back(std::move(code));
        }
    };
    archive.field("giftCodes", load, [this] { return core::Json::listOf(_codes); });
}

bool RedeemedCodes::contains(std::string_view code) const {
    return std::ranges::find(_codes, code) != _codes.end();
}

void RedeemedCodes::add(const std::string& code) {
    // A repeat keeps its old place in the queue, so it does not become the newest.
    if (contains(code)) return;
    _codes.push_back(code);
    // The queue grows by one code per call, so dropping one from the front restores the bound.
    if (_codes.size() > kMostCodes) _codes.pop_front();
}

}  // namespace player
