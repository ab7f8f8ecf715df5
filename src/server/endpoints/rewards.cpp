// Gift codes, and the other games whose installation earns diamonds.

#include <algorithm>

#include <fmt/core.h>

#include "core/server_limits.h"
#include "server/endpoints/call.h"
#include "server/endpoints/endpoints.h"

namespace server {
namespace {

using core::Json;

constexpr int kRedeemed = 0;
constexpr int kUnknownCode = 1;
constexpr int kUsedUp = 2;

Json describeOffer(const Call& call, const Offer& offer) {
    return Json::object({{"aid", offer.aid},
                         {"name", offer.name},
                         {"package", offer.package},
                         {"referrer", offer.referrer},
                         {"icon", call.urlOf(offer.icon)},
                         {"iconmd5", offer.icon.md5},
                         {"reward", offer.reward}});
}

/// Whether the player's code is among the latest that the player was answered with items, as many as a game keeps of
/// the codes that it has granted.
bool isAmongLatestAnswers(Call& call, const std::string& code, PlayerKey taker) {
    const auto later = call.db().integer(
        "SELECT COUNT(*) FROM (SELECT 1 FROM gift_takers WHERE player = ?1 AND answered > "
        "(SELECT answered FROM gift_takers WHERE code = ?2 AND player = ?1) LIMIT ?3)",
        taker, code, core::kMostGiftCodes);
    return later.value_or(0) < core::kMostGiftCodes;
}

std::int64_t nextAnswer(Call& call, PlayerKey taker) {
    return call.db().integer("SELECT MAX(answered) FROM gift_takers WHERE player = ?", taker).value_or(0) + 1;
}

}  // namespace

// A game that names its player gets the same answer again for a code that it took, at no further use, while the code is
// among the latest that it was answered with: a game keeps as many of the codes that it has granted, asks again only
// for one that it has not, and lets go of the oldest only after as many answers for others. An older one is used.
// A request that names nobody counts a use each time it is granted.
std::string redeemGiftCode(Call& call) {
    const std::string& typed = call.fields.text("giftcode");
    const std::optional<PlayerKey> taker = call.fields.has("userid") ? std::optional(call.caller()) : std::nullopt;
    const auto answer = [](const std::string& items) {
        return fmt::format(R"({{"errorcode":{},"items":{}}})", kRedeemed, items);
    };
    if (taker) {
        const auto taken = call.db().text("SELECT items FROM gift_takers WHERE code = ? AND player = ?", typed, *taker);
        if (taken && !isAmongLatestAnswers(call, typed, *taker)) return Json::object({{"errorcode", kUsedUp}}).dump();
        if (taken) {
            call.db().change("UPDATE gift_takers SET answered = ? WHERE code = ? AND player = ?",
                             nextAnswer(call, *taker), typed, *taker);
            return answer(*taken);
        }
    }
    const auto found = call.settings.giftCodes.find(typed);
    if (found == call.settings.giftCodes.end()) return Json::object({{"errorcode", kUnknownCode}}).dump();
    const auto& [code, gift] = *found;
    if (call.db().integer("SELECT uses FROM gift_uses WHERE code = ?", code).value_or(0) >= gift.uses) {
        return Json::object({{"errorcode", kUsedUp}}).dump();
    }
    call.db().change("INSERT INTO gift_uses VALUES (?, 1) ON CONFLICT DO UPDATE SET uses = uses + 1", code);
    const auto describe = [](const auto& item) { return Json::object({{"type", item.first}, {"count", item.second}}); };
    const std::string items = Json::listOf(gift.items, describe).dump();
    if (taker) {
        call.db().change("INSERT INTO gift_takers VALUES (?, ?, ?, ?)", code, *taker, items, nextAnswer(call, *taker));
    }
    return answer(items);
}

std::string listOffers(Call& call) {
    const auto installed = call.fields.list("othergames");
    const PlayerKey player = call.caller();
    auto offers = Json::list();
    for (const Offer& offer : call.settings.offers) {
        if (std::ranges::count(installed, offer.package, &core::JsonReader::text) > 0) continue;
        if (call.db().integer("SELECT 1 FROM offer_claims WHERE player = ? AND aid = ?", player, offer.aid)) continue;
        offers.push(describeOffer(call, offer));
    }
    return offers.dump();
}

std::string claimOffers(Call& call) {
    for (const core::JsonReader& entry : call.fields.list("users")) {
        const Fields user = Fields::fromJson(entry);
        const auto claimed = user.object("aids");
        const PlayerKey player = enrolPlayer(call.db(), user.id("userid"));
        for (const Offer& offer : call.settings.offers) {
            if (!claimed[offer.aid].exists()) continue;
            call.db().change("INSERT OR IGNORE INTO offer_claims VALUES (?, ?)", player, offer.aid);
        }
    }
    return kDone;
}

}  // namespace server
