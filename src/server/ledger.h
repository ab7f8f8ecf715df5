#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/listener.h"

struct sockaddr;

namespace server {

/// The things that the server holds for its clients, each with its budget. What the spool holds on disk, of bodies
/// and answers alike, shares the disk with the database.
enum Resource : std::size_t { kConnections, kRequests, kBodyBytes, kAnswerBytes, kSpooledBytes, kResources };
using Amounts = std::array<std::size_t, kResources>;

/// A client's address as far as it names one client: an IPv4 address whole, also when it comes through IPv6, and of
/// an IPv6 address the first 64 bits, which a network gives to one subscriber.
using AddressKey = std::array<std::uint8_t, 16>;
AddressKey keyOf(const sockaddr* address);
/// As the database's turns and the workers' queue name a client.
std::string_view textOf(const AddressKey& key);

/// How long a stop waits at least, once the workers are done, for the answers that they made last to be sent: on their
/// way to a game's socket they take a few milliseconds, and a client that does not take them is not waited for.
inline constexpr auto kLastSending = std::chrono::milliseconds(250);
/// Until when a stop that is due by `deadline` waits for the answers that its workers made last, once they are done.
std::chrono::steady_clock::time_point lastAnswersUntil(std::chrono::steady_clock::time_point deadline,
                                                       std::chrono::steady_clock::time_point now);

/// What each connection holds of the budgets, by address, and who gives way when a budget runs out. Plain state:
/// it reads the time from the clock that it is given and cuts a connection through `cut`, and its caller keeps it
/// from being used by two threads at once.
///
/// A connection that has stalled, whose client has sent or taken less than a sound one does in the last 2 s, gives
/// way to a claim before any that still flows, within its address's share as in the totals, the one stalled longest
/// first, found at once however many there are. Of the connections whose clients have not yet sent a request's head,
/// the oldest gives way to a newcomer, first of the newcomer's own address. Otherwise, past a total, the address that
/// holds the most gives way, unless the claimant's would then hold as much or more.
class Ledger {
public:
    using Clock = std::chrono::steady_clock;
    enum class Stage { reading, answering, sending };
    struct Client;
    /// An open connection, which carries one request. Its fields are the ledger's to change.
    struct Link {
        int socket = -1;
        Clock::time_point opened;
        Client* client = nullptr;
        /// Of each budget.
        Amounts held{};
        Stage stage = Stage::reading;
        bool isDropped = false;
        /// Its request's line and headers are in.
        bool isHeard = false;
        Clock::time_point sendingSince;
        /// When its client last sent something, or its answer began.
        Clock::time_point arrived;
        /// Of its body, what has arrived so far.
        std::size_t filled = 0;
        /// When its body or its answer last moved by a step, and how far it had moved then.
        Clock::time_point grew;
        std::size_t grewFrom = 0;
        /// What its answer will hold once its turn at the database begins.
        std::size_t promised = 0;
        /// Of its answer, what the socket has taken so far.
        std::shared_ptr<const std::atomic<std::uint64_t>> sent;
        std::list<Link>::iterator at;
    };
    /// The links of one order, from the one that has moved least lately, or that opened first.
    using Order = std::set<std::pair<Clock::time_point, Link*>>;
    /// What one address holds, through its links.
    struct Client {
        AddressKey address{};
        Amounts held{};
        /// Of the answers' bytes, what its posts under way will hold once their turns at the database begin.
        std::size_t promised = 0;
        std::vector<Link*> links;
        /// Of each budget, its links that hold some and could give way; and those not yet heard.
        std::array<Order, kResources> stalls;
        Order unheard;
    };
    enum class Admission { admitted, refused, dropped };

    /// `room` tells what the spool's disk has free now; without it nothing is held on disk.
    Ledger(const ListenOptions& options, std::function<Clock::time_point()> clock, std::function<void(int)> cut,
           std::function<std::uint64_t()> room = {});
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    /// A connection from the address, which holds one of the connections if it finds room; one that does not is cut
    /// at once, as is every one once the server stops.
    Link& open(int socket, const AddressKey& from);
    /// The library has closed it.
    void close(Link& link);
    /// Its request's line and headers have arrived.
    void heard(Link& link);
    /// Its body has `filled` bytes now and is to be held in a buffer of `capacity`. False if the buffer found no room,
    /// and then the body holds nothing.
    bool grow(Link& link, std::size_t filled, std::size_t capacity);
    /// Its body is read: it holds none of it.
    void releaseBody(Link& link);
    /// Its files in the spool hold `bytes` on disk from now on, its body's or its answer's. False if the disk found no
    /// room for them, and then it holds none there.
    bool holdOnDisk(Link& link, std::size_t bytes);
    /// Takes a request for an answer, with `first`, what a refusal holds, before the answer is made, and within its
    /// address's share `longest`, the most that the answer can hold, of which it holds the rest once its turn begins.
    Admission admit(Link& link, std::size_t first, std::size_t longest);
    /// Holds the rest of the most that the answer of a post can hold: of its endpoint's longest, or of `most` if the
    /// endpoint could tell that it is less, with the buffer through which it is sent.
    bool makeRoom(Link& link, std::size_t most);
    /// Its answer, which holds `holds` bytes until the socket has taken it, begins. False if the link is dropped.
    bool sending(Link& link, std::size_t holds, std::shared_ptr<const std::atomic<std::uint64_t>> sent);
    /// Its answer is wholly on its way: only the socket holds it, what the kernel takes of it, until it closes.
    void answered(Link& link);
    /// Cuts those whose requests are not read whole, and every connection that opens from now on.
    void stop();
    /// Cuts those past their deadlines and those that take their answers more slowly than the floor, and notes how far
    /// each answer has gone. Once a report is due, what the budgets have cost clients since the last, if anything.
    std::string sweep();

    /// Links whose requests have been read whole and that are not closed yet.
    int answering() const { return _answering; }
    /// Of each budget, what all the links that are not dropped hold.
    const Amounts& held() const { return _held; }
    std::size_t clients() const { return _clients.size(); }

private:
    struct Dropped {
        Clock::time_point since;
        Amounts refused{};
        std::size_t gaveWay = 0;
        std::size_t tooSlow = 0;

        std::string report() const;
    };

    std::size_t totalOf(Resource what) const;
    bool claim(Link& link, Resource what, std::size_t amount);
    void leaveTheDatabaseItsRoom(Clock::time_point now);
    bool fitShare(Link& link, Resource what, std::size_t amount, Clock::time_point now);
    Link* givingWay(Resource what, const Link& claimant, std::size_t amount, Clock::time_point now) const;
    Link* stalledLongest(const Order& order, const Link& claimant, Clock::time_point now) const;
    static Link* firstOf(const Order& order, const Link& claimant);
    Link* largestHolder(Resource what, const Link& claimant) const;
    bool isStalled(const Link& link, Clock::time_point now) const;
    bool isSlow(const Link& link, Clock::time_point now) const;
    void promise(Link& link, std::size_t amount);
    void begin(Link& link, Stage stage);
    void touch(Link& link, Clock::time_point now);
    void settle(Link& link, Resource what, std::size_t amount);
    void release(Link& link, Resource what, std::size_t amount);
    void releaseAll(Link& link);
    void line(Link& link, Resource what);
    void unline(Link& link, Resource what);
    void drop(Link& link);

    const ListenOptions _options;
    const std::array<Budget, kResources> _budgets;
    const std::function<Clock::time_point()> _clock;
    const std::function<void(int)> _cut;
    const std::function<std::uint64_t()> _room;
    /// The claimant when the database needs the room: none of the links.
    const Link _database{};

    /// From the oldest.
    std::list<Link> _links;
    std::map<AddressKey, Client> _clients;
    /// Of each budget, the addresses that hold some of it, from the one that holds the most.
    using Ranks = std::set<std::pair<std::size_t, Client*>, std::greater<>>;
    std::array<Ranks, kResources> _ranks;
    /// Of each budget, every address's `stalls`, and every address's `unheard`.
    std::array<Order, kResources> _stalls;
    Order _unheard;
    Amounts _held{};
    int _answering = 0;
    bool _isStopping = false;
    Dropped _dropped;
};

}  // namespace server
