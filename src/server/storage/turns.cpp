#include "server/storage/turns.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

/// What a client had before this long ago counts half.
constexpr auto kHalfLife = std::chrono::seconds(1);
/// Clients whose use has faded below this are forgotten once there are more than `kRememberedClients`.
constexpr double kForgotten = 1e-6;
constexpr std::size_t kRememberedClients = 1024;

double faded(double seconds, RecentUse::Clock::duration since) {
    return seconds * std::exp2(-std::chrono::duration<double>(since) / kHalfLife);
}

}  // namespace

double RecentUse::of(std::string_view client, Clock::time_point now) const {
    const auto found = _uses.find(client);
    return found == _uses.end() ? 0 : faded(found->second.seconds, now - found->second.at);
}

void RecentUse::add(std::string_view client, Clock::duration had, Clock::time_point now) {
    auto found = _uses.find(client);
    if (found == _uses.end()) found = _uses.emplace(std::string(client), Use{}).first;
    Use& use = found->second;
    use.seconds = faded(use.seconds, now - use.at) + std::chrono::duration<double>(had).count();
    use.at = now;
    if (_uses.size() > kRememberedClients) {
        std::erase_if(
            _uses, [&](const auto& entry) { return faded(entry.second.seconds, now - entry.second.at) < kForgotten; });
    }
}

FairTurns::Turn::Turn(FairTurns& turns, std::string client) : _turns(turns), _client(std::move(client)) {
    _turns.take(_client);
    _since = Clock::now();
}

FairTurns::Turn::~Turn() {
    _turns.give(_client, _since);
}

void FairTurns::take(const std::string& client) {
    std::unique_lock lock(_lock);
    if (!_isHeld && _waiting.empty()) {
        _isHeld = true;
        return;
    }
    const std::uint64_t ticket = ++_tickets;
    _waiting.push_back({client, ticket, Clock::now()});
    _passed.wait(lock, [&] { return _next == ticket; });
    std::erase_if(_waiting, [&](const Waiting& waiting) { return waiting.ticket == ticket; });
}

void FairTurns::give(const std::string& client, Clock::time_point since) {
    const auto now = Clock::now();
    const std::scoped_lock lock(_lock);
    _uses.add(client, now - since, now);
    if (_waiting.empty()) {
        _isHeld = false;
        return;
    }
    // The one whose client has had least lately, less what it has waited: the turn passes to it still held. The
    // waiting are kept in the order of their tickets.
    _next = _uses.leastOwed(_waiting, now)->ticket;
    _passed.notify_all();
}

}  // namespace server
