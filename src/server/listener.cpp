#include "server/listener.h"

#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <thread>

#include "core/log.h"
#include "core/numbers.h"
#include "server/request_head.h"
#include "server/service.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// What one connection may hold of a request besides its body. Its line and headers must fit, which bounds the
/// length of each and their count; the library answers a request that does not fit with an error and closes.
constexpr std::size_t kConnectionMemory = 16 << 10;
/// How long an answer waits for a client that does not take it.
constexpr unsigned kStallSeconds = 20;
/// A body too large is read to its end and dropped, so that a client that sends it whole before it listens hears the
/// refusal: a connection closed on bytes unread loses what was sent on it. Past this much it is refused at once, which
/// a client that reads while it sends still hears. A game's own cloud copy, which costs the most, was once more than
/// twice the limit.
constexpr std::size_t kLongestRead = 16 * kLargestBody;
/// How long a stop waits for the answers under way.
constexpr auto kLongestStop = std::chrono::milliseconds(1500);
/// How often the deadlines of the requests are looked at.
constexpr auto kSweepInterval = std::chrono::milliseconds(100);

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

MHD_Result send(MHD_Connection* connection, Reply reply, const char* contentType = kPlainText) {
    auto* body = new std::string(std::move(reply.body));
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        body->size(), body->data(), [](void* text) { delete static_cast<std::string*>(text); }, body);
    if (!response) {
        delete body;
        return MHD_NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, contentType);
    // Games call seldom, and a connection kept open would be one more for a client to hold.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, core::toInt(reply.status), response);
    MHD_destroy_response(response);
    return queued;
}

}  // namespace

/// Reads requests as their bytes come, on a few threads that each wait on many connections, and answers each on the
/// thread that read it.
class HttpServer {
public:
    HttpServer(Service& service, const ListenOptions& options, std::string url)
        : _service(service), _options(options), _url(std::move(url)) {}
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    const std::string& url() const { return _url; }

    /// Takes the socket, which is closed in any case.
    bool start(const ListenSocket& listening) {
        unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC;
        if (listening.isIpv6) flags |= MHD_USE_IPv6;
        _daemon = MHD_start_daemon(
            flags, 0, nullptr, nullptr, &HttpServer::onRequest, this, MHD_OPTION_LISTEN_SOCKET,
            MHD_socket{listening.descriptor}, MHD_OPTION_THREAD_POOL_SIZE, static_cast<unsigned>(_options.threads),
            // Past its own limit, which is kept above this one's, the library would refuse the newest connection.
            MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(2 * _options.connections + _options.threads),
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, MHD_OPTION_CONNECTION_TIMEOUT, kStallSeconds,
            MHD_OPTION_URI_LOG_CALLBACK, &HttpServer::onTarget, this, MHD_OPTION_NOTIFY_COMPLETED,
            &HttpServer::onCompleted, this, MHD_OPTION_NOTIFY_CONNECTION, &HttpServer::onConnection, this,
            MHD_OPTION_END);
        if (!_daemon) {
            close(listening.descriptor);
            return false;
        }
        _sweeper = std::jthread([this](const std::stop_token& stop) { sweep(stop); });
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
        for (Link& link : _links) drop(link);
        _settled.wait_until(lock, deadline, [this] { return _answering == 0; });
        lock.unlock();
        _sweeper = {};
        MHD_stop_daemon(_daemon);
    }

private:
    /// An open connection, which carries one request.
    struct Link {
        MHD_socket socket = MHD_INVALID_SOCKET;
        Clock::time_point opened;
        /// Its request is read whole and is being answered.
        bool isRead = false;
        bool isDropped = false;
        std::list<Link>::iterator at;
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
                if (!exchange->isTooLarge) return refuseTooLarge(connection, url, announced);
                return MHD_YES;
            }
            core::log("server: a request refused: {}", refusal->body);
            return send(connection, std::move(*refusal));
        }
        // The body is as long as its head announced, which the head's check has bounded.
        if (*uploadSize > 0) {
            if (!exchange->isTooLarge) exchange->body.append(upload, *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        isRead(connection);
        if (exchange->isTooLarge)
            return refuseTooLarge(connection, url, headerOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH));
        if (!exchange->isPost)
            return send(connection, _service.answer({Request::Method::get, url}), "application/octet-stream");
        const Request request{Request::Method::post, url, exchange->body, headerOf(connection, MHD_HTTP_HEADER_HOST)};
        return send(connection, _service.answer(request));
    }

    /// Says which endpoint was refused and how large the body was, since the service never sees it.
    static MHD_Result refuseTooLarge(MHD_Connection* connection, std::string_view url, std::string_view bytes) {
        const std::string_view endpoint = url.substr(std::min(url.find_first_not_of('/'), url.size()));
        core::log("server: {} refused: the request is too large, {} bytes", endpoint, bytes);
        return send(connection, {Status::tooLarge, "the request is too large"});
    }

    void opened(MHD_Connection* connection, void** context) {
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        const std::scoped_lock lock(_turn);
        Link& link = _links.emplace_back(Link{info ? info->connect_fd : MHD_INVALID_SOCKET, Clock::now()});
        link.at = std::prev(_links.end());
        *context = &link;
        ++_open;
        if (_isStopping) return drop(link);
        // The oldest that are still to be read whole are those of the slowest clients.
        for (auto oldest = _links.begin(); _open > _options.connections && oldest != link.at; ++oldest) drop(*oldest);
    }

    void closed(Link* link) {
        if (!link) return;
        const std::scoped_lock lock(_turn);
        if (link->isRead) --_answering;
        if (!link->isDropped) --_open;
        _links.erase(link->at);
        _settled.notify_all();
    }

    void isRead(MHD_Connection* connection) {
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        auto* link = info ? static_cast<Link*>(info->socket_context) : nullptr;
        const std::scoped_lock lock(_turn);
        if (!link || link->isRead || link->isDropped) return;
        link->isRead = true;
        ++_answering;
    }

    /// Ends a connection whose request is not read whole. The library, which sees it end, then closes it; until then
    /// its socket stays open, so the number cannot name another one meanwhile.
    void drop(Link& link) {
        if (link.isRead || link.isDropped) return;
        shutdown(link.socket, SHUT_RDWR);
        link.isDropped = true;
        --_open;
    }

    void sweep(const std::stop_token& stop) {
        std::unique_lock lock(_turn);
        while (!stop.stop_requested()) {
            _sweeping.wait_for(lock, stop, kSweepInterval, [] { return false; });
            const auto opened = Clock::now() - _options.wholeRequest;
            for (auto link = _links.begin(); link != _links.end() && link->opened < opened; ++link) drop(*link);
        }
    }

    Service& _service;
    const ListenOptions _options;
    const std::string _url;
    MHD_Daemon* _daemon = nullptr;

    std::mutex _turn;
    /// From the oldest.
    std::list<Link> _links;
    /// Links that are not dropped.
    int _open = 0;
    int _answering = 0;
    bool _isStopping = false;
    std::condition_variable _settled;
    std::condition_variable_any _sweeping;
    std::jthread _sweeper;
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
