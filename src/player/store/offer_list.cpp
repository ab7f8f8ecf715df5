/*
 * Leads each offer from the server's list to its reward. loadGameList fills the listed offers,
 * downloadGame adds one to the started, and acceptReward pays it, notes it as claimed and has
 * loadRewardList report it. Started and claimed offers are stored in the preferences, while the
 * listed ones live in memory only. The marks in paidOffers belong to the profile and are what
 * keeps an offer from being paid twice, even after its claim has been reported and dropped.
 */
#include "player/store/offer_list.h"

#include <algorithm>

#include "core/codecs.h"
#include "core/server_limits.h"
#include "frame/resource/outside_pictures.h"
#include "player/amounts.h"
#include "player/device/phone.h"
#include "player/live/game_server.h"
#include "player/live/picture_cache.h"
#include "player/profile/user_data.h"
#include "player/reports/event_tracker.h"
#include "player/save/preference_helper.h"
#include "player/save/save_request.h"

namespace player {

namespace {

using core::Json;
using platform::bridge_class::AdsHelper;

constexpr core::Seconds kListLife = 30 * core::kMinute;
/// The other players whose offers are kept, besides the one signed in.
constexpr std::size_t kMostOthers = core::kMostOfferPlayers - 1;
constexpr int kListVersion = 2;

bool checkValidIcon(const std::string& path) {
    return PictureCache::fits(path, frame::kOfferIconSlot);
}

Json packagesByAid(const std::map<std::string, std::string>& claimed) {
    // Both the stored claims and the report to the server have this shape, and restore reads it
    // back as aid and package.
    auto packages = Json::object();
    for (const auto& [aid, package] : claimed) packages.add(aid, package);
    return packages;
}

std::size_t removeOffer(std::vector<GameOffer>& offers, const std::string& aid) {
    return std::erase_if(offers, [&](const GameOffer& offer) { return offer.aid == aid; });
}

/// The members of the player signed in and of the first others.
std::vector<std::pair<std::string, core::JsonReader>> keptPlayers(const core::JsonReader& byPlayer,
                                                                  const std::string& ownId) {
    // The signed-in player is left out of the limited read and added afterwards, so that others
    // earlier in the file cannot crowd them out.
    auto kept =
        byPlayer.members(kMostOthers, [&ownId](const std::string& player, const auto&) { return player != ownId; });
    if (byPlayer[ownId].exists()) kept.emplace_back(ownId, byPlayer[ownId]);
    return kept;
}

}  // namespace

void OfferList::restore() {
    const std::string& ownId = _userData.identity.getId();
    for (const auto& [player, offers] : keptPlayers(_preferences.load(preference::DownloadInfo), ownId)) {
        _players[player].started = readList(offers, GameOffer::read, core::kMostOffers);
    }
    for (const auto& [player, claimed] : keptPlayers(_preferences.load(preference::rewardList), ownId)) {
        for (const auto& [aid, package] : claimed.members(core::kMostOffers)) {
            _players[player].claimed[aid] = package.textOr();
        }
    }
    // A claim stays among the started offers until the profile that holds its diamonds has been read back, so that a
    // game ended between the two files leaves it either unpaid and started, or paid.
    Lists& lists = own();
    const auto isPaid = [this](const GameOffer& offer) { return _userData.paidOffers.contains(offer.aid); };
    for (const GameOffer& offer : lists.started) {
        // Has to run before the erase below, which drops the same offers from the started ones. A
        // claim that was stored already is left as it is.
        if (isPaid(offer)) lists.claimed.try_emplace(offer.aid, offer.package);
    }
    if (std::erase_if(lists.started, isPaid) > 0) store();
}

void OfferList::store() {
    auto started = Json::object();
    auto claimed = Json::object();
    const std::string& ownId = _userData.identity.getId();
    std::size_t others = 0;
    for (const auto& [player, lists] : _players) {
        // The count goes up for other players only, since the first test ends the condition for
        // the one signed in. That player is thus stored wherever the id falls in the map's order,
        // and of the others the first ones by id.
        if (player != ownId && others++ >= kMostOthers) continue;
        started.add(player, Json::listOf(lists.started, std::mem_fn(&GameOffer::toJson)));
        claimed.add(player, packagesByAid(lists.claimed));
    }
    _preferences.save(preference::DownloadInfo, started);
    _preferences.save(preference::rewardList, claimed);
}

OfferList::Lists& OfferList::own() {
    // Makes empty lists for a player seen for the first time. Entries of a std::map stay in place
    // when others are added, so the reference remains good.
    return _players[_userData.identity.getId()];
}

void OfferList::getInstalledList() {
    // Emptied first, so that games removed from the phone since the last call drop out.
    _installList.clear();
    const auto answer = _phone.callForString(AdsHelper, "getInstalledList");
    // Only the games that are offered matter, and the list goes to the offer server.
    for (const auto& package : core::JsonReader::parse(answer.value_or("")).items(core::kMostOffers))
        _installList.insert(package.textOr());
}

std::vector<GameOffer> OfferList::getGameEvent() {
    // Asks if there was no request yet or the last one is too old. What is returned is the list at
    // hand, which a reply may replace later.
    if (!_loadGameTime || _context.deviceClock.now() - *_loadGameTime >= kListLife) loadGameList(false);
    return showable(own().listed, false);
}

std::vector<GameOffer> OfferList::getRewardEvent() {
    std::vector<GameOffer> started = own().started;
    // Paid offers stay among the started ones until the next restore, so they have to be filtered
    // out of this copy.
    std::erase_if(started, [this](const GameOffer& offer) { return _userData.paidOffers.contains(offer.aid); });
    return showable(std::move(started), true);
}

std::vector<GameOffer> OfferList::showable(std::vector<GameOffer> offers, bool isInstalled) const {
    std::erase_if(offers, [&](const GameOffer& offer) {
        // Keeps the offers whose game is installed, or those whose game is not, depending on the
        // flag.
        return _installList.contains(offer.package) != isInstalled || !checkValidIcon(offer.path);
    });
    return offers;
}

void OfferList::loadGameList(bool force) {
    if (!_phone.isAndroid()) return;
    // The time is that of the request, not of the reply, so a request that fails is not repeated
    // by getGameEvent until the half hour is over.
    _loadGameTime = _context.deviceClock.now();
    getInstalledList();
    // The lists are bound now, so the reply goes to the player who asked even if another has
    // signed in meanwhile.
    _context.server.askOfferServer(
        "getAdListNew.php",
        {{"userid", _userData.identity.getId()}, {"version", kListVersion}, {"othergames", Json::listOf(_installList)}},
        [this, &lists = own(), force](const core::JsonReader& reply) {
            // A reply of any other kind leaves the earlier list standing.
            if (isListReply(reply)) takeList(lists, reply, force);
        },
        keepingWhatReads(GameOffer::read, core::kMostOffers));
}

void OfferList::takeList(Lists& lists, const core::JsonReader& reply, bool force) {
    lists.listed = readList(reply, GameOffer::read, core::kMostOffers);
    // Offers already claimed or paid go before the loop below, so no icons are requested for them.
    std::erase_if(lists.listed, [&](const GameOffer& offer) {
        return lists.claimed.contains(offer.aid) || _userData.paidOffers.contains(offer.aid);
    });
    // Replaces whatever path came with the reply; without a picture it becomes empty.
    for (GameOffer& offer : lists.listed)
        offer.path = _pictures.download(offer.icon, offer.iconmd5, force).value_or("");
}

void OfferList::downloadGame(const GameOffer& offer) {
    auto& started = own().started;
    // No more are started than a start reads back, so that what is paid for them stays within the marks kept.
    if (std::ranges::find(started, offer.aid, &GameOffer::aid) == started.end() &&
        started.size() < static_cast<std::size_t>(core::kMostOffers)) {
        started.push_back(offer);
        store();
    }
    // Runs for each call, also when the offer was started before or the list is full.
    _phone.call(AdsHelper, "downloadGame", {offer.package, offer.referrer});
}

bool OfferList::acceptReward(const GameOffer& offer) {
    Lists& lists = own();
    const bool isStarted = std::ranges::find(lists.started, offer.aid, &GameOffer::aid) != lists.started.end();
    // The claimed list alone would not do: a claim leaves it once reported, while the offer is
    // still among the started ones. The paid mark covers that time.
    if (!isStarted || lists.claimed.contains(offer.aid) || _userData.paidOffers.contains(offer.aid)) return false;
    // What is paid and the mark that it was go into the profile's file together. The preferences, which may reach the
    // disk before or after it, keep the offer among the started ones until a start has read that mark back.
    _userData.paidOffers.add(offer.aid, [&lists](std::string_view digest) {
        // The marks are MD5 digests, so each aid is hashed to compare. The answer tells whether a
        // mark still belongs to a started or claimed offer.
        const auto named = [digest](std::string_view aid) { return core::md5(aid) == digest; };
        return std::ranges::any_of(lists.started, named, &GameOffer::aid) ||
               std::ranges::any_of(lists.claimed, named,
                                   [](const auto& claim) { return std::string_view(claim.first); });
    });
    _userData.wallet.addDiamond(offer.reward);
    _context.save.saveData();
    removeOffer(lists.listed, offer.aid);
    lists.claimed[offer.aid] = offer.package;
    // The claim is stored before it is reported. If no reply comes it stays, and the next report
    // sends it again along with the new ones.
    store();
    loadRewardList();
    _context.tracker.logDownloadGame(offer.name);
    return true;
}

void OfferList::loadRewardList() {
    const auto user = Json::object({{"userid", _userData.identity.getId()}, {"aids", packagesByAid(own().claimed)}});
    _context.server.askOfferServer("getRewardNew.php", {{"users", Json::list({user})}},
                                   [this, &lists = own(), reported = own().claimed](const core::JsonReader&) {
                                       // Erases just the claims that this request carried. If A
                                       // and B were sent and C was claimed before the reply, C
                                       // stays for its own report.
                                       for (const auto& [aid, package] : reported) lists.claimed.erase(aid);
                                       store();
                                   });
}

}  // namespace player
