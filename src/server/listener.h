#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

#include "core/result.h"
#include "core/server_answers.h"
#include "server/protocol/messages.h"

namespace server {

class HttpServer;
class Service;

/// How much of one thing that the server holds for its clients each client address may hold, and all of them
/// together. Past its share an address is refused; past the total the address that holds the most gives way.
struct Budget {
    std::size_t perAddress = 0;
    std::size_t total = 0;
};

/// The most that an answer holds of itself on its way to the socket, as much as the socket takes at once.
inline constexpr std::size_t kAnswerBuffer = 16 << 10;

/// What the kernel holds of an answer in the socket of its connection, whose send buffer is bounded to this: it is
/// asked for half, and doubles that for its own bookkeeping. Left to itself it grew to 150 kB for each client that
/// reads nothing. A link of 100 ms still takes 320 kB a second through it, twenty times the floor below.
inline constexpr std::size_t kSocketBuffer = 32 << 10;
/// Held for every answer besides itself, as long as it is on its way: its buffer, and what the kernel holds of it.
inline constexpr std::size_t kAnswerHeld = kAnswerBuffer + kSocketBuffer;
/// What the kernel's socket holds of each piece that it is given besides the bytes.
inline constexpr std::size_t kSocketPiece = 2 << 10;

/// What the kernel may hold of an answer of `length` bytes in its socket: as much again as the bytes for its own
/// bookkeeping, as it counts the send buffer, and a piece's part, up to what the send buffer lets it hold.
constexpr std::size_t kernelHolds(std::size_t length) {
    return length >= kSocketBuffer / 2 ? kSocketBuffer : std::min(kSocketBuffer, 2 * length + kSocketPiece);
}

/// What an answer of `length` bytes made in memory holds on its way: itself, the buffer through which it is sent, as
/// long as itself at most, and what the kernel holds of it. A game's short answers thus hold a few KiB, less than an
/// unread file of any length, which holds a whole buffer and the kernel's.
constexpr std::size_t answerHeld(std::size_t length) {
    if (length >= SIZE_MAX - kAnswerHeld) return SIZE_MAX;
    return length + std::min(length, kAnswerBuffer) + kernelHolds(length);
}

/// The most that a game has under way at once: every endpoint, and an icon for each offer of the list, which it fetches
/// all together as the list arrives.
inline constexpr std::size_t kMostAGameAsks = std::size(core::kEndpoints) + static_cast<std::size_t>(core::kMostOffers);

/// What a game's answers can hold at once: the longest answer of every endpoint, and the buffers of each answer, an
/// icon's too. 21.4 MB, of which `loadscore.php` is 8.7 MB.
constexpr std::size_t everyLongestAnswer() {
    std::size_t sum = kMostAGameAsks * kAnswerHeld;
    for (const core::Endpoint& endpoint : core::kEndpoints) sum += endpoint.longestAnswer;
    return sum;
}

/// Far more connections than the games of a farm keep open, and enough for a crowd of 10,000 addresses with one each
/// beside them: a crowd that fits is dropped only at its deadlines, while one that must give way for another comes
/// back at once, so that a total that the crowd fills costs the server an opening for every one of them that it closes,
/// many times what a total that holds them costs. Few enough that their buffers stay small: the library holds at most
/// 8 KiB for each, 80 MiB for all, and a body being read at most 4 KiB in memory, 40 MiB for all.
inline constexpr std::size_t kMostConnections = 10'240;
/// Descriptors kept for the database, the settings' files and the log.
inline constexpr std::size_t kOtherFiles = 64;
/// Answers sent from files at once: each holds at least a buffer and the kernel's part of the answers' total.
inline constexpr std::size_t kAnswerFiles = (32 << 20) / kAnswerHeld;
/// Open files for the most connections, each with its socket and the file of a body that it sends.
inline constexpr std::size_t kFilesForMostConnections = 2 * kMostConnections + kAnswerFiles + kOtherFiles;

/// The connections' total where the process may open `files`. Each takes its socket from what is left besides the
/// answers' files; where the bodies' files then find no room, a body past its buffer is refused with 503, and its game
/// sends it again.
constexpr std::size_t connectionsWithin(std::uint64_t files) {
    constexpr std::size_t kept = kOtherFiles + kAnswerFiles;
    return files > kept ? std::min<std::uint64_t>(files - kept, kMostConnections) : 1;
}

struct ListenOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Threads that read the connections and send the answers, and twice as many workers that answer the posts read
    /// whole, so that at most that many posts are answered at once. Reading a request holds no thread, and a post that
    /// waits for the database holds only its worker; the long answers that a crowd asks for, which take the database a
    /// piece at a time, then leave workers for the short ones of others.
    int threads = 4;
    /// Open connections. A game closes each after its answer; at its busiest it has an icon for each of the 100
    /// offers under way beside its posts, 135 at the very most, and an address may hold as many. The total is what
    /// the files that the process may open allow, and 256 in the game's own server, whose one client is the game.
    Budget connections{kMostAGameAsks, 256};
    /// Requests read whole whose answers are not sent whole yet: as many, since each connection carries one request.
    Budget requests{kMostAGameAsks, 256};
    /// Bytes of the bodies being read. A game sends one post at a time, the longest a cloud copy of 1 MiB, so an
    /// address may hold two of the longest. A body holds what has arrived of it, and a sound one comes whole within
    /// seconds even over a poor link, so the total takes 32 of the longest at once, or a great many of what games
    /// usually send. It is the server's memory that bounds it: with the answers' total, the database's cache and what
    /// the library holds for each of the connections, it comes to under 200 MB.
    /// With a spool, a body past a few KiB is kept in a file as it comes, and memory holds little of any body: the
    /// total is then `spooledTotal`.
    Budget bodyBytes{2 * kLargestBody, 32 << 20};
    /// Bytes of the answers not sent yet, and of the buffer through which each is sent; a file is sent from the file
    /// and holds only that buffer. Before a post is answered its endpoint's longest answer is held for it, or the
    /// longest that its fields allow where the endpoint tells it, so that no client can have the server make more than
    /// it will hold: in its address's share as soon as it is read, in the total once its turn at the database begins,
    /// so that long answers that wait for their turns hold no room that other addresses need. A game waits for one
    /// answer of an endpoint before it asks it again, so an address may hold all that a game's answers can hold at
    /// once; that leaves room for one of the longest, `loadscore.php` with a game's 999 friends, and not two, so that
    /// one address cannot hold the database with them. The total holds nearly two such addresses, and the answers of
    /// games with fewer friends take far less; like the bodies' total, it is bounded by the server's memory.
    /// With a spool, an answer longer than its buffer is sent from a file once it is made, and holds no more than a
    /// file does; the room of its longest is held only while a worker makes it.
    Budget answerBytes{everyLongestAnswer(), 32 << 20};
    /// A folder of the server's own for the bodies past a few KiB and the answers past their buffer, each in a file
    /// that is made exclusively and is gone once its request ends; what the folder holds is cleared at the start.
    /// None keeps bodies and answers in memory, as the game's own server does, whose disk is the save's.
    std::filesystem::path spoolFolder;
    /// With a spool, the bodies' total, and the most that the spool holds on disk. The disk bounds it further: the
    /// spool holds at most half of what the disk has free now for it and the database, the rest being the database's,
    /// and what it holds past that gives way as the database grows. Every connection may hold a body of the longest as
    /// far as the disk has room.
    std::size_t spooledTotal = SIZE_MAX;
    /// Bytes a second below which a client that takes an answer is dropped, once `slowStart` has passed since the
    /// answer began. A poor phone link carries 1 Mbit/s and takes a 1 MiB answer in 8 s, well within the 20 s that a
    /// game waits for one; the floor is an eighth of that, at which the same answer would take over a minute.
    std::size_t floorRate = 16 << 10;
    /// In which nothing need arrive: a link that wakes up, a lost packet sent again.
    std::chrono::milliseconds slowStart{5'000};
    /// From its opening, within which a connection must have sent its whole request. As long as a game waits for
    /// its answer, so that no request that a game still waits for is cut off.
    std::chrono::milliseconds wholeRequest{20'000};
};

/// Offers a service over HTTP, on threads of its own. Destroying it answers the requests that it has read whole,
/// drops the others, and stops within two seconds whatever the clients do.
class Listener {
public:
    /// The service must outlive the listener.
    static core::Result<std::unique_ptr<Listener>> start(Service& service, const ListenOptions& options = {});
    explicit Listener(std::unique_ptr<HttpServer> http);
    ~Listener();

    /// The base address, ending in "/".
    const std::string& url() const;

private:
    std::unique_ptr<HttpServer> _http;
};

}  // namespace server
