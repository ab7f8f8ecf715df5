/*
 * Tries the server's bookkeeping without opening a socket, on a clock moved by hand. Most of it is
 * a table of rules, each run on a fresh `Books`, whose ledger calls back for the time, for the
 * disk's free room and to cut a connection. A link is opened and heard, grows with its body or is
 * admitted and sends its answer, and is then answered and closed; time that passes shows once a
 * later call or a sweep looks at the clock. A refusal shows in `isDropped` or a returned value, a
 * cut in the set of sockets. The tests after the table try the file limit, client keys, a stop's
 * deadline and the workers' turns.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "server/ledger.h"
#include "server/worker_turns.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Link = Ledger::Link;
using Clock = Ledger::Clock;

/// A ledger on a clock that moves only when told, which notes the connections that it cuts.
struct Books {
    // The callbacks capture `this`, so a `Books` must stay where it was built: a copy's ledger
    // would still read the first one's clock and note its cuts there.
    explicit Books(const ListenOptions& options)
        : ledger(
              options, [this] { return now; }, [this](int socket) { cut.insert(socket); }, [this] { return free; }) {}

    /// A connection from 10.0.x.y, the `address`-th, numbered by its socket; one at a time, as they come.
    Link& open(int address) {
        // Gives every connection its own opening time, so that "the oldest" is never a tie. Ten
        // thousand of them move the clock by only 10 ms, far less than the waits that the rules
        // try.
        now += 1us;
        sockaddr_in from{.sin_family = AF_INET};
        from.sin_addr.s_addr = htonl(0x0a000000U + static_cast<std::uint32_t>(address));
        // Sockets count up from 1 and are not reused, so a number in `cut` stands for one
        // connection. The rules keep the returned reference while they open others.
        return ledger.open(++sockets, keyOf(reinterpret_cast<const sockaddr*>(&from)));
    }
    /// One whose client sends its request's head at once.
    Link& speak(int address) {
        Link& link = open(address);
        // A refused connection is handed back as a link too, marked as dropped; it must not be
        // reported as heard.
        if (!link.isDropped) ledger.heard(link);
        return link;
    }
    // Tells of connections that were taken and later cut; a newcomer turned away is known by
    // `isDropped`. The link is still read here after its cut, which does no more than note the
    // socket.
    bool isCut(const Link& link) const { return cut.contains(link.socket); }

    // Well past the clock's zero, so that no moment in a rule equals a time point that was never
    // set.
    Clock::time_point now = Clock::time_point() + 1h;
    std::set<int> cut;
    int sockets = 0;
    /// What the spool's disk has free.
    std::uint64_t free = 1ULL << 40;
    // Declared last, so that it is built after the members that its callbacks read and destroyed
    // before them.
    Ledger ledger;
};

/// An answer that the link's client takes as far as `sent` says.
std::shared_ptr<std::atomic<std::uint64_t>> beginAnswer(Books& books, Link& link, std::size_t bytes) {
    // The caller plays the client by storing into this counter. One who drops the returned pointer
    // leaves it at 0, which makes a client that takes nothing.
    auto sent = std::make_shared<std::atomic<std::uint64_t>>(0);
    // An `ASSERT` can't stand in a function that returns a value, so a failure here is reported
    // and the rule goes on.
    EXPECT_EQ(books.ledger.admit(link, kAnswerBuffer, kAnswerBuffer + bytes), Ledger::Admission::admitted);
    EXPECT_TRUE(books.ledger.sending(link, kAnswerBuffer + bytes, sent));
    return sent;
}

struct Rule {
    const char* name;
    ListenOptions options;
    // Gets books that no other rule has touched, with the clock at its start and nothing open.
    std::function<void(Books&)> holds;
};

// Each row is one rule of the budgets, and fails once that rule is taken out.
const Rule kRules[] = {
    {"past a total, the address that holds the most gives way, and a claimant as large is refused",
     {.connections = {3, 4}},
     [](Books& books) {
         Link& most = books.speak(1);
         books.speak(1);
         books.speak(1);
         Link& fewer = books.speak(2);
         // Four connections fill the total: three of address 1 and one of address 2. The fifth
         // takes the place of address 1's oldest, which leaves 2, 1 and 1.
         Link& newcomer = books.speak(3);
         EXPECT_FALSE(newcomer.isDropped);
         EXPECT_TRUE(books.isCut(most));
         EXPECT_FALSE(books.isCut(fewer));
         // Every address now holds one or two; one more from the address of two would hold as much.
         EXPECT_TRUE(books.speak(1).isDropped);
     }},
    {"an address past its share is refused while the total has room",
     {.connections = {2, 100}},
     [](Books& books) {
         books.speak(1);
         books.speak(1);
         // The third connection of address 1 is past its share of 2, though the total of 100 is
         // nearly empty; address 2 has a share of its own.
         EXPECT_TRUE(books.speak(1).isDropped);
         EXPECT_FALSE(books.speak(2).isDropped);
     }},
    {"an equal that has stalled gives way, and one whose client still sends does not",
     {.connections = {135, 2}},
     [](Books& books) {
         Link& first = books.speak(1);
         Link& second = books.speak(2);
         books.now += 1s;
         // After one second neither of the two has stalled, and the newcomer holds no less than
         // they do, so nobody gives way.
         EXPECT_TRUE(books.speak(3).isDropped);
         books.now += 1500ms;
         // Counts as a sign of life at 2.5 s. The first connection has been silent all that time,
         // and so is the one to go.
         books.ledger.grow(second, 2 << 10, 0);
         EXPECT_FALSE(books.speak(4).isDropped);
         EXPECT_TRUE(books.isCut(first));
         EXPECT_FALSE(books.isCut(second));
     }},
    {"a newcomer finds at once the one of 10,000 connections that has stalled, and a game its second connection",
     {.connections = {135, 10'000}, .bodyBytes = {2 << 20, 1ULL << 30}},
     [](Books& books) {
         std::vector<Link*> crowd;
         for (int address = 0; address < 10'000; ++address) crowd.push_back(&books.speak(address));
         books.now += 3s;
         for (int address = 0; address < 10'000; ++address) {
             // The silent one sits in the middle of the crowd, so that a search which took the
             // oldest or the newest would cut the wrong connection.
             if (address != 6'000) books.ledger.grow(*crowd[address], 2 << 10, 16 << 10);
         }
         EXPECT_FALSE(books.speak(20'000).isDropped);
         EXPECT_TRUE(books.isCut(*crowd[6'000]));
         EXPECT_EQ(books.cut.size(), 1);
         // Now all of them have stalled; the game's address holds more than any of theirs once it has two.
         books.now += 3s;
         EXPECT_FALSE(books.speak(30'000).isDropped);
         EXPECT_FALSE(books.speak(30'000).isDropped);
         // One cut for the first newcomer and one for each of the game's two connections: the
         // total stays full, so each arrival costs exactly one.
         EXPECT_EQ(books.cut.size(), 3);
     }},
    {"a newcomer is served while 10,000 addresses hold a connection each that has sent nothing yet",
     {.connections = {135, 10'000}},
     [](Books& books) {
         // Opened but not heard: no head has come. Being the oldest of the crowd, it is the one
         // expected to go.
         Link& first = books.open(0);
         for (int address = 1; address < 10'000; ++address) books.open(address);
         books.now += 500ms;
         // Half a second is too short for a connection with a head to count as stalled, but one
         // that has sent nothing gives way already.
         Link& game = books.speak(20'000);
         EXPECT_FALSE(game.isDropped);
         EXPECT_TRUE(books.isCut(first));
         EXPECT_EQ(books.cut.size(), 1);
         // Its next connection, while the last one's answer is still on its way.
         beginAnswer(books, game, 100);
         EXPECT_FALSE(books.speak(20'000).isDropped);
         EXPECT_EQ(books.cut.size(), 2);
     }},
    {"within an address's share, a stalled connection or one that has sent nothing gives way to a newcomer",
     {.connections = {135, 8192}, .bodyBytes = {2 << 20, 1ULL << 30}},
     [](Books& books) {
         // A crowd that sends nothing, and a sound client beside it on the same address.
         for (int line = 0; line < 300; ++line) books.open(1);
         // The 300 silent connections are more than twice the share of 135, while the total of
         // 8192 is far from full: it is within the share that room must be found.
         EXPECT_FALSE(books.speak(1).isDropped);
         // A crowd that sent its heads and then stalled, beside an upload that still comes.
         std::vector<Link*> stalled;
         // Exactly the share, all with their heads in, so the next one finds no connection that
         // has sent nothing.
         for (int line = 0; line < 135; ++line) stalled.push_back(&books.speak(2));
         EXPECT_TRUE(books.speak(2).isDropped) << "none has stalled yet";
         EXPECT_TRUE(books.ledger.grow(*stalled[0], 2 << 10, 16 << 10));
         // The upload's length goes to 4, 6 and 8 KiB, one step a second, while the other 134 stay
         // silent for three seconds.
         for (int second = 1; second <= 3; ++second) {
             books.now += 1s;
             books.ledger.grow(*stalled[0], (2 + 2 * second) << 10, 0);
         }
         EXPECT_FALSE(books.speak(2).isDropped);
         EXPECT_FALSE(books.isCut(*stalled[0]));
         // The earliest opened of those that stalled; the upload is older still and is passed over
         // because it moves.
         EXPECT_TRUE(books.isCut(*stalled[1]));
     }},
    {"a stalled body gives way before one that still comes, whatever their lengths",
     {.bodyBytes = {2 << 20, 300 << 10}},
     [](Books& books) {
         Link& stalled = books.speak(1);
         Link& coming = books.speak(2);
         EXPECT_TRUE(books.ledger.grow(stalled, 100 << 10, 100 << 10));
         // The two bodies take 100 and 150 of the 300 KiB, so the newcomer's 100 KiB don't fit
         // until one goes. The one still coming is the larger, so that size alone would pick it.
         EXPECT_TRUE(books.ledger.grow(coming, 50 << 10, 150 << 10));
         for (int second = 1; second <= 3; ++second) {
             books.now += 1s;
             // The length is counted from the body's start, here 70, 90 and 110 KiB; the 0 asks
             // for no further room.
             books.ledger.grow(coming, (50 + 20 * second) << 10, 0);
         }
         Link& newcomer = books.speak(3);
         EXPECT_TRUE(books.ledger.grow(newcomer, 10 << 10, 100 << 10));
         EXPECT_TRUE(books.isCut(stalled));
         EXPECT_FALSE(books.isCut(coming));
     }},
    {"an answer that its client takes has not stalled, and one that it does not take has",
     {.connections = {135, 3}},
     [](Books& books) {
         // Opened first, so that a choice by age alone would cut the client that reads.
         Link& taken = books.speak(1);
         Link& untaken = books.speak(2);
         const auto sent = beginAnswer(books, taken, 1 << 20);
         beginAnswer(books, untaken, 1 << 20);
         for (int second = 1; second <= 3; ++second) {
             books.now += 1s;
             sent->store(static_cast<std::uint64_t>(second) * (20 << 10));
             // A store into the counter tells the ledger nothing; the sweep is what looks at it
             // and sees 20, 40 and 60 KiB taken.
             books.ledger.sweep();
         }
         // Fills the total of 3, so that the next newcomer needs a place.
         books.speak(3);
         EXPECT_FALSE(books.speak(4).isDropped);
         EXPECT_TRUE(books.isCut(untaken));
         EXPECT_FALSE(books.isCut(taken));
     }},
    {"a request not whole by its deadline is cut, and one being answered is not",
     {},
     [](Books& books) {
         Link& trickling = books.speak(1);
         Link& answered = books.speak(2);
         EXPECT_EQ(books.ledger.admit(answered, kAnswerBuffer, kAnswerBuffer), Ledger::Admission::admitted);
         books.now += 19s;
         // Bytes that still come at 19 s don't put the deadline off: the request is cut at 20.001
         // s, counted from its opening.
         books.ledger.grow(trickling, 4 << 10, 16 << 10);
         books.ledger.sweep();
         EXPECT_FALSE(books.isCut(trickling));
         books.now += 1001ms;
         books.ledger.sweep();
         EXPECT_TRUE(books.isCut(trickling));
         EXPECT_FALSE(books.isCut(answered));
     }},
    {"a client that takes its answer more slowly than the floor is cut once the answer has had its start",
     {.floorRate = 16 << 10, .slowStart = 5s},
     [](Books& books) {
         Link& slow = books.speak(1);
         Link& sound = books.speak(2);
         const auto slowSent = beginAnswer(books, slow, 1 << 20);
         const auto soundSent = beginAnswer(books, sound, 1 << 20);
         books.now += 4900ms;
         books.ledger.sweep();
         EXPECT_FALSE(books.isCut(slow)) << "within its start";
         // Now 6 s in, one second past the start of 5 s: at 16 KiB a second the floor is 16 KiB,
         // which 15 misses and 17 passes.
         books.now += 1100ms;
         slowSent->store(15 << 10);
         soundSent->store(17 << 10);
         books.ledger.sweep();
         EXPECT_TRUE(books.isCut(slow));
         EXPECT_FALSE(books.isCut(sound));
     }},
    {"a stop cuts the requests being read and every newcomer, and leaves those being answered",
     {},
     [](Books& books) {
         Link& reading = books.speak(1);
         Link& answering = books.speak(2);
         // Admission is what sets the two apart: from here on the request counts as being
         // answered, and a stop lets it finish.
         EXPECT_EQ(books.ledger.admit(answering, kAnswerBuffer, kAnswerBuffer), Ledger::Admission::admitted);
         books.ledger.stop();
         EXPECT_TRUE(books.isCut(reading));
         EXPECT_FALSE(books.isCut(answering));
         EXPECT_EQ(books.ledger.answering(), 1);
         EXPECT_TRUE(books.speak(3).isDropped);
     }},
    {"the spool holds on disk at most half of what the disk has free now, and a stalled file gives way to a body",
     {},
     [](Books& books) {
         books.free = 3 << 20;
         Link& unread = books.speak(1);
         beginAnswer(books, unread, 1 << 20);
         EXPECT_TRUE(books.ledger.holdOnDisk(unread, 1 << 20));
         // Done by hand, as writing the file would do it. The limit is half of free and spooled
         // together, (2 + 1) / 2 = 1.5 MiB; without this line it would be 2 MiB and the upload
         // would fit.
         books.free -= 1 << 20;
         // Flowing: only half of the 3 MiB that the disk had for both may be the spool's.
         Link& upload = books.speak(2);
         EXPECT_TRUE(books.ledger.grow(upload, 16 << 10, 1 << 20));
         EXPECT_FALSE(books.ledger.holdOnDisk(upload, 1 << 20));
         EXPECT_FALSE(books.isCut(unread));
         // Now the unread answer has stalled, so its file may go in favour of a body.
         books.now += 3s;
         Link& save = books.speak(3);
         EXPECT_TRUE(books.ledger.grow(save, 16 << 10, 1 << 20));
         EXPECT_TRUE(books.ledger.holdOnDisk(save, 1 << 20));
         EXPECT_TRUE(books.isCut(unread));
         // The cut file's room is given back with the cut itself, before its link is closed.
         EXPECT_EQ(books.ledger.held()[kSpooledBytes], 1 << 20);
     }},
    {"once the database takes the disk's room, the spool gives it back, the stalled files first",
     {},
     [](Books& books) {
         books.free = 8 << 20;
         Link& unread = books.speak(1);
         Link& taken = books.speak(2);
         beginAnswer(books, unread, 1 << 20);
         const auto sent = beginAnswer(books, taken, 1 << 20);
         EXPECT_TRUE(books.ledger.holdOnDisk(unread, 1 << 20));
         EXPECT_TRUE(books.ledger.holdOnDisk(taken, 1 << 20));
         for (int second = 1; second <= 3; ++second) {
             books.now += 1s;
             sent->store(static_cast<std::uint64_t>(second) * (20 << 10));
             books.ledger.sweep();
         }
         // A stalled file is left alone while there is room: (8 + 2) / 2 = 5 MiB is more than the
         // 2 MiB held.
         EXPECT_TRUE(books.cut.empty());
         // The database has grown: 1 MiB free beside the spool's 2 MiB leaves the spool 1.5 MiB.
         books.free = 1 << 20;
         books.ledger.sweep();
         EXPECT_TRUE(books.isCut(unread));
         EXPECT_FALSE(books.isCut(taken));
         // The limit is now (256 + 1024) / 2 = 640 KiB, less than the one file left, so even a
         // client that still reads is cut.
         books.free = 256 << 10;
         books.ledger.sweep();
         EXPECT_TRUE(books.isCut(taken)) << "the database comes first";
     }},
    {"an answer from a file holds the file's length on disk until its connection closes, and none without a spool",
     {},
     [](Books& books) {
         Link& link = books.speak(1);
         beginAnswer(books, link, 1 << 20);
         // Longer than the answer announced before: the disk's account goes by the length given
         // here.
         EXPECT_TRUE(books.ledger.holdOnDisk(link, 3 << 20));
         books.ledger.answered(link);
         EXPECT_EQ(books.ledger.held()[kSpooledBytes], 3 << 20);
         books.ledger.close(link);
         EXPECT_EQ(books.ledger.held()[kSpooledBytes], 0);
         // Built without the callback for free room, so it has no disk to give and refuses even a
         // single byte.
         Ledger memoryOnly(
             {}, [&books] { return books.now; }, [](int) {});
         EXPECT_FALSE(memoryOnly.holdOnDisk(memoryOnly.open(99, {}), 1));
     }},
    {"an answer handed wholly to its socket holds what the kernel holds of it until its connection closes",
     {},
     [](Books& books) {
         Link& link = books.speak(1);
         beginAnswer(books, link, kSocketBuffer);
         books.ledger.answered(link);
         // The answer's own buffer is released when it is answered, and so is its place among the
         // requests; what the socket holds stays counted until the close.
         EXPECT_EQ(books.ledger.held()[kAnswerBytes], kSocketBuffer);
         EXPECT_EQ(books.ledger.held()[kRequests], 0);
         books.ledger.close(link);
         EXPECT_EQ(books.ledger.held()[kAnswerBytes], 0);
     }},
    {"a game's answers find room where unread files of 2,000 addresses fill the total, and their like finds none",
     {.connections = {135, 4096}, .requests = {135, 4096}, .answerBytes = {everyLongestAnswer(), 2000 * kAnswerHeld}},
     [](Books& books) {
         // Each asked for a file and takes nothing past what its socket took at once.
         for (int address = 0; address < 2'000; ++address) {
             Link& poster = books.speak(address);
             // Each claims a 2,000th part of the total. An `ASSERT` ends this rule alone, as it
             // returns from the lambda.
             ASSERT_EQ(books.ledger.admit(poster, kAnswerHeld, kAnswerHeld), Ledger::Admission::admitted);
             ASSERT_TRUE(books.ledger.sending(poster, kAnswerBuffer + kernelHolds(464'000), {}));
         }
         // A post whose answer is a short line, and a cloud copy of 8 kB.
         for (const std::size_t answer : {std::size_t{100}, std::size_t{8'000}}) {
             Link& game = books.speak(30'000 + static_cast<int>(answer));
             // The length isn't known yet, so the game is admitted with the least and the most
             // that it may hold; `makeRoom` then claims the real length before sending starts.
             EXPECT_EQ(books.ledger.admit(game, answerHeld(256), answerHeld(1 << 20)), Ledger::Admission::admitted);
             EXPECT_TRUE(books.ledger.makeRoom(game, answer));
             EXPECT_TRUE(books.ledger.sending(game, answerHeld(answer), {}));
         }
         // Both short answers together fit into the room of a single unread file.
         EXPECT_EQ(books.cut.size(), 1);
         // A newcomer that asks for a file as well would hold as much as any of them, stalled or not, and would only
         // turn them over; a game's longer answer is given the room of those that have stalled.
         Link& another = books.speak(40'000);
         EXPECT_EQ(books.ledger.admit(another, kAnswerHeld, kAnswerHeld), Ledger::Admission::refused);
         books.now += 3s;
         Link& stillAnother = books.speak(40'001);
         // Three seconds on, the crowd has stalled, and a claim as large as theirs is still
         // refused.
         EXPECT_EQ(books.ledger.admit(stillAnother, kAnswerHeld, kAnswerHeld), Ledger::Admission::refused);
         Link& friends = books.speak(40'002);
         EXPECT_EQ(books.ledger.admit(friends, answerHeld(256), answerHeld(1 << 20)), Ledger::Admission::admitted);
         EXPECT_TRUE(books.ledger.makeRoom(friends, 200'000));
         // Five more than before: the room for 200,000 bytes is gathered from several stalled
         // files.
         EXPECT_EQ(books.cut.size(), 6);
     }},
};

TEST(Ledger, EachRuleOfTheBudgetsHolds) {
    for (const Rule& rule : kRules) {
        // Names the rule in a failure's message, which would otherwise show only a line within the
        // table.
        SCOPED_TRACE(rule.name);
        Books books(rule.options);
        rule.holds(books);
    }
}

TEST(Ledger, TheConnectionsTotalHoldsACrowdOf10000AddressesWithinTheOpenFilesOfAUsualSystem) {
    // The largest, for a socket and a body's file each, and then for sockets alone beside the answers' files.
    EXPECT_EQ(connectionsWithin(kFilesForMostConnections), kMostConnections);
    EXPECT_GE(connectionsWithin(20'000), 10'000 + kMostAGameAsks);
    // Past the reserved files, each connection costs one file here.
    EXPECT_EQ(connectionsWithin(1'024), 1'024 - kOtherFiles - kAnswerFiles);
    // However few files there are, the result doesn't fall to 0, with which a server could take
    // nobody.
    EXPECT_EQ(connectionsWithin(100), 1);
}

TEST(Ledger, AnAddressIsOneClientWhetherItComesThroughIpv4OrIpv6AndAnIpv6NetworkIsOne) {
    const auto keyOfV4 = [](const char* text) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, text, &address.sin_addr);
        return keyOf(reinterpret_cast<const sockaddr*>(&address));
    };
    const auto keyOfV6 = [](const char* text) {
        sockaddr_in6 address{.sin6_family = AF_INET6};
        inet_pton(AF_INET6, text, &address.sin6_addr);
        return keyOf(reinterpret_cast<const sockaddr*>(&address));
    };
    EXPECT_EQ(keyOfV4("192.0.2.7"), keyOfV6("::ffff:192.0.2.7"));
    EXPECT_NE(keyOfV4("192.0.2.7"), keyOfV4("192.0.2.8"));
    // Mapped addresses are alike in their first 64 bits, so cutting them to their network as other
    // IPv6 addresses are would make one client of all of IPv4.
    EXPECT_NE(keyOfV6("::ffff:192.0.2.7"), keyOfV6("::ffff:192.0.2.8"));
    // The first four groups are the network and are equal; what follows them is left out of the
    // key. In the next line the fourth group differs.
    EXPECT_EQ(keyOfV6("2001:db8:1:2::1"), keyOfV6("2001:db8:1:2:ffff::9"));
    EXPECT_NE(keyOfV6("2001:db8:1:2::1"), keyOfV6("2001:db8:1:3::1"));
}

TEST(Ledger, AStopWaitsForTheLastAnswersOfItsWorkersEvenPastItsDeadline) {
    const auto now = Clock::time_point() + 1h;
    // A deadline still ahead stands as it is; one that has passed is replaced by a short time
    // counted from now.
    EXPECT_EQ(lastAnswersUntil(now + 1s, now), now + 1s);
    EXPECT_EQ(lastAnswersUntil(now - 1s, now), now + kLastSending);
}

struct Waiting {
    std::string client;
    Clock::time_point since;
};

/// Whose post a worker takes next, if any.
std::string nextOf(const WorkerTurns& turns, std::vector<Waiting>& waiting, Clock::time_point now) {
    // Only looks: the post stays in the queue and no turn begins, so the tests change the queue
    // and call `began` themselves. The end of the queue means that nobody may go now.
    const auto next = turns.next(waiting, now);
    return next == waiting.end() ? "none" : next->client;
}

TEST(WorkerTurns, TwiceTheReadingThreadsAnswerAndTheAddressThatHadThemLeastGoesFirst) {
    EXPECT_EQ(WorkerTurns(4).workers(), 8);
    EXPECT_EQ(WorkerTurns(0).workers(), 1);

    const auto now = Clock::time_point() + 1h;
    WorkerTurns turns(1);
    // The value returned must be handed back to `ended` with the same start. Here the crowd has
    // had a worker for 3 s before anything waits.
    const double crowdHad = turns.began("crowd", now - 3s);
    turns.ended("crowd", crowdHad, now - 3s, now);
    std::vector<Waiting> waiting = {{"crowd", now - 20ms}, {"crowd", now - 10ms}, {"sound", now}};
    // The crowd's posts have waited 20 and 10 ms and the other none, so first come, first served
    // would pick the crowd.
    EXPECT_EQ(nextOf(turns, waiting, now), "sound");

    // With one worker on a crowd's post, the last is kept for an address that has had less.
    const double had = turns.began("crowd", now);
    waiting.pop_back();
    // `WorkerTurns(1)` gives two workers. One is busy, and the crowd's two posts wait although the
    // other is idle.
    EXPECT_EQ(nextOf(turns, waiting, now), "none");
    waiting.push_back({"sound", now});
    EXPECT_EQ(nextOf(turns, waiting, now), "sound");
    turns.ended("crowd", had, now, now + 1ms);
    waiting.pop_back();
    // With both workers free again, having had the most no longer holds the crowd back.
    EXPECT_EQ(nextOf(turns, waiting, now + 1ms), "crowd");
}

}  // namespace
}  // namespace server
