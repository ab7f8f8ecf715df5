#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/result.h"

namespace server {

class HttpServer;
class Service;

struct ListenOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// How many requests can be answered at once. Reading a request holds no thread.
    int threads = 4;
    /// The most connections open at once. A new one past it drops the oldest whose request is not read whole yet.
    int connections = 256;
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
