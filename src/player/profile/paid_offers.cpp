/*
 * Remembers which offers have been paid, as a bounded list of digests with the oldest in front.
 * Lookups hash the id they are given, so callers pass ids, whereas the isNamed callback receives
 * digests.
 */
#include "player/profile/paid_offers.h"

#include <algorithm>
#include <optional>

#include "core/codecs.h"
#include "core/server_limits.h"
#include "player/amounts.h"
#include "player/save/archive.h"

namespace player {
namespace {

constexpr std::size_t kDigestLength = 32;

std::optional<std::string> readDigest(const core::JsonReader& saved) {
    auto digest = saved.text();
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    if (!digest || digest->size() != kDigestLength || !std::ranges::all_of(*digest, isDigit)) return std::nullopt;
    return digest;
}

}  // namespace

void PaidOffers::serialize(Archive& archive) {
    const auto load = [this](const core::JsonReader& saved) {
        _paid.clear();
        for (std::string& digest : readList(saved, readDigest, kMost)) {
            // The first of two equal digests stays, which keeps the order of age that add relies
            // on.
            if (std::ranges::find(_paid, digest) == _paid.end()) _paid.push_back(std::move(digest));
        }
    };
    archive.field("paidOffers", load, [this] { return core::Json::listOf(_paid); });
}

bool PaidOffers::contains(std::string_view aid) const {
    return std::ranges::find(_paid, core::md5(aid)) != _paid.end();
}

void PaidOffers::add(std::string_view aid, const std::function<bool(std::string_view digest)>& isNamed) {
    if (contains(aid)) return;
    _paid.push_back(core::md5(aid));
    if (_paid.size() <= kMost) return;
    // The lists hold at most kMost offers, the new one among them, so one of the others is named by none.
    const auto unnamed =
        std::ranges::find_if(_paid, [&isNamed](const std::string& digest) { return !isNamed(digest); });
    // The search runs from the front, so it finds the oldest unnamed mark. If every mark is named,
    // the front one goes, which keeps the size at kMost.
    _paid.erase(unnamed == _paid.end() ? _paid.begin() : unnamed);
}

}  // namespace player
