#pragma once

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "server/storage/turns.h"

namespace server {

/// Which of the posts read whole a worker answers next. There are twice as many workers as reading threads, so that a
/// crowd's long answers, which take the database a piece at a time, leave workers for the short posts of others. Of
/// the posts waiting, the one whose address has had the workers least lately, less what it has waited, goes first, as
/// at the database; the last worker free goes only to one whose address has had less than each of those being
/// answered, so that while the others wait for the database a post of such an address finds a worker at once.
class WorkerTurns {
public:
    using Clock = std::chrono::steady_clock;

    explicit WorkerTurns(int threads) : _workers(std::max(2 * threads, 1)) {}

    int workers() const { return _workers; }
    /// Of those that wait, each with its `client` and `since` and kept in the order in which they came, the one that a
    /// free worker takes, or the end.
    template <class Waiting>
    auto next(Waiting& waiting, Clock::time_point now) const {
        const auto next = _uses.leastOwed(waiting, now);
        if (next == waiting.end() || static_cast<int>(_running.size()) + 1 < _workers || _running.empty()) return next;
        return _uses.of(next->client, now) < *std::ranges::min_element(_running) ? next : waiting.end();
    }
    /// A worker takes a post of the client. What it returns is handed back to `ended`.
    double began(std::string_view client, Clock::time_point now) {
        const double had = _uses.of(client, now);
        _running.push_back(had);
        return had;
    }
    void ended(std::string_view client, double had, Clock::time_point began, Clock::time_point now) {
        _uses.add(client, now - began, now);
        _running.erase(std::ranges::find(_running, had));
    }

private:
    const int _workers;
    RecentUse _uses;
    /// What the address of each post being answered had had of the workers as it began.
    std::vector<double> _running;
};

}  // namespace server
