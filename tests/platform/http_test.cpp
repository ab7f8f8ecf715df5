#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <fmt/core.h>

#include <numeric>

#include "core/codecs.h"
#include "platform/http/curl_http.h"
#include "platform/http/file_download_manager.h"
#include "support/child_process.h"
#include "support/loopback_server.h"
#include "support/shell.h"
#include "support/zip_builder.h"

namespace platform {
namespace {

using httplib::Request;
using httplib::Response;

constexpr core::Milliseconds kPatience = 30'000;

/// The port that `openssl s_server` names in its output once it listens, or "" if it never does.
std::string listeningPort(const FileUtil& files, const std::string& output) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatience);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string text = files.getTextFileContent(output);
        const std::size_t line = text.find("ACCEPT ");
        const std::size_t end = text.find('\n', line);
        if (line != text.npos && end != text.npos) {
            const std::size_t start = text.rfind(':', end) + 1;
            return text.substr(start, end - start);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

/// Answers every connection on loopback with the same bytes, whatever they say, and hangs up.
class RawServer {
public:
    explicit RawServer(std::string wire) : _wire(std::move(wire)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof(address);
        bind(_socket, reinterpret_cast<sockaddr*>(&address), length);
        listen(_socket, 8);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        _thread = std::jthread([this] { serve(); });
    }
    ~RawServer() {
        _isStopping = true;
        _thread = {};
        close(_socket);
    }

    const std::string& url() const { return _url; }

private:
    void serve() {
        while (!_isStopping) {
            pollfd waiting{.fd = _socket, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, 50) <= 0) continue;
            const int connection = accept(_socket, nullptr, nullptr);
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == request.npos) {
                const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
                if (count <= 0) break;
                request.append(buffer, static_cast<std::size_t>(count));
            }
            send(connection, _wire.data(), _wire.size(), MSG_NOSIGNAL);
            shutdown(connection, SHUT_WR);
            close(connection);
        }
    }

    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string _wire;
    std::string _url;
    std::atomic<bool> _isStopping = false;
    std::jthread _thread;
};

struct Http : testing::Test {
    ~Http() override { testEnded.set_value(); }

    void addRoutes(httplib::Server& routes) {
        routes.Post("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("X-Tag") + request.body, "text/plain");
        });
        routes.Post("/silent", [ended = testEnded.get_future().share()](const Request&, Response&) { ended.wait(); });
        routes.Get("/long", [this](const Request&, Response& response) { response.set_content(longBody, "a/b"); });
        routes.Get("/a.zip",
                   [this](const Request&, Response& response) { response.set_content(zip, "application/zip"); });
        routes.Get("/cut.zip",
                   [this](const Request&, Response& response) { support::LoopbackServer::sendHalf(response, zip); });
        routes.Get("/redirect", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
    }

    /// Starts a transfer with `start`, and pumps until its one answer has come.
    HttpReply await(const std::function<void(HttpManager::ReplyHandler)>& start) {
        std::vector<HttpReply> replies;
        start([&replies](const HttpReply& reply) { replies.push_back(reply); });
        EXPECT_TRUE(replies.empty()) << "answered from inside the send";
        EXPECT_TRUE(pumpUntilIdle(*http, kPatience));
        EXPECT_EQ(replies.size(), 1U);
        return replies.at(0);
    }
    HttpReply send(const HttpRequest& request) {
        return await([&](auto onReply) { http->send(request, onReply); });
    }
    HttpReply get(const std::string& url) { return send({.method = HttpRequest::Method::get, .url = url}); }
    HttpReply download(const DownloadRequest& request) {
        FileDownloadManager downloads(*http, files);
        return await([&](auto onDone) { downloads.download(request, onDone); });
    }

    const std::string zip = support::makeZip({{"inside.txt", "hello"}});
    /// Longer than a transfer takes in one pump.
    const std::string longBody = [] {
        std::string body(20 << 20, '\0');
        for (std::size_t at = 0; at < body.size(); ++at) body[at] = static_cast<char>(at * 7 % 251);
        return body;
    }();
    TemporaryFolder folder;
    FileUtil files{folder.path()};
    std::promise<void> testEnded;
    support::LoopbackServer server{[this](httplib::Server& routes) { addRoutes(routes); }};
    std::unique_ptr<HttpManager> http = makeCurlHttp();
};

TEST_F(Http, APostCarriesItsBodyAndHeaders) {
    const std::string body = std::string(300'000, 'x') + '\0' + "end";
    const HttpReply reply =
        send({.url = server.url() + "echo", .post = body, .headers = {"X-Tag: t", "Content-Type: a/b"}});
    EXPECT_EQ(reply.errorCode, 0);
    EXPECT_TRUE(reply.response == "t" + body);
}

TEST_F(Http, ALongAnswerComesWholeOverSeveralPumps) {
    const HttpReply reply = get(server.url() + "long");
    EXPECT_EQ(reply.errorCode, 0);
    EXPECT_TRUE(reply.response == longBody);
}

TEST_F(Http, FailuresHaveACode) {
    EXPECT_EQ(get(server.url() + "absent").errorCode, 404);
    EXPECT_EQ(get(server.url() + "cut.zip").errorCode, http_error::transferFailed);
    EXPECT_EQ(get("http://127.0.0.1:1/").errorCode, http_error::transferFailed);
    EXPECT_EQ(send({.method = HttpRequest::Method::get, .url = server.url() + "a.zip", .maxBytes = 10}).errorCode,
              http_error::badContent);

    http = makeCurlHttp({.postTimeout = 50, .maxDownloadBytes = 10});
    EXPECT_EQ(send({.url = server.url() + "silent"}).errorCode, http_error::transferFailed);
    EXPECT_EQ(get(server.url() + "a.zip").errorCode, http_error::badContent);
}

TEST_F(Http, TransfersTogetherTakeNoMoreThanTheirShareOfAFrame) {
    constexpr std::int64_t kShare = 4 << 20;
    constexpr int kTransfers = 3;
    std::vector<std::int64_t> received(kTransfers, 0);
    int answered = 0;
    for (int transfer = 0; transfer < kTransfers; ++transfer) {
        http->send({.method = HttpRequest::Method::get,
                    .url = server.url() + "long",
                    .onProgress = [&received, transfer](std::int64_t bytes) { received[transfer] = bytes; }},
                   [this, &answered](const HttpReply& reply) { answered += reply.response == longBody ? 1 : 0; });
    }
    std::int64_t before = 0;
    std::int64_t mostInAPump = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatience);
    while (!http->isIdle() && std::chrono::steady_clock::now() < deadline) {
        // Time for the answers to fill the sockets, as a frame gives.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        http->pump();
        const std::int64_t now = std::accumulate(received.begin(), received.end(), std::int64_t{0});
        mostInAPump = std::max(mostInAPump, now - std::exchange(before, now));
    }
    EXPECT_EQ(answered, kTransfers);
    // One piece may come on top of the share: the one that used it up.
    EXPECT_LE(mostInAPump, kShare + (1 << 20));
}

TEST_F(Http, AnAnswerInACodingThatTheGameDidNotAskForFails) {
    const std::string zipped(
        "\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\x8b\x36\x8c\x05\x00\xb8\x32\x2f\x4c\x03\x00\x00\x00", 23);
    const std::string deflated("\x8b\x36\x8c\x05\x00", 5);
    const auto chunked = [](const std::string& body) {
        return fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
    };
    const auto answer = [](std::string_view headers, const std::string& body) {
        return fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\n{}\r\n{}", headers, body);
    };
    const auto withLength = [](const std::string& body) { return fmt::format("Content-Length: {}\r\n", body.size()); };
    const std::pair<std::string, bool> cases[] = {
        {answer("Transfer-Encoding: chunked\r\n", chunked("[1]")), true},
        {answer("transfer-encoding: Chunked\r\nContent-Encoding: identity\r\n", chunked("[1]")), true},
        {answer("Transfer-Encoding: gzip, chunked\r\n", chunked(zipped)), false},
        {answer("Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", chunked(zipped)), false},
        {answer("Transfer-Encoding: deflate,chunked\r\n", chunked(deflated)), false},
        {answer("Content-Encoding: gzip\r\n" + withLength(zipped), zipped), false},
        {answer("content-encoding: GZIP\r\nTransfer-Encoding: chunked\r\n", chunked(zipped)), false},
        {answer("Content-Encoding: deflate\r\n" + withLength(deflated), deflated), false},
        {answer("Content-Encoding: identity, gzip\r\n" + withLength(zipped), zipped), false},
    };
    for (const auto& [wire, isTaken] : cases) {
        const RawServer raw(wire);
        const HttpReply reply = send({.url = raw.url() + "p.php", .post = "game=a"});
        if (isTaken) {
            EXPECT_EQ(reply.errorCode, 0) << wire << reply.errorMessage;
            EXPECT_EQ(reply.response, "[1]") << wire;
        } else {
            EXPECT_EQ(reply.errorCode, http_error::badContent) << wire;
            EXPECT_THAT(reply.errorMessage, testing::HasSubstr("coding")) << wire;
        }
    }
}

TEST_F(Http, OnlyWebAddressesAreFetched) {
    ASSERT_TRUE(files.writeFile(folder.path() + "secret", "secret"));
    const std::string secret = "file://" + folder.path() + "secret";
    const std::string withoutScheme = server.url().substr(std::string("http://").size()) + "a.zip";
    for (const std::string& url : {secret, server.url() + "redirect?to=" + secret, withoutScheme, std::string()}) {
        EXPECT_EQ(get(url).errorCode, http_error::transferFailed) << url;
    }
    EXPECT_EQ(get(server.url() + "redirect?to=/a.zip").response, zip);
}

TEST_F(Http, AServerWhoseCertificateIsNotTrustedIsRefused) {
    const auto made = support::runShell(folder.path(),
                                        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                                        "-days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
                                        "-keyout key.pem -out cert.pem");
    ASSERT_EQ(made.exitCode, 0) << made.output;
    support::ChildProcess selfSigned(
        folder.path(), "openssl s_server -accept 127.0.0.1:0 -www -cert cert.pem -key key.pem > server.txt 2>&1");
    const std::string port = listeningPort(files, folder.path() + "server.txt");
    ASSERT_FALSE(port.empty());

    const HttpReply reply = get("https://127.0.0.1:" + port + "/");
    EXPECT_EQ(reply.errorCode, http_error::transferFailed);
    EXPECT_THAT(reply.errorMessage, testing::HasSubstr("certificate"));
}

TEST_F(Http, ADownloadIsCheckedAsideThenSavedAndUnpackedIntoAnEmptiedFolder) {
    const std::string out = folder.path() + "out/";
    ASSERT_TRUE(files.writeFile(out + "stale", ""));
    std::int64_t progress = 0;
    std::thread::id checkedOn;
    const HttpReply reply = download({.url = server.url() + "a.zip",
                                      .md5 = core::md5(zip),
                                      .path = folder.path() + "zips/a.zip",
                                      .unzipPath = out,
                                      .verify =
                                          [&checkedOn](std::string_view) {
                                              checkedOn = std::this_thread::get_id();
                                              return true;
                                          },
                                      .onProgress = [&progress](std::int64_t bytes) { progress = bytes; }});
    EXPECT_EQ(reply.errorCode, 0);
    EXPECT_NE(checkedOn, std::this_thread::get_id()) << "a frame would wait for the check";
    EXPECT_EQ(progress, std::ssize(zip));
    EXPECT_EQ(files.getTextFileContent(folder.path() + "zips/a.zip"), zip);
    EXPECT_EQ(files.getTextFileContent(out + "inside.txt"), "hello");
    EXPECT_FALSE(files.isFileExist(out + "stale"));
}

TEST_F(Http, ADownloadThatFailsItsChecksKeepsTheOldFile) {
    const std::string path = folder.path() + "a.zip";
    ASSERT_TRUE(files.writeFile(path, "old"));
    const DownloadRequest requests[] = {
        {.url = server.url() + "a.zip", .md5 = core::md5("other"), .path = path},
        {.url = server.url() + "a.zip", .md5 = "", .path = path},
        {.url = server.url() + "a.zip", .md5 = core::md5(zip), .path = path, .verify = [](auto) { return false; }},
        {.url = server.url() + "cut.zip", .path = path, .needMd5Check = false},
        {.url = server.url() + "absent", .path = path, .needMd5Check = false},
    };
    for (const DownloadRequest& request : requests) {
        EXPECT_NE(download(request).errorCode, 0);
        EXPECT_EQ(files.getTextFileContent(path), "old");
    }
}

}  // namespace
}  // namespace platform
