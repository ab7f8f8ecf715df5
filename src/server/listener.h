#pragma once

#include <memory>
#include <string>
#include <thread>

#include "core/result.h"

namespace server {

class HttpServer;
class Service;

struct ListenOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// How many requests can be under way at once.
    int threads = 4;
};

/// Offers a service over HTTP, on threads of its own. Destroying it answers the requests under way and then stops.
class Listener {
public:
    /// The service must outlive the listener.
    static core::Result<std::unique_ptr<Listener>> start(Service& service, const ListenOptions& options = {});
    /// Takes a server that is bound to the port of `url`.
    Listener(std::unique_ptr<HttpServer> http, std::string url);
    ~Listener();

    /// The base address, ending in "/".
    const std::string& url() const { return _url; }

private:
    std::unique_ptr<HttpServer> _http;
    std::string _url;
    std::jthread _acceptor;
};

}  // namespace server
