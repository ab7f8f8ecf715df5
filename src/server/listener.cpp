#include "server/listener.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/log.h"
#include "core/numbers.h"
#include "core/text.h"
#include "server/ledger.h"
#include "server/request_head.h"
#include "server/service.h"
#include "server/spool.h"
#include "server/worker_turns.h"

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
/// How often the deadlines of the requests and the pace of the answers are looked at.
constexpr auto kSweepInterval = std::chrono::milliseconds(100);
/// Held for an answer that is only a line of text.
constexpr std::size_t kLineAnswer = 256;
/// A body grows by at least this much, and by a quarter of its length, so that a trickle is not copied at every byte.
constexpr std::size_t kBodyStep = 16 << 10;
/// With a spool, what a body may hold in memory; a longer one goes to a file as it comes. Most posts of a game are
/// shorter, and all the connections that the library can hold, each with a body as long, hold no more than the 32 MiB
/// that the bodies took in memory before.
constexpr std::size_t kBodyBuffer = 4 << 10;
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
/// none of the connections that its thread reads. What it holds for its clients is counted in the ledger as it is
/// taken.
class HttpServer {
public:
    HttpServer(Service& service, const ListenOptions& options, std::string url, std::unique_ptr<Spool> spool)
        : _service(service),
          _options(options),
          _url(std::move(url)),
          _spool(std::move(spool)),
          _ledger(options, &Clock::now, &HttpServer::cut, roomOf(_spool.get())),
          _turns(options.threads) {}
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    const std::string& url() const { return _url; }

    static std::function<std::uint64_t()> roomOf(const Spool* spool) {
        if (!spool) return {};
        return [spool] { return spool->room(); };
    }

    /// Takes the socket, which is closed in any case.
    bool start(const ListenSocket& listening) {
        unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
        if (listening.isIpv6) flags |= MHD_USE_IPv6;
        // Past its own limit, which is kept above this one's, the library would refuse the newest connection.
        const auto libraryLimit = static_cast<unsigned>(2 * _options.connections.total + _options.threads);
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
        for (int worker = 0; worker < _turns.workers(); ++worker) _workers.emplace_back([this] { work(); });
        return true;
    }

    /// Stops taking connections, drops those whose requests are not read whole, waits a little for the answers to
    /// the others, and ends.
    void stop() {
        const auto deadline = Clock::now() + kLongestStop;
        const MHD_socket listening = MHD_quiesce_daemon(_daemon);
        if (listening != MHD_INVALID_SOCKET) close(listening);
        std::unique_lock lock(_turn);
        _ledger.stop();
        _settled.wait_until(lock, deadline, [this] { return _ledger.answering() == 0; });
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
        _settled.wait_until(lock, lastAnswersUntil(deadline, Clock::now()),
                            [this] { return _ledger.answering() == 0; });
        lock.unlock();
        _sweeper = {};
        MHD_stop_daemon(_daemon);
    }

private:
    using Link = Ledger::Link;
    /// A request on its way in.
    struct Exchange {
        /// As the client sent it, before the library takes escapes and the query out of it.
        std::string target;
        bool isChecked = false;
        bool isPost = false;
        /// Its body is read only to be dropped.
        bool isTooLarge = false;
        std::string body;
        /// Where the body is kept instead, once it is longer than memory holds.
        std::unique_ptr<SpooledFile> spooled;
        /// Of the bodies' budget, what it holds: room for what has come and some more.
        std::size_t room = 0;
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
            if (link) {
                const std::scoped_lock lock(_turn);
                _ledger.heard(*link);
            }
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
        // A file's length is known once it is opened: until then its answer holds a whole buffer and the kernel's.
        const std::size_t first = exchange->isPost ? answerHeld(kLineAnswer) : kAnswerHeld;
        const std::size_t longest =
            exchange->isPost ? answerHeld(core::longestAnswerOf(url).value_or(kLineAnswer)) : kAnswerHeld;
        switch (admit(link, first, longest)) {
            case Ledger::Admission::dropped: return MHD_NO;
            case Ledger::Admission::refused: return send(connection, link, busy());
            case Ledger::Admission::admitted: break;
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
            const auto next = _turns.next(_jobs, now);
            if (next == _jobs.end()) {
                _workArrived.wait(lock);
                continue;
            }
            const Job job = std::move(*next);
            _jobs.erase(next);
            const double had = _turns.began(job.client, now);
            lock.unlock();
            job.exchange->reply = answerOf(job);
            lock.lock();
            _turns.ended(job.client, had, now, Clock::now());
            lock.unlock();
            MHD_resume_connection(job.connection);
            // A post kept from the last worker may now have one.
            _workArrived.notify_all();
            lock.lock();
        }
    }

    /// Its body is read back from its file, if it has one, as the post's turn comes: only the posts being answered
    /// hold theirs whole in memory. An answer longer than its buffer is then sent from a file, so that once it is
    /// made it holds no more of memory than a file does however slowly its client takes it.
    Reply answerOf(const Job& job) {
        Exchange& exchange = *job.exchange;
        std::optional<std::string> spooled;
        if (exchange.spooled && !(spooled = exchange.spooled->readWhole()))
            return {Status::failed, "the request could not be read back"};
        if (exchange.spooled) {
            // Its body is in memory from now on, and its file leaves the disk to the answer and the database.
            exchange.spooled.reset();
            const std::scoped_lock lock(_turn);
            _ledger.holdOnDisk(*job.link, 0);
        }
        const Request request{Request::Method::post,
                              job.path,
                              spooled ? *spooled : exchange.body,
                              job.host,
                              job.client,
                              [this, link = job.link](std::size_t most) { return makeRoom(*link, most); }};
        Reply reply = _service.answer(request);
        if (!_spool || reply.file || reply.body.size() <= kAnswerBuffer) return reply;
        {
            // Held at its real length on disk; where the disk has no room for it, memory holds it, as far as the
            // answers' budget has held the room of its longest.
            const std::scoped_lock lock(_turn);
            if (!_ledger.holdOnDisk(*job.link, reply.body.size())) return reply;
        }
        auto file = _spool->make();
        if (!file || !file->append(reply.body)) return reply;
        reply.file = std::move(*file).toSent();
        std::string().swap(reply.body);
        return reply;
    }

    static Reply busy() { return {Status::busy, "the server is busy, ask again later"}; }

    /// Says which endpoint was refused and how large the body was, since the service never sees it.
    MHD_Result refuseTooLarge(MHD_Connection* connection, Link* link, std::string_view url, std::string_view bytes) {
        const std::string_view endpoint = url.substr(std::min(url.find_first_not_of('/'), url.size()));
        core::log("server: {} refused: the request is too large, {} bytes", endpoint, bytes);
        return send(connection, link, {Status::tooLarge, "the request is too large"});
    }

    /// Keeps what arrives of a body, up to the largest that is read, as far as its address's budget and the total
    /// allow: in memory, or with a spool past a few KiB in a file. A body that finds no room, in its budget or on the
    /// disk, is read on and dropped, and then refused.
    bool keep(MHD_Connection* connection, Link* link, Exchange& exchange, std::string_view bytes) {
        if (!link) return false;
        const std::size_t had = exchange.spooled ? exchange.spooled->size() : exchange.body.size();
        const std::size_t wanted = std::min(had + bytes.size(), kLargestBody);
        const bool isGrowing = !exchange.isBusy && wanted > exchange.room;
        std::size_t room = exchange.room;
        if (isGrowing) {
            // A quarter longer each time, up to what it announces: a client holds about what it has sent, not what it
            // says that it will send, so that one that sends slowly does not hold more than those that sent theirs.
            const auto announced = core::parseInteger(headerOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH));
            const std::size_t most = announced && *announced > 0
                                         ? std::min(kLargestBody, static_cast<std::size_t>(*announced))
                                         : kLargestBody;
            const std::size_t grown = std::max(room * 5 / 4, kBodyStep);
            room = std::max(wanted, std::min(most, (grown + kBodyStep - 1) / kBodyStep * kBodyStep));
        }
        const bool isSpooled = _spool && (exchange.spooled || room > kBodyBuffer);
        {
            // Every thread reads its connections through this lock, so nothing is copied while it is held.
            const std::scoped_lock lock(_turn);
            if (link->isDropped) return false;
            if (!_ledger.grow(*link, wanted, isGrowing ? room : 0)) {
                exchange.isBusy = true;
            } else if (isGrowing && isSpooled && !_ledger.holdOnDisk(*link, room)) {
                exchange.isBusy = true;
                _ledger.releaseBody(*link);
            }
        }
        if (exchange.isBusy) {
            dropBody(exchange);
            return true;
        }
        exchange.room = room;
        const std::string_view kept = bytes.substr(0, kLargestBody - had);
        if (isSpooled) {
            bool isKept = true;
            if (!exchange.spooled) {
                exchange.spooled = _spool->make();
                isKept = exchange.spooled && exchange.spooled->append(exchange.body);
                std::string().swap(exchange.body);
            }
            if (!isKept || !exchange.spooled->append(kept)) {
                // The disk's room bounds the bodies, as memory does without a spool.
                exchange.isBusy = true;
                dropBody(exchange);
                const std::scoped_lock lock(_turn);
                _ledger.releaseBody(*link);
                _ledger.holdOnDisk(*link, 0);
            }
            return true;
        }
        if (isGrowing) {
            // A string that grows by itself may take twice what it was asked.
            std::string grown;
            grown.reserve(room);
            grown.append(exchange.body);
            exchange.body.swap(grown);
        }
        exchange.body.append(kept);
        return true;
    }

    /// An empty string assigned to the body would leave it its buffer.
    static void dropBody(Exchange& exchange) {
        std::string().swap(exchange.body);
        exchange.spooled.reset();
    }

    void releaseBody(Link* link, Exchange& exchange) {
        dropBody(exchange);
        const std::scoped_lock lock(_turn);
        if (link) _ledger.releaseBody(*link);
    }

    Ledger::Admission admit(Link* link, std::size_t first, std::size_t longest) {
        if (!link) return Ledger::Admission::dropped;
        const std::scoped_lock lock(_turn);
        return _ledger.admit(*link, first, longest);
    }

    bool makeRoom(Link& link, std::size_t most) {
        const std::scoped_lock lock(_turn);
        return _ledger.makeRoom(link, most);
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
            const std::size_t holds =
                block + kernelHolds(outgoing->size) + (outgoing->file ? 0 : outgoing->text.size());
            if (!_ledger.sending(*link, holds, outgoing->sent)) return MHD_NO;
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

    void answered(Link& link) {
        const std::scoped_lock lock(_turn);
        _ledger.answered(link);
    }

    static Link* linkOf(MHD_Connection* connection) {
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<Link*>(info->socket_context) : nullptr;
    }

    void opened(MHD_Connection* connection, void** context) {
        const auto* socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        const auto* address = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        if (socket) {
            const int bytes = kSocketBuffer / 2;
            setsockopt(socket->connect_fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
        }
        const std::scoped_lock lock(_turn);
        *context = &_ledger.open(socket ? socket->connect_fd : MHD_INVALID_SOCKET,
                                 keyOf(address ? address->client_addr : nullptr));
    }

    void closed(Link* link) {
        if (!link) return;
        const std::scoped_lock lock(_turn);
        _ledger.close(*link);
        _settled.notify_all();
    }

    /// Ends a connection for the ledger. The library, which sees it end, then closes it; until then its socket stays
    /// open, so the number cannot name another one meanwhile. What the socket still holds of an answer is thrown away
    /// with it rather than sent on to a client that takes it slowly.
    static void cut(int socket) {
        const linger abort{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        shutdown(socket, SHUT_RDWR);
    }

    void sweep(const std::stop_token& stop) {
        std::unique_lock lock(_turn);
        while (!stop.stop_requested()) {
            _sweeping.wait_for(lock, stop, kSweepInterval, [] { return false; });
            const std::string report = _ledger.sweep();
            if (report.empty()) continue;
            lock.unlock();
            core::log("server: {}", report);
            lock.lock();
        }
    }

    Service& _service;
    const ListenOptions _options;
    const std::string _url;
    /// None keeps bodies and answers in memory.
    const std::unique_ptr<Spool> _spool;
    MHD_Daemon* _daemon = nullptr;

    std::mutex _turn;
    Ledger _ledger;
    std::condition_variable _settled;
    std::condition_variable_any _sweeping;
    std::jthread _sweeper;

    std::mutex _work;
    std::condition_variable _workArrived;
    std::vector<Job> _jobs;
    WorkerTurns _turns;
    bool _isClosing = false;
    std::vector<std::jthread> _workers;
};

core::Result<std::unique_ptr<Listener>> Listener::start(Service& service, const ListenOptions& given) {
    ListenOptions options = given;
    std::unique_ptr<Spool> spool;
    if (!options.spoolFolder.empty()) {
        auto opened = Spool::open(options.spoolFolder);
        if (!opened) return opened.error();
        spool = std::move(*opened);
        // Memory holds little of any body; what the spool holds on disk has a budget of its own.
        options.bodyBytes.total = options.spooledTotal;
    }
    const auto listening = listenOn(options.host, options.port);
    if (!listening) return core::Error{fmt::format("cannot listen on {} port {}", options.host, options.port)};
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    const std::string host = isIpv6 ? "[" + options.host + "]" : options.host;
    auto http = std::make_unique<HttpServer>(service, options, fmt::format("http://{}:{}/", host, listening->port),
                                             std::move(spool));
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
