#include "server/listener.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "core/log.h"
#include "core/numbers.h"
#include "core/text.h"
#include "server/request_head.h"
#include "server/service.h"
#include "server/storage/turns.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// What one connection may hold of a request besides its body. Its line and headers must fit, which bounds the
/// length of each and their count; the library answers a request that does not fit with an error and closes. A game's
/// line and headers take some 200 bytes, and the rest of this is room for the body as it is read.
constexpr std::size_t kConnectionMemory = 8 << 10;
/// How long an answer waits for a client that does not take it.
constexpr unsigned kStallSeconds = 20;
/// A body too large is read to its end and dropped, so that a client that sends it whole before it listens hears the
/// refusal: a connection closed on bytes unread loses what was sent on it. Past this much it is refused at once, which
/// a client that reads while it sends still hears. A game's own cloud copy, which costs the most, was once more than
/// twice the limit.
constexpr std::size_t kLongestRead = 16 * kLargestBody;
/// How long a stop waits for the answers under way.
constexpr auto kLongestStop = std::chrono::milliseconds(1500);
/// How long a stop waits at least, once the workers are done, for the answers that they made last to be sent: on their
/// way to a game's socket they take a few milliseconds, and a client that does not take them is not waited for.
constexpr auto kLastSending = std::chrono::milliseconds(250);
/// How often the deadlines of the requests and the pace of the answers are looked at.
constexpr auto kSweepInterval = std::chrono::milliseconds(100);
/// Held for an answer that is only a line of text.
constexpr std::size_t kLineAnswer = 256;
/// Of the addresses that hold as much as the first that has a link to give way, how many more are looked at: giving
/// way then costs about the same however many addresses are equal, as a flood from many addresses makes them.
constexpr std::size_t kEqualsLookedAt = 16;
/// Within which a sound body grows by a sixteenth of what it holds, and by 1 KiB at least: a body must come whole
/// within the 20 s of its deadline, the longest at 52 kB a second, and the slowest that a game sends, a few kilobytes
/// over the poorest link, comes at 2 kB a second.
constexpr auto kStalledAfter = std::chrono::seconds(2);
constexpr std::size_t kStallStep = 1 << 10;
/// How often the server says what its budgets have cost clients, if anything: a flood costs one line a minute.
constexpr auto kReportInterval = std::chrono::minutes(1);
/// A body grows by at least this much, and by a quarter of its length, so that a trickle is not copied at every byte.
constexpr std::size_t kBodyStep = 16 << 10;
/// What a client that finds its budget used up is told to wait: a poor link takes the longest answer that a game
/// usually fetches, 1 MiB, in some 8 s, and an address's other requests are done by then.
constexpr const char* kRetryAfter = "8";

constexpr const char* kPlainText = "text/plain; charset=utf-8";

struct ListenSocket {
    int descriptor = -1;
    int port = 0;
    bool isIpv6 = false;
};

int portOf(const sockaddr_storage& address) {
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(&address);
    const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(&address);
    return ntohs(address.ss_family == AF_INET6 ? ipv6->sin6_port : ipv4->sin_port);
}

std::optional<ListenSocket> listenOn(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const int descriptor =
            socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
        if (descriptor < 0) continue;
        // A restarted server takes its port at once, and no second one can share it.
        const int on = 1;
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_storage bound{};
        socklen_t size = sizeof bound;
        if (bind(descriptor, address->ai_addr, address->ai_addrlen) == 0 && ::listen(descriptor, SOMAXCONN) == 0 &&
            getsockname(descriptor, reinterpret_cast<sockaddr*>(&bound), &size) == 0) {
            return ListenSocket{descriptor, portOf(bound), address->ai_family == AF_INET6};
        }
        close(descriptor);
    }
    return std::nullopt;
}

/// The request's line and headers, with the target as it was sent.
RequestHead headOf(MHD_Connection* connection, std::string_view method, std::string_view version,
                   std::string_view target) {
    const auto* size = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    RequestHead head{method, target, version, {}, size ? size->header_size : SIZE_MAX};
    MHD_get_connection_values_n(
        connection, MHD_HEADER_KIND,
        [](void* head, MHD_ValueKind /*kind*/, const char* name, std::size_t nameSize, const char* value,
           std::size_t valueSize) {
            static_cast<RequestHead*>(head)->headers.push_back({{name, nameSize}, {value, value ? valueSize : 0}});
            return MHD_YES;
        },
        &head);
    return head;
}

std::string_view headerOf(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

/// The things that the server holds for its clients, each with its budget.
enum Resource : std::size_t { kConnections, kRequests, kBodyBytes, kAnswerBytes, kResources };
using Amounts = std::array<std::size_t, kResources>;

/// A client's address as far as it names one client: an IPv4 address whole, also when it comes through IPv6, and of
/// an IPv6 address the first 64 bits, which a network gives to one subscriber.
using AddressKey = std::array<std::uint8_t, 16>;

/// As the database's turns and the workers' queue name a client.
std::string_view textOf(const AddressKey& key) {
    return {reinterpret_cast<const char*>(key.data()), key.size()};
}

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

/// An answer on its way out, read a block at a time as the socket takes it.
struct Outgoing {
    std::string text;
    std::shared_ptr<const SentFile> file;
    std::uint64_t size = 0;
    /// Handed to the socket so far.
    std::shared_ptr<std::atomic<std::uint64_t>> sent;
    /// Called as the last block is read, on the connection's thread: before the client can have the whole answer,
    /// so that what it holds is free by the time that it asks again.
    std::function<void()> isRead;

    static ssize_t read(void* outgoing, std::uint64_t offset, char* into, std::size_t most) {
        auto& self = *static_cast<Outgoing*>(outgoing);
        if (offset >= self.size) return MHD_CONTENT_READER_END_OF_STREAM;
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(most, self.size - offset));
        std::size_t got = wanted;
        if (self.file) {
            got = self.file->read(offset, into, wanted);
        } else {
            std::memcpy(into, self.text.data() + offset, wanted);
        }
        // A file that has shrunk since it was opened ends the answer, which its length then belies.
        if (got == 0) return MHD_CONTENT_READER_END_WITH_ERROR;
        self.sent->store(offset + got, std::memory_order_relaxed);
        if (offset + got == self.size && self.isRead) std::exchange(self.isRead, nullptr)();
        return static_cast<ssize_t>(got);
    }
    static void free(void* outgoing) { delete static_cast<Outgoing*>(outgoing); }
};

}  // namespace

/// Reads requests as their bytes come, on a few threads that each wait on many connections, and answers each post read
/// whole on a worker of its own, its connection set aside meanwhile, so that a post that waits for the database holds
/// none of the connections that its thread reads. What it holds for its clients is counted against their budgets as it
/// is taken.
class HttpServer {
public:
    HttpServer(Service& service, const ListenOptions& options, std::string url)
        : _service(service),
          _options(options),
          _url(std::move(url)),
          _budgets{options.connections, options.requests, options.bodyBytes, options.answerBytes} {}
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    const std::string& url() const { return _url; }

    /// Takes the socket, which is closed in any case.
    bool start(const ListenSocket& listening) {
        unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
        if (listening.isIpv6) flags |= MHD_USE_IPv6;
        // Past its own limit, which is kept above this one's, the library would refuse the newest connection.
        const auto libraryLimit = static_cast<unsigned>(2 * _budgets[kConnections].total + _options.threads);
        _daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &HttpServer::onRequest, this, MHD_OPTION_LISTEN_SOCKET,
                                   MHD_socket{listening.descriptor}, MHD_OPTION_THREAD_POOL_SIZE,
                                   static_cast<unsigned>(_options.threads), MHD_OPTION_CONNECTION_LIMIT, libraryLimit,
                                   MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, MHD_OPTION_CONNECTION_TIMEOUT,
                                   kStallSeconds, MHD_OPTION_URI_LOG_CALLBACK, &HttpServer::onTarget, this,
                                   MHD_OPTION_NOTIFY_COMPLETED, &HttpServer::onCompleted, this,
                                   MHD_OPTION_NOTIFY_CONNECTION, &HttpServer::onConnection, this, MHD_OPTION_END);
        if (!_daemon) {
            close(listening.descriptor);
            return false;
        }
        _sweeper = std::jthread([this](const std::stop_token& stop) { sweep(stop); });
        for (int worker = 0; worker < _workerCount; ++worker) _workers.emplace_back([this] { work(); });
        return true;
    }

    /// Stops taking connections, drops those whose requests are not read whole, waits a little for the answers to
    /// the others, and ends.
    void stop() {
        const auto deadline = Clock::now() + kLongestStop;
        const MHD_socket listening = MHD_quiesce_daemon(_daemon);
        if (listening != MHD_INVALID_SOCKET) close(listening);
        std::unique_lock lock(_turn);
        _isStopping = true;
        for (Link& link : _links) {
            if (link.stage == Stage::reading) drop(link);
        }
        _settled.wait_until(lock, deadline, [this] { return _answering == 0; });
        lock.unlock();
        // The posts under way are answered; those that wait for a worker are closed unanswered, as nothing of them
        // has been stored. The library stops only once no connection is set aside.
        std::vector<Job> waiting;
        {
            const std::scoped_lock work(_work);
            _isClosing = true;
            waiting.swap(_jobs);
        }
        _workArrived.notify_all();
        _workers.clear();
        for (const Job& job : waiting) MHD_resume_connection(job.connection);
        // A worker that waited for the database past the deadline has its answer made only now, and the library
        // would drop it unsent.
        lock.lock();
        _settled.wait_until(lock, std::max(deadline, Clock::now() + kLastSending), [this] { return _answering == 0; });
        lock.unlock();
        _sweeper = {};
        MHD_stop_daemon(_daemon);
    }

private:
    struct Client;
    enum class Stage { reading, answering, sending };
    /// An open connection, which carries one request.
    struct Link {
        MHD_socket socket = MHD_INVALID_SOCKET;
        Clock::time_point opened;
        Client* client = nullptr;
        /// Of each budget.
        Amounts held{};
        Stage stage = Stage::reading;
        bool isDropped = false;
        Clock::time_point sendingSince;
        /// When its client last sent something, or its answer began.
        Clock::time_point arrived;
        /// Of its body, what has arrived so far.
        std::size_t filled = 0;
        /// When its body last grew by a step, and how much it held then.
        Clock::time_point grew;
        std::size_t grewFrom = 0;
        /// What its answer will hold once its turn at the database begins.
        std::size_t promised = 0;
        std::shared_ptr<std::atomic<std::uint64_t>> sent;
        std::list<Link>::iterator at;
    };
    /// What one address holds, through its links.
    struct Client {
        AddressKey address{};
        Amounts held{};
        /// Of the answers' bytes, what its posts under way will hold once their turns at the database begin.
        std::size_t promised = 0;
        std::vector<Link*> links;
    };
    /// A request on its way in.
    struct Exchange {
        /// As the client sent it, before the library takes escapes and the query out of it.
        std::string target;
        bool isChecked = false;
        bool isPost = false;
        /// Its body is read only to be dropped.
        bool isTooLarge = false;
        std::string body;
        /// Its body found no room in its budget, and the rest of it is read and dropped.
        bool isBusy = false;
        /// It was handed to a worker, with its connection set aside until the worker is done.
        bool isHandedOn = false;
        /// What the worker answered; none if the server stopped before a worker took it.
        std::optional<Reply> reply;
    };
    /// A post read whole that waits for a worker.
    struct Job {
        MHD_Connection* connection = nullptr;
        Link* link = nullptr;
        Exchange* exchange = nullptr;
        std::string path;
        std::string host;
        /// Its address, as the database's turns name it.
        std::string client;
        Clock::time_point since;
    };

    static MHD_Result onRequest(void* server, MHD_Connection* connection, const char* url, const char* method,
                                const char* version, const char* upload, std::size_t* uploadSize, void** exchange) {
        return static_cast<HttpServer*>(server)->answer(connection, url, method, version, upload, uploadSize, exchange);
    }
    static void* onTarget(void* /*server*/, const char* target, MHD_Connection* /*connection*/) {
        return new Exchange{.target = target};
    }
    static void onCompleted(void* /*server*/, MHD_Connection* /*connection*/, void** exchange,
                            MHD_RequestTerminationCode /*why*/) {
        delete static_cast<Exchange*>(*exchange);
        *exchange = nullptr;
    }
    static void onConnection(void* server, MHD_Connection* connection, void** link,
                             MHD_ConnectionNotificationCode what) {
        auto& self = *static_cast<HttpServer*>(server);
        if (what == MHD_CONNECTION_NOTIFY_STARTED) {
            self.opened(connection, link);
        } else {
            self.closed(static_cast<Link*>(*link));
        }
    }

    MHD_Result answer(MHD_Connection* connection, const char* url, std::string_view method, const char* version,
                      const char* upload, std::size_t* uploadSize, void** context) {
        auto* exchange = static_cast<Exchange*>(*context);
        Link* link = linkOf(connection);
        if (!exchange->isChecked) {  // The headers are in.
            exchange->isChecked = true;
            exchange->isPost = method == MHD_HTTP_METHOD_POST;
            auto refusal = refusalOf(headOf(connection, method, version, exchange->target));
            if (!refusal) return MHD_YES;
            if (refusal->status == Status::tooLarge) {
                const std::string_view announced = headerOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
                std::size_t bytes = SIZE_MAX;
                std::from_chars(announced.data(), announced.data() + announced.size(), bytes);
                // A client that waits to be told to go on hears it at once. One that sends its body whole before it
                // listens would lose an answer sent meanwhile, so up to a point its body is read and dropped first.
                exchange->isTooLarge = headerOf(connection, MHD_HTTP_HEADER_EXPECT).empty() && bytes <= kLongestRead;
                if (!exchange->isTooLarge) return refuseTooLarge(connection, link, url, announced);
                return MHD_YES;
            }
            core::log("server: a request refused: {}", refusal->body);
            return send(connection, link, std::move(*refusal));
        }
        // The body is as long as its head announced, which the head's check has bounded.
        if (*uploadSize > 0) {
            if (!exchange->isTooLarge && !keep(connection, link, *exchange, {upload, *uploadSize})) return MHD_NO;
            *uploadSize = 0;
            return MHD_YES;
        }
        if (exchange->isHandedOn) {  // Its worker is done, or the server stops.
            if (!exchange->reply) return MHD_NO;
            releaseBody(link, *exchange);
            return send(connection, link, *std::exchange(exchange->reply, std::nullopt));
        }
        if (exchange->isTooLarge)
            return refuseTooLarge(connection, link, url, headerOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH));
        if (exchange->isBusy) return send(connection, link, busy());
        // A post holds the most that its answer can hold only once its turn at the database begins, or its answer
        // is made: while it waits for the database it holds what a refusal does, so that the long answers that wait
        // there cannot take the room that others' need. One turn at a time holds the most without having made it.
        const std::size_t first = exchange->isPost ? kLineAnswer + kAnswerBuffer : kAnswerBuffer;
        const std::size_t longest =
            exchange->isPost ? core::longestAnswerOf(url).value_or(kLineAnswer) + kAnswerBuffer : kAnswerBuffer;
        switch (admit(link, first, longest)) {
            case Admission::dropped: return MHD_NO;
            case Admission::refused: return send(connection, link, busy());
            case Admission::admitted: break;
        }
        if (!exchange->isPost)
            return send(connection, link, _service.answer({Request::Method::get, url}), "application/octet-stream");
        // Set aside before a worker can take it, so that the worker's resuming cannot come first.
        exchange->isHandedOn = true;
        MHD_suspend_connection(connection);
        {
            const std::scoped_lock work(_work);
            _jobs.push_back({connection, link, exchange, url, std::string(headerOf(connection, MHD_HTTP_HEADER_HOST)),
                             std::string(textOf(link->client->address)), Clock::now()});
        }
        _workArrived.notify_all();
        return MHD_YES;
    }

    /// Answers the posts handed on, one at a time.
    void work() {
        std::unique_lock lock(_work);
        while (true) {
            if (_isClosing) return;
            const auto now = Clock::now();
            const auto next = nextJob(now);
            if (next == _jobs.end()) {
                _workArrived.wait(lock);
                continue;
            }
            const Job job = std::move(*next);
            _jobs.erase(next);
            ++_working;
            const double had = _uses.of(job.client, now);
            _running.push_back(had);
            lock.unlock();
            const Request request{Request::Method::post,
                                  job.path,
                                  job.exchange->body,
                                  job.host,
                                  job.client,
                                  [this, link = job.link](std::size_t most) { return makeRoom(*link, most); }};
            job.exchange->reply = _service.answer(request);
            lock.lock();
            const auto done = Clock::now();
            _uses.add(job.client, done - now, done);
            --_working;
            _running.erase(std::ranges::find(_running, had));
            lock.unlock();
            MHD_resume_connection(job.connection);
            // A post kept from the last worker may now have one.
            _workArrived.notify_all();
            lock.lock();
        }
    }

    /// Of the posts waiting, the one whose address has had the workers least lately, less what it has waited, as at
    /// the database: a sound client's short post does not wait behind the long ones of those that ask without end.
    /// The last worker free goes only to one whose address has had less than each of those being answered, so that
    /// while the others wait for the database a post of such an address finds a worker at once.
    std::vector<Job>::iterator nextJob(Clock::time_point now) {
        // The jobs are kept in the order in which they came.
        const auto next = _uses.leastOwed(_jobs, now);
        if (next == _jobs.end() || _working + 1 < _workerCount || _running.empty()) return next;
        return _uses.of(next->client, now) < *std::ranges::min_element(_running) ? next : _jobs.end();
    }

    static Reply busy() { return {Status::busy, "the server is busy, ask again later"}; }

    /// Says which endpoint was refused and how large the body was, since the service never sees it.
    MHD_Result refuseTooLarge(MHD_Connection* connection, Link* link, std::string_view url, std::string_view bytes) {
        const std::string_view endpoint = url.substr(std::min(url.find_first_not_of('/'), url.size()));
        core::log("server: {} refused: the request is too large, {} bytes", endpoint, bytes);
        return send(connection, link, {Status::tooLarge, "the request is too large"});
    }

    /// Keeps what arrives of a body, up to the largest that is read, as far as its address's budget and the total
    /// allow. A body that finds no room is read on and dropped, and then refused.
    bool keep(MHD_Connection* connection, Link* link, Exchange& exchange, std::string_view bytes) {
        if (!link) return false;
        const std::size_t wanted = std::min(exchange.body.size() + bytes.size(), kLargestBody);
        const bool isGrowing = !exchange.isBusy && wanted > exchange.body.capacity();
        std::size_t capacity = exchange.body.capacity();
        if (isGrowing) {
            // A quarter longer each time, up to what it announces: a client holds about what it has sent, not what it
            // says that it will send, so that one that sends slowly does not hold more than those that sent theirs.
            const auto announced = core::parseInteger(headerOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH));
            const std::size_t most = announced && *announced > 0
                                         ? std::min(kLargestBody, static_cast<std::size_t>(*announced))
                                         : kLargestBody;
            const std::size_t grown = std::max(capacity * 5 / 4, kBodyStep);
            capacity = std::max(wanted, std::min(most, (grown + kBodyStep - 1) / kBodyStep * kBodyStep));
        }
        {
            // Every thread reads its connections through this lock, so nothing is copied while it is held.
            const std::scoped_lock lock(_turn);
            if (link->isDropped) return false;
            link->arrived = Clock::now();
            link->filled = wanted;
            if (wanted >= link->grewFrom + std::max(kStallStep, link->held[kBodyBytes] / 16)) {
                link->grew = link->arrived;
                link->grewFrom = wanted;
            }
            if (isGrowing && !claim(*link, kBodyBytes, capacity - link->held[kBodyBytes])) {
                exchange.isBusy = true;
                release(*link, kBodyBytes, link->held[kBodyBytes]);
            }
        }
        if (exchange.isBusy) {
            dropBody(exchange);
            return true;
        }
        if (isGrowing) {
            // A string that grows by itself may take twice what it was asked.
            std::string grown;
            grown.reserve(capacity);
            grown.append(exchange.body);
            exchange.body.swap(grown);
        }
        exchange.body.append(bytes.substr(0, kLargestBody - exchange.body.size()));
        return true;
    }

    /// An empty string assigned to the body would leave it its buffer.
    static void dropBody(Exchange& exchange) { std::string().swap(exchange.body); }

    void releaseBody(Link* link, Exchange& exchange) {
        dropBody(exchange);
        const std::scoped_lock lock(_turn);
        if (link && !link->isDropped) release(*link, kBodyBytes, link->held[kBodyBytes]);
    }

    enum class Admission { admitted, refused, dropped };

    /// Takes a request for an answer, with what a refusal holds, before the answer is made, and within its address's
    /// share the most that the answer can hold, of which it holds the rest once its turn begins.
    Admission admit(Link* link, std::size_t first, std::size_t longest) {
        if (!link) return Admission::dropped;
        const std::scoped_lock lock(_turn);
        if (link->isDropped) return Admission::dropped;
        const Client& client = *link->client;
        if (client.held[kAnswerBytes] + client.promised + std::max(first, longest) >
            _budgets[kAnswerBytes].perAddress) {
            ++_dropped.refused[kAnswerBytes];
            return Admission::refused;
        }
        if (!claim(*link, kRequests, 1)) return Admission::refused;
        if (!claim(*link, kAnswerBytes, first)) {
            release(*link, kRequests, 1);
            return Admission::refused;
        }
        promise(*link, longest - std::min(first, longest));
        begin(*link, Stage::answering);
        return Admission::admitted;
    }

    /// Holds the rest of the most that the answer of a post can hold: of its endpoint's longest, or of `most` if the
    /// endpoint could tell that it is less, with the buffer through which it is sent.
    bool makeRoom(Link& link, std::size_t most) {
        const std::scoped_lock lock(_turn);
        const std::size_t held = link.held[kAnswerBytes];
        const std::size_t wanted = most >= SIZE_MAX - kAnswerBuffer ? SIZE_MAX : most + kAnswerBuffer;
        const std::size_t rest = std::min(link.promised, wanted - std::min(wanted, held));
        promise(link, 0);
        return claim(link, kAnswerBytes, rest);
    }

    void promise(Link& link, std::size_t amount) {
        link.client->promised = link.client->promised - link.promised + amount;
        link.promised = amount;
    }

    /// Its request is read whole: the link is answered, and is no longer dropped for its deadline nor at a stop.
    void begin(Link& link, Stage stage) {
        if (link.stage == Stage::reading) ++_answering;
        link.stage = stage;
    }

    MHD_Result send(MHD_Connection* connection, Link* link, Reply reply, const char* contentType = kPlainText) {
        auto outgoing = std::make_unique<Outgoing>();
        outgoing->size = reply.file ? reply.file->size() : reply.body.size();
        outgoing->text = std::move(reply.body);
        outgoing->file = std::move(reply.file);
        outgoing->sent = std::make_shared<std::atomic<std::uint64_t>>(0);
        const std::size_t block = static_cast<std::size_t>(std::clamp<std::uint64_t>(outgoing->size, 1, kAnswerBuffer));
        if (link) {
            const std::scoped_lock lock(_turn);
            if (link->isDropped) return MHD_NO;
            // What a refusal holds is bounded by the connections; an answer's longest was held before it was made.
            settle(*link, kAnswerBytes, block + (outgoing->file ? 0 : outgoing->text.size()));
            begin(*link, Stage::sending);
            link->sendingSince = link->arrived = Clock::now();
            link->sent = outgoing->sent;
            outgoing->isRead = [this, link] { answered(*link); };
        }
        const auto size = outgoing->size;
        MHD_Response* response =
            MHD_create_response_from_callback(size, block, &Outgoing::read, outgoing.get(), &Outgoing::free);
        if (!response) return MHD_NO;
        outgoing.release();
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, contentType);
        // Games call seldom, and a connection kept open would be one more for a client to hold.
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
        if (reply.status == Status::busy) MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER, kRetryAfter);
        const MHD_Result queued = MHD_queue_response(connection, core::toInt(reply.status), response);
        MHD_destroy_response(response);
        return queued;
    }

    /// Its answer is wholly on its way: only the socket holds it.
    void answered(Link& link) {
        const std::scoped_lock lock(_turn);
        if (link.isDropped) return;
        promise(link, 0);
        settle(link, kRequests, 0);
        settle(link, kAnswerBytes, 0);
    }

    static Link* linkOf(MHD_Connection* connection) {
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<Link*>(info->socket_context) : nullptr;
    }

    void opened(MHD_Connection* connection, void** context) {
        const auto* socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        const auto* address = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        const std::scoped_lock lock(_turn);
        Link& link = _links.emplace_back(Link{socket ? socket->connect_fd : MHD_INVALID_SOCKET, Clock::now()});
        link.arrived = link.grew = link.opened;
        link.at = std::prev(_links.end());
        const AddressKey key = keyOf(address ? address->client_addr : nullptr);
        link.client = &_clients[key];
        link.client->address = key;
        link.client->links.push_back(&link);
        *context = &link;
        if (_isStopping || !claim(link, kConnections, 1)) drop(link);
    }

    void closed(Link* link) {
        if (!link) return;
        const std::scoped_lock lock(_turn);
        if (link->stage != Stage::reading) --_answering;
        if (!link->isDropped) releaseAll(*link);
        Client& client = *link->client;
        std::erase(client.links, link);
        if (client.links.empty()) _clients.erase(client.address);
        _links.erase(link->at);
        _settled.notify_all();
    }

    /// Adds to what the link holds, within its address's share; past the total, the address that holds the most
    /// gives way, a link at a time, until the amount fits.
    bool claim(Link& link, Resource what, std::size_t amount) {
        const Budget& budget = _budgets[what];
        const std::size_t promised = what == kAnswerBytes ? link.client->promised - link.promised : 0;
        if (link.client->held[what] + promised + amount > budget.perAddress) {
            ++_dropped.refused[what];
            return false;
        }
        const auto now = Clock::now();
        while (_held[what] + amount > budget.total) {
            Link* giver = givingWay(what, link, now);
            // A claimant whose address would then hold more than the giver's gives way itself, and one that would
            // hold as much unless the giver has stalled: no connection, body or answer on its way is dropped for
            // one as large, and an answer that is being sent is not dropped for the room of a longer one that is yet
            // to be made. A body that has stalled gives way to one that comes, whatever their lengths.
            const std::size_t claimed = link.client->held[what] + amount;
            const bool isIdle = giver && isStalled(*giver, now);
            if (giver && !(what == kBodyBytes && isIdle) &&
                (claimed > giver->client->held[what] || (claimed == giver->client->held[what] && !isIdle)))
                giver = nullptr;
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

    /// Of the address that holds the most of it, the link that holds the most; never one that is being answered, nor
    /// the one that claims. Between equal addresses, one that has stalled, then the one that holds the most, then the
    /// one that has the most of its body, and then the one whose client has sent nothing for the longest: a client
    /// that sent its body at once and holds its end back gives way before one whose bytes are still flowing. Of the
    /// bodies, one that has stalled goes before all that come, whatever their addresses hold. Of many addresses with
    /// as many connections or requests, only the first few are looked at.
    static bool isBefore(Resource what, const Link& one, const Link& other, Clock::time_point now) {
        if (what == kBodyBytes && isStalled(one, now) != isStalled(other, now)) return isStalled(one, now);
        if (one.client->held[what] != other.client->held[what])
            return one.client->held[what] > other.client->held[what];
        if (isStalled(one, now) != isStalled(other, now)) return isStalled(one, now);
        if (one.held[what] != other.held[what]) return one.held[what] > other.held[what];
        if (one.filled != other.filled) return one.filled > other.filled;
        return one.arrived < other.arrived;
    }
    /// Whether its client has sent less of its body in the last `kStalledAfter` than a sound one does, as one that
    /// holds back the end of its body does, and one that sends none.
    static bool isStalled(const Link& link, Clock::time_point now) { return now - link.grew > kStalledAfter; }
    Link* givingWay(Resource what, const Link& claimant, Clock::time_point now) {
        Link* giver = nullptr;
        // Bodies and answers are held by few addresses at once, their totals being a few of the longest; a stalled body
        // may be held by any of them.
        const std::size_t most = what == kConnections || what == kRequests ? kEqualsLookedAt : SIZE_MAX;
        std::size_t looked = 0;
        for (const auto& [held, client] : _ranks[what]) {
            const bool isPast =
                giver && held < giver->client->held[what] && !(what == kBodyBytes && !isStalled(*giver, now));
            if (isPast || (giver && held == giver->client->held[what] && ++looked > most)) break;
            for (Link* link : client->links) {
                if (link != &claimant && !link->isDropped && link->stage != Stage::answering && link->held[what] > 0 &&
                    (!giver || isBefore(what, *link, *giver, now)))
                    giver = link;
            }
        }
        return giver;
    }

    /// Sets what the link holds, without looking at the budget: for what it has been given already.
    void settle(Link& link, Resource what, std::size_t amount) {
        Client& client = *link.client;
        const std::size_t before = client.held[what];
        _held[what] = _held[what] - link.held[what] + amount;
        client.held[what] = before - link.held[what] + amount;
        link.held[what] = amount;
        if (client.held[what] == before) return;
        if (before > 0) _ranks[what].erase({before, &client});
        if (client.held[what] > 0) _ranks[what].insert({client.held[what], &client});
    }
    void release(Link& link, Resource what, std::size_t amount) {
        settle(link, what, link.held[what] - std::min(amount, link.held[what]));
    }
    void releaseAll(Link& link) {
        promise(link, 0);
        for (std::size_t what = 0; what < kResources; ++what) settle(link, static_cast<Resource>(what), 0);
    }

    /// Ends a connection that is not being answered, and takes back all that it holds. The library, which sees it
    /// end, then closes it; until then its socket stays open, so the number cannot name another one meanwhile. What
    /// the socket still holds of an answer is thrown away with it rather than sent on to a client that takes it
    /// slowly.
    void drop(Link& link) {
        if (link.stage == Stage::answering || link.isDropped) return;
        const linger abort{.l_onoff = 1, .l_linger = 0};
        setsockopt(link.socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        shutdown(link.socket, SHUT_RDWR);
        link.isDropped = true;
        releaseAll(link);
    }

    void sweep(const std::stop_token& stop) {
        std::unique_lock lock(_turn);
        while (!stop.stop_requested()) {
            _sweeping.wait_for(lock, stop, kSweepInterval, [] { return false; });
            const auto now = Clock::now();
            const auto opened = now - _options.wholeRequest;
            for (auto link = _links.begin(); link != _links.end() && link->opened < opened; ++link) {
                if (link->stage == Stage::reading) drop(*link);
            }
            for (Link& link : _links) {
                if (link.stage != Stage::sending || link.isDropped || !isSlow(link, now)) continue;
                drop(link);
                ++_dropped.tooSlow;
            }
            if (now - _dropped.since < kReportInterval) continue;
            const std::string report = std::exchange(_dropped, {.since = now}).report();
            if (report.empty()) continue;
            lock.unlock();
            core::log("server: {}", report);
            lock.lock();
        }
    }

    /// Whether a client takes its answer more slowly than the floor, once the answer has had its start.
    bool isSlow(const Link& link, Clock::time_point now) const {
        const auto since = std::chrono::duration<double>(now - link.sendingSince - _options.slowStart).count();
        if (since <= 0 || !link.sent) return false;
        return static_cast<double>(link.sent->load(std::memory_order_relaxed)) <
               since * static_cast<double>(_options.floorRate);
    }

    /// What the budgets have cost clients since the last report, which tells no address.
    struct Dropped {
        Clock::time_point since;
        Amounts refused{};
        std::size_t gaveWay = 0;
        std::size_t tooSlow = 0;

        std::string report() const {
            static constexpr const char* kRefusals[] = {
                "connections refused", "requests refused for the requests under way",
                "requests refused for the bodies being read", "requests refused for the answers not sent"};
            std::string told;
            const auto tell = [&](std::size_t count, std::string_view what) {
                if (count > 0) told += fmt::format("{}{} {}", told.empty() ? "past the budgets: " : ", ", count, what);
            };
            for (std::size_t what = 0; what < kResources; ++what) tell(refused[what], kRefusals[what]);
            tell(gaveWay, "connections closed to give way");
            tell(tooSlow, "clients dropped for taking their answers too slowly");
            return told;
        }
    };

    Service& _service;
    const ListenOptions _options;
    const std::string _url;
    const std::array<Budget, kResources> _budgets;
    MHD_Daemon* _daemon = nullptr;

    std::mutex _turn;
    /// From the oldest.
    std::list<Link> _links;
    std::map<AddressKey, Client> _clients;
    /// Of each budget, the addresses that hold some of it, from the one that holds the most.
    using Ranks = std::set<std::pair<std::size_t, Client*>, std::greater<>>;
    std::array<Ranks, kResources> _ranks;
    /// Of each budget, by all the links that are not dropped.
    Amounts _held{};
    /// Links whose requests have been read whole and that are not closed yet.
    int _answering = 0;
    bool _isStopping = false;
    Dropped _dropped{.since = Clock::now()};
    std::condition_variable _settled;
    std::condition_variable_any _sweeping;
    std::jthread _sweeper;

    std::mutex _work;
    std::condition_variable _workArrived;
    std::vector<Job> _jobs;
    /// Of the workers, by address.
    RecentUse _uses;
    /// What the address of each post being answered had had of the workers as it began.
    std::vector<double> _running;
    int _working = 0;
    bool _isClosing = false;
    const int _workerCount = std::max(2 * _options.threads, 1);
    std::vector<std::jthread> _workers;
};

core::Result<std::unique_ptr<Listener>> Listener::start(Service& service, const ListenOptions& options) {
    const auto listening = listenOn(options.host, options.port);
    if (!listening) return core::Error{fmt::format("cannot listen on {} port {}", options.host, options.port)};
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    const std::string host = isIpv6 ? "[" + options.host + "]" : options.host;
    auto http = std::make_unique<HttpServer>(service, options, fmt::format("http://{}:{}/", host, listening->port));
    if (!http->start(*listening)) return core::Error{fmt::format("cannot serve on {} port {}", host, listening->port)};
    return std::make_unique<Listener>(std::move(http));
}

Listener::Listener(std::unique_ptr<HttpServer> http) : _http(std::move(http)) {}

Listener::~Listener() {
    _http->stop();
}

const std::string& Listener::url() const {
    return _http->url();
}

}  // namespace server
