#include "server/ledger.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace server {
namespace {

using Clock = Ledger::Clock;

/// Of the addresses that hold as much as the first that has a link to give way, how many more are looked at: giving
/// way then costs about the same however many addresses are equal, as a flood from many addresses makes them.
constexpr std::size_t kEqualsLookedAt = 16;
/// Within which a sound body grows by a sixteenth of what it holds, and by 1 KiB at least: a body must come whole
/// within the 20 s of its deadline, the longest at 52 kB a second, and the slowest that a game sends, a few kilobytes
/// over the poorest link, comes at 2 kB a second. An answer that a client takes moves as far in as long.
constexpr auto kStalledAfter = std::chrono::seconds(2);
constexpr std::size_t kStallStep = 1 << 10;
/// How often the server says what its budgets have cost clients, if anything: a flood costs one line a minute.
constexpr auto kReportInterval = std::chrono::minutes(1);

/// Whether the link may give way: it is being answered, or it is gone already.
bool mayGiveWay(const Ledger::Link& link) {
    return !link.isDropped && link.stage != Ledger::Stage::answering;
}

}  // namespace

AddressKey keyOf(const sockaddr* address) {
    AddressKey key{};
    if (!address) return key;
    if (address->sa_family == AF_INET) {
        key[10] = key[11] = 0xff;
        std::memcpy(&key[12], &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, 4);
    } else if (address->sa_family == AF_INET6) {
        const in6_addr& ipv6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        std::memcpy(key.data(), &ipv6, key.size());
        if (!IN6_IS_ADDR_V4MAPPED(&ipv6)) std::fill(key.begin() + 8, key.end(), 0);
    }
    return key;
}

std::string_view textOf(const AddressKey& key) {
    return {reinterpret_cast<const char*>(key.data()), key.size()};
}

Clock::time_point lastAnswersUntil(Clock::time_point deadline, Clock::time_point now) {
    return std::max(deadline, now + kLastSending);
}

Ledger::Ledger(const ListenOptions& options, std::function<Clock::time_point()> clock, std::function<void(int)> cut,
               std::function<std::uint64_t()> room)
    : _options(options),
      _budgets{options.connections, options.requests, options.bodyBytes, options.answerBytes,
               Budget{2 * kLargestBody + everyLongestAnswer(), options.spooledTotal}},
      _clock(std::move(clock)),
      _cut(std::move(cut)),
      _room(std::move(room)),
      _dropped{.since = _clock()} {}

Ledger::Link& Ledger::open(int socket, const AddressKey& from) {
    const auto now = _clock();
    Link& link = _links.emplace_back(Link{.socket = socket, .opened = now});
    link.arrived = link.grew = now;
    link.at = std::prev(_links.end());
    link.client = &_clients[from];
    link.client->address = from;
    link.client->links.push_back(&link);
    _unheard.insert({now, &link});
    link.client->unheard.insert({now, &link});
    if (_isStopping || !claim(link, kConnections, 1)) drop(link);
    return link;
}

void Ledger::close(Link& link) {
    if (link.stage != Stage::reading) --_answering;
    if (!link.isDropped) releaseAll(link);
    Client& client = *link.client;
    _unheard.erase({link.opened, &link});
    client.unheard.erase({link.opened, &link});
    std::erase(client.links, &link);
    if (client.links.empty()) _clients.erase(client.address);
    _links.erase(link.at);
}

void Ledger::heard(Link& link) {
    if (link.isHeard) return;
    link.isHeard = true;
    _unheard.erase({link.opened, &link});
    link.client->unheard.erase({link.opened, &link});
    touch(link, _clock());
}

bool Ledger::grow(Link& link, std::size_t filled, std::size_t capacity) {
    const auto now = _clock();
    link.arrived = now;
    link.filled = filled;
    if (filled >= link.grewFrom + std::max(kStallStep, link.held[kBodyBytes] / 16)) {
        link.grewFrom = filled;
        touch(link, now);
    }
    if (capacity <= link.held[kBodyBytes] || claim(link, kBodyBytes, capacity - link.held[kBodyBytes])) return true;
    release(link, kBodyBytes, link.held[kBodyBytes]);
    return false;
}

void Ledger::releaseBody(Link& link) {
    if (!link.isDropped) release(link, kBodyBytes, link.held[kBodyBytes]);
}

bool Ledger::holdOnDisk(Link& link, std::size_t bytes) {
    if (link.isDropped) return false;
    if (bytes <= link.held[kSpooledBytes]) {
        settle(link, kSpooledBytes, bytes);
        return true;
    }
    if (_room && claim(link, kSpooledBytes, bytes - link.held[kSpooledBytes])) return true;
    release(link, kSpooledBytes, link.held[kSpooledBytes]);
    return false;
}

Ledger::Admission Ledger::admit(Link& link, std::size_t first, std::size_t longest) {
    if (link.isDropped) return Admission::dropped;
    if (!fitShare(link, kAnswerBytes, std::max(first, longest), _clock())) {
        ++_dropped.refused[kAnswerBytes];
        return Admission::refused;
    }
    if (!claim(link, kRequests, 1)) return Admission::refused;
    if (!claim(link, kAnswerBytes, first)) {
        release(link, kRequests, 1);
        return Admission::refused;
    }
    promise(link, longest - std::min(first, longest));
    begin(link, Stage::answering);
    return Admission::admitted;
}

bool Ledger::makeRoom(Link& link, std::size_t most) {
    const std::size_t held = link.held[kAnswerBytes];
    const std::size_t wanted = answerHeld(most);
    const std::size_t rest = std::min(link.promised, wanted - std::min(wanted, held));
    promise(link, 0);
    return claim(link, kAnswerBytes, rest);
}

bool Ledger::sending(Link& link, std::size_t holds, std::shared_ptr<const std::atomic<std::uint64_t>> sent) {
    if (link.isDropped) return false;
    const auto now = _clock();
    // What a refusal holds is bounded by the connections; an answer's longest was held before it was made.
    settle(link, kAnswerBytes, holds);
    begin(link, Stage::sending);
    link.sendingSince = link.arrived = now;
    link.sent = std::move(sent);
    // From now on it moves as its client takes its answer.
    link.grewFrom = 0;
    touch(link, now);
    return true;
}

void Ledger::answered(Link& link) {
    if (link.isDropped) return;
    promise(link, 0);
    settle(link, kRequests, 0);
    settle(link, kAnswerBytes, std::min(link.held[kAnswerBytes], kSocketBuffer));
}

void Ledger::stop() {
    _isStopping = true;
    for (Link& link : _links) {
        if (link.stage == Stage::reading) drop(link);
    }
}

std::string Ledger::sweep() {
    const auto now = _clock();
    const auto opened = now - _options.wholeRequest;
    for (auto link = _links.begin(); link != _links.end() && link->opened < opened; ++link) {
        if (link->stage == Stage::reading) drop(*link);
    }
    for (Link& link : _links) {
        if (link.stage != Stage::sending || link.isDropped) continue;
        if (isSlow(link, now)) {
            drop(link);
            ++_dropped.tooSlow;
            continue;
        }
        const std::size_t sent = link.sent ? static_cast<std::size_t>(link.sent->load(std::memory_order_relaxed)) : 0;
        if (sent >= link.grewFrom + kStallStep) {
            link.grewFrom = sent;
            touch(link, now);
        }
    }
    leaveTheDatabaseItsRoom(now);
    if (now - _dropped.since < kReportInterval) return {};
    return std::exchange(_dropped, {.since = now}).report();
}

/// What all the links may hold of it. The spool holds at most half of what the disk has free now for it and the
/// database together, as the database grows or gives back its room, so that the database always has as much again.
std::size_t Ledger::totalOf(Resource what) const {
    if (what != kSpooledBytes) return _budgets[what].total;
    if (!_room) return 0;
    const std::uint64_t shared = _room() + _held[kSpooledBytes];
    return static_cast<std::size_t>(std::min<std::uint64_t>(_budgets[what].total, shared / 2));
}

/// Once the database has taken the disk's room, what the spool holds past its share gives way to it: the one stalled
/// longest first, then the largest holder, as they do to a claim.
void Ledger::leaveTheDatabaseItsRoom(Clock::time_point now) {
    if (_held[kSpooledBytes] == 0) return;
    // Measured once: the files of those that give way leave the disk only as their connections close.
    const std::size_t total = totalOf(kSpooledBytes);
    while (_held[kSpooledBytes] > total) {
        Link* giver = stalledLongest(_stalls[kSpooledBytes], _database, now);
        if (!giver) giver = largestHolder(kSpooledBytes, _database);
        if (!giver) return;
        drop(*giver);
        ++_dropped.gaveWay;
    }
}

/// Adds to what the link holds, within its address's share, where a stalled link of the address gives way to it;
/// past the total, a stalled link of any address gives way, and otherwise the address that holds the most, a link at
/// a time, until the amount fits.
bool Ledger::claim(Link& link, Resource what, std::size_t amount) {
    const auto now = _clock();
    if (!fitShare(link, what, amount, now)) {
        ++_dropped.refused[what];
        return false;
    }
    const std::size_t total = totalOf(what);
    while (_held[what] + amount > total) {
        Link* giver = givingWay(what, link, amount, now);
        if (!giver) {
            ++_dropped.refused[what];
            return false;
        }
        drop(*giver);
        ++_dropped.gaveWay;
    }
    settle(link, what, link.held[what] + amount);
    return true;
}

/// Within the address's share, its links that have stalled give way to the claim, the one stalled longest first, and
/// to a newcomer the oldest of those that have sent nothing of a request.
bool Ledger::fitShare(Link& link, Resource what, std::size_t amount, Clock::time_point now) {
    Client& client = *link.client;
    const std::size_t promised = what == kAnswerBytes ? client.promised - link.promised : 0;
    while (client.held[what] + promised + amount > _budgets[what].perAddress) {
        Link* giver = stalledLongest(client.stalls[what], link, now);
        if (!giver && what == kConnections) giver = firstOf(client.unheard, link);
        if (!giver) return false;
        drop(*giver);
        ++_dropped.gaveWay;
    }
    return true;
}

/// Of the links that could give way to the claimant, the one stalled longest, whatever its address holds, but for an
/// answer to a claimant that would hold as much; then, of
/// the address that holds the most, its link that holds the most, unless the claimant's address would then hold as
/// much or more: no connection, body or answer on its way is dropped for one as large, and an answer that is being
/// sent is not dropped for the room of a longer one that is yet to be made. A newcomer's connection is given, of
/// those that have not sent a request's head, the one opened first, of its own address if it has one: of two that have
/// shown nothing, the older gives way, and a game whose last connection is still being closed is let in beside it.
Ledger::Link* Ledger::givingWay(Resource what, const Link& claimant, std::size_t amount, Clock::time_point now) const {
    const std::size_t claimed = claimant.client->held[what] + amount;
    // An answer that its client does not take gives way to any other claim but one that would hold as much: a crowd
    // asking for the same file as its unread answers would only turn them over, and leave none for a game's answers.
    Link* stalled = stalledLongest(_stalls[what], claimant, now);
    if (stalled && (what != kAnswerBytes || claimed != stalled->client->held[what])) return stalled;
    Link* giver = largestHolder(what, claimant);
    if (giver && claimed < giver->client->held[what]) return giver;
    if (what != kConnections) return nullptr;
    if (Link* own = firstOf(claimant.client->unheard, claimant)) return own;
    return firstOf(_unheard, claimant);
}

/// The first link of the order that has stalled, but the claimant.
Ledger::Link* Ledger::stalledLongest(const Order& order, const Link& claimant, Clock::time_point now) const {
    Link* first = firstOf(order, claimant);
    return first && isStalled(*first, now) ? first : nullptr;
}

Ledger::Link* Ledger::firstOf(const Order& order, const Link& claimant) {
    for (const auto& [since, link] : order) {
        if (link != &claimant) return link;
    }
    return nullptr;
}

/// Of the address that holds the most of it, the link that holds the most; never one that is being answered, nor the
/// one that claims. Between equal addresses, the one that holds the most, then the one that has the most of its body,
/// and then the one whose client has sent nothing for the longest: a client that sent its body at once and holds its
/// end back gives way before one whose bytes are still flowing. Of many addresses with as many connections or
/// requests, only the first few are looked at.
Ledger::Link* Ledger::largestHolder(Resource what, const Link& claimant) const {
    const auto isBefore = [what](const Link& one, const Link& other) {
        if (one.client->held[what] != other.client->held[what])
            return one.client->held[what] > other.client->held[what];
        if (one.held[what] != other.held[what]) return one.held[what] > other.held[what];
        if (one.filled != other.filled) return one.filled > other.filled;
        return one.arrived < other.arrived;
    };
    Link* giver = nullptr;
    // Bodies are held by few addresses at once, their total being a few of the longest in memory. Answers sent from
    // files hold little each, and many addresses may hold as much.
    const std::size_t most = what == kBodyBytes ? SIZE_MAX : kEqualsLookedAt;
    std::size_t looked = 0;
    for (const auto& [held, client] : _ranks[what]) {
        if (giver && (held < giver->client->held[what] || ++looked > most)) break;
        for (Link* link : client->links) {
            if (link != &claimant && mayGiveWay(*link) && link->held[what] > 0 && (!giver || isBefore(*link, *giver)))
                giver = link;
        }
    }
    return giver;
}

/// Whether its client has sent or taken less in the last `kStalledAfter` than a sound one does, as one that holds
/// back the end of its body does, one that sends none, and one that takes nothing of its answer.
bool Ledger::isStalled(const Link& link, Clock::time_point now) const {
    return now - link.grew > kStalledAfter;
}

/// Whether a client takes its answer more slowly than the floor, once the answer has had its start.
bool Ledger::isSlow(const Link& link, Clock::time_point now) const {
    const auto since = std::chrono::duration<double>(now - link.sendingSince - _options.slowStart).count();
    if (since <= 0 || !link.sent) return false;
    return static_cast<double>(link.sent->load(std::memory_order_relaxed)) <
           since * static_cast<double>(_options.floorRate);
}

void Ledger::promise(Link& link, std::size_t amount) {
    link.client->promised = link.client->promised - link.promised + amount;
    link.promised = amount;
}

/// Its request is read whole: the link is answered, and is no longer dropped for its deadline nor at a stop.
void Ledger::begin(Link& link, Stage stage) {
    if (link.stage == Stage::reading) ++_answering;
    for (std::size_t what = 0; what < kResources; ++what) unline(link, static_cast<Resource>(what));
    link.stage = stage;
    for (std::size_t what = 0; what < kResources; ++what) line(link, static_cast<Resource>(what));
}

/// Its client has moved: it goes to the end of the orders of the stalled.
void Ledger::touch(Link& link, Clock::time_point now) {
    for (std::size_t what = 0; what < kResources; ++what) unline(link, static_cast<Resource>(what));
    link.grew = now;
    for (std::size_t what = 0; what < kResources; ++what) line(link, static_cast<Resource>(what));
}

/// Sets what the link holds, without looking at the budget: for what it has been given already.
void Ledger::settle(Link& link, Resource what, std::size_t amount) {
    Client& client = *link.client;
    const std::size_t before = client.held[what];
    unline(link, what);
    _held[what] = _held[what] - link.held[what] + amount;
    client.held[what] = before - link.held[what] + amount;
    link.held[what] = amount;
    line(link, what);
    if (client.held[what] == before) return;
    if (before > 0) _ranks[what].erase({before, &client});
    if (client.held[what] > 0) _ranks[what].insert({client.held[what], &client});
}

void Ledger::release(Link& link, Resource what, std::size_t amount) {
    settle(link, what, link.held[what] - std::min(amount, link.held[what]));
}

void Ledger::releaseAll(Link& link) {
    promise(link, 0);
    for (std::size_t what = 0; what < kResources; ++what) settle(link, static_cast<Resource>(what), 0);
}

void Ledger::line(Link& link, Resource what) {
    if (!mayGiveWay(link) || link.held[what] == 0) return;
    _stalls[what].insert({link.grew, &link});
    link.client->stalls[what].insert({link.grew, &link});
}

void Ledger::unline(Link& link, Resource what) {
    _stalls[what].erase({link.grew, &link});
    link.client->stalls[what].erase({link.grew, &link});
}

/// Ends a connection that is not being answered, and takes back all that it holds. The library, which sees it end,
/// then closes it; until then its socket stays open, so the number cannot name another one meanwhile.
void Ledger::drop(Link& link) {
    if (link.stage == Stage::answering || link.isDropped) return;
    _cut(link.socket);
    link.isDropped = true;
    _unheard.erase({link.opened, &link});
    link.client->unheard.erase({link.opened, &link});
    releaseAll(link);
}

std::string Ledger::Dropped::report() const {
    static constexpr const char* kRefusals[] = {"connections refused", "requests refused for the requests under way",
                                                "requests refused for the bodies being read",
                                                "requests refused for the answers not sent",
                                                "requests refused for what the spool holds on disk"};
    std::string told;
    const auto tell = [&](std::size_t count, std::string_view what) {
        if (count > 0) told += fmt::format("{}{} {}", told.empty() ? "past the budgets: " : ", ", count, what);
    };
    for (std::size_t what = 0; what < kResources; ++what) tell(refused[what], kRefusals[what]);
    tell(gaveWay, "connections closed to give way");
    tell(tooSlow, "clients dropped for taking their answers too slowly");
    return told;
}

}  // namespace server
