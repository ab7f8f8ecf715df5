#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace support {

/// A real HTTP server on a free loopback port. Its handlers run on other threads.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes) {
        addRoutes(_server);
        _server.set_keep_alive_max_count(1);  // An idle connection would hold up the end of the test.
        _url = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1")) + "/";
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() { _server.stop(); }

    /// Ends in "/".
    const std::string& url() const { return _url; }

    /// Promises all of `content`, sends half of it and hangs up.
    static void sendHalf(httplib::Response& response, const std::string& content) {
        const auto provide = [content](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(content.data(), content.size() / 2);
            return false;
        };
        response.set_content_provider(content.size(), "application/octet-stream", provide);
    }

private:
    httplib::Server _server;
    std::string _url;
    std::jthread _thread;
};

}  // namespace support
