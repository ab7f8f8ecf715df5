#include "server/listener.h"

#include <fmt/core.h>
#include <httplib.h>

#include "core/numbers.h"
#include "server/service.h"

namespace server {
namespace {

void respond(httplib::Response& response, Reply reply, const char* contentType = "text/plain; charset=utf-8") {
    response.status = core::toInt(reply.status);
    response.set_header("Content-Type", contentType);
    response.body = std::move(reply.body);
}

/// Stops one piece past the largest body, which is enough for the service to refuse it.
std::optional<std::string> readBody(const httplib::ContentReader& read) {
    std::string body;
    const bool isWhole =
        read([&body](const char* bytes, std::size_t size) { return body.append(bytes, size).size() <= kLargestBody; });
    return isWhole || body.size() > kLargestBody ? std::optional(std::move(body)) : std::nullopt;
}

/// The library would hold any body of another method in memory, and a copy of the answer for each range asked for.
httplib::Server::HandlerResponse refuseUnbounded(const httplib::Request& request, httplib::Response& response) {
    using enum httplib::Server::HandlerResponse;
    if ((request.method == "POST" || request.method == "GET") && request.ranges.empty()) return Unhandled;
    respond(response, {Status::badRequest, "only POST and GET are served, and no ranges"});
    return Handled;
}

}  // namespace

class HttpServer : public httplib::Server {
public:
    HttpServer(Service& service, int threads) {
        new_task_queue = [threads] { return std::make_unique<httplib::ThreadPool>(threads).release(); };
        // An open connection holds a thread, and games call seldom.
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        // The library would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // Posts are read here, because the library's own form reader ends at 8 KiB.
        Post(".*", [&service](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
            const auto body = request.is_multipart_form_data() ? std::nullopt : readBody(read);
            if (!body) return respond(response, {Status::badRequest, "the body cannot be read"});
            respond(response,
                    service.answer({Request::Method::post, request.path, *body, request.get_header_value("Host")}));
        });
        Get(".*", [&service](const httplib::Request& request, httplib::Response& response) {
            respond(response, service.answer({Request::Method::get, request.path}), "application/octet-stream");
        });
        set_pre_routing_handler(refuseUnbounded);
    }

    /// The port that it now has.
    std::optional<int> bindTo(const std::string& host, int port) {
        if (port == 0)
            port = bind_to_any_port(host);
        else if (!bind_to_port(host, port))
            return std::nullopt;
        // The library lets five connections wait, which is fewer than one game opens at its start.
        if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) return std::nullopt;
        return port;
    }
};

core::Result<std::unique_ptr<Listener>> Listener::start(Service& service, const ListenOptions& options) {
    auto http = std::make_unique<HttpServer>(service, options.threads);
    const auto port = http->bindTo(options.host, options.port);
    if (!port) return core::Error{fmt::format("cannot listen on {} port {}", options.host, options.port)};
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    const std::string host = isIpv6 ? "[" + options.host + "]" : options.host;
    return std::make_unique<Listener>(std::move(http), fmt::format("http://{}:{}/", host, *port));
}

Listener::Listener(std::unique_ptr<HttpServer> http, std::string url)
    : _http(std::move(http)), _url(std::move(url)), _acceptor([this] { _http->listen_after_bind(); }) {
    // Until it runs, it would miss a stop().
    while (!_http->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
    _http->stop();
}

}  // namespace server
