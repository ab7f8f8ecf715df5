/*
 * Runs the curl-backed HttpManager and the FileDownloadManager against real servers on loopback:
 * an httplib server for ordinary routes, RawServer where the exact bytes on the wire matter, and
 * openssl for TLS. A test starts a transfer, pumps on its own thread until the manager is idle,
 * and then checks the reply or the files on disk. The servers answer from other threads, so the
 * two sides meet in atomics, a promise and bodies that stay constant. Routes and raw answers
 * capture by reference, which makes the order in which objects are declared part of what keeps the
 * tests sound.
 */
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

// In milliseconds, so 30 seconds. It bounds waits on other threads and processes; the loops leave
// as soon as what they wait for has come, so a generous value costs a passing test nothing.
constexpr core::Milliseconds kPatience = 30'000;

/// The port that `openssl s_server` names in its output once it listens, or "" if it never does.
std::string listeningPort(const FileUtil& files, const std::string& output) {
    // The steady clock keeps the wait its true length even if the system time is set meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatience);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string text = files.getTextFileContent(output);
        const std::size_t line = text.find("ACCEPT ");
        // When "ACCEPT " is not there yet, `line` is npos and this search finds nothing either.
        // Asking for the newline too guards against reading a port that the process has written
        // only in part.
        const std::size_t end = text.find('\n', line);
        if (line != text.npos && end != text.npos) {
            const std::size_t start = text.rfind(':', end) + 1;
            return text.substr(start, end - start);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

/// Answers every connection on loopback as `answer` says, whatever the request, and hangs up.
class RawServer {
public:
    /// Writes to the connection; false once the other side has gone.
    using Write = std::function<bool(std::string_view bytes)>;
    using Answer = std::function<void(const Write& write)>;

    // A fixed answer is an Answer that writes `wire` once. The lambda owns the string, so the
    // caller's may go while the server still runs.
    explicit RawServer(std::string wire) : RawServer([wire = std::move(wire)](const Write& write) { write(wire); }) {}
    // The address is known once this returns, and a client may connect at once: from listen() on,
    // the kernel queues connections until the thread comes to accept them.
    explicit RawServer(Answer answer) : _answer(std::move(answer)) {
        // Port 0 has the kernel pick a free port, so servers alive at the same time don't collide;
        // getsockname() below reads back which one it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof(address);
        bind(_socket, reinterpret_cast<sockaddr*>(&address), length);
        listen(_socket, 8);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        // Started last, because serve() uses the listening socket and `_answer` straight away.
        _thread = std::jthread([this] { serve(); });
    }
    // The order matters: the flag makes the loop and any Write give up, assigning an empty jthread
    // joins the running one, and the socket is closed only once no thread polls it. An Answer that
    // waits for something other than its Write must be let go first, or the join doesn't return.
    ~RawServer() {
        _isStopping = true;
        _thread = {};
        close(_socket);
    }

    const std::string& url() const { return _url; }
    /// How many answers have ended, written whole or cut off by the other side.
    int answered() const { return _answered; }
    /// Waits for `count` answers to end, for at most the patience of a test.
    bool awaitAnswers(int count) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatience);
        while (_answered < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Read afresh, so that an answer which ended just as the time ran out still counts.
        return _answered >= count;
    }

private:
    // Takes one connection at a time; another client waits in the backlog until the current answer
    // has ended.
    void serve() {
        while (!_isStopping) {
            pollfd waiting{.fd = _socket, .events = POLLIN, .revents = 0};
            // The 50 ms limit is what lets the loop look at `_isStopping` while nobody connects. A
            // timeout and a failed poll both lead back to that check.
            if (poll(&waiting, 1, 50) <= 0) continue;
            const int connection = accept(_socket, nullptr, nullptr);
            std::string request;
            char buffer[4096];
            // The blank line that ends the request's head may be split between two reads, so the
            // search goes over all that has come so far. A body behind it is not waited for.
            while (request.find("\r\n\r\n") == request.npos) {
                const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
                if (count <= 0) break;
                request.append(buffer, static_cast<std::size_t>(count));
            }
            // send() may take fewer bytes than it is given, so the Write goes on with the rest
            // until nothing is left, the other side fails, or the server is stopping.
            _answer([this, connection](std::string_view bytes) {
                while (!bytes.empty() && !_isStopping) {
                    // Without MSG_NOSIGNAL, writing to a connection that the client has closed
                    // would raise SIGPIPE, which by default ends the whole test process.
                    const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                    if (sent <= 0) return false;
                    bytes.remove_prefix(static_cast<std::size_t>(sent));
                }
                // False while stopping even if the bytes went out, so that an Answer which loops
                // on this result comes to its end.
                return !_isStopping;
            });
            shutdown(connection, SHUT_WR);
            close(connection);
            // Counted after the close, so whoever sees the new count knows that the connection is
            // done with.
            ++_answered;
        }
    }

    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    Answer _answer;
    std::string _url;
    std::atomic<bool> _isStopping = false;
    std::atomic<int> _answered = 0;
    std::jthread _thread;
};

// Gives each test a fresh folder, server and manager. The usual path is get(), send() or
// download() into await(), which pumps; tests that must act in the middle of a transfer pump by
// themselves.
struct Http : testing::Test {
    // Runs before the members are destroyed, so a /silent handler that still waits can return
    // before its server is taken down.
    ~Http() override { testEnded.set_value(); }

    void addRoutes(httplib::Server& routes) {
        // Tag and body come back joined, so one comparison in the test covers both the header and
        // the post.
        routes.Post("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("X-Tag") + request.body, "text/plain");
        });
        // A promise gives out its future once, and a route's handler has to be copyable, which a
        // plain future is not; the shared one can be copied and waited on by several requests.
        routes.Post("/silent", [ended = testEnded.get_future().share()](const Request&, Response&) { ended.wait(); });
        routes.Get("/long", [this](const Request&, Response& response) { response.set_content(longBody, "a/b"); });
        routes.Get("/a.zip",
                   [this](const Request&, Response& response) { response.set_content(zip, "application/zip"); });
        routes.Get("/cut.zip",
                   [this](const Request&, Response& response) { support::LoopbackServer::sendHalf(response, zip); });
        // The target is passed on as given, so a test can point it at a path here or at another
        // scheme.
        routes.Get("/redirect", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
    }

    /// Starts a transfer with `start`, and pumps until its one answer has come.
    HttpReply await(const std::function<void(HttpManager::ReplyHandler)>& start) {
        std::vector<HttpReply> replies;
        start([&replies](const HttpReply& reply) { replies.push_back(reply); });
        // A reply from inside the send would reach callers that are not ready for it; it has to
        // come from a pump.
        EXPECT_TRUE(replies.empty()) << "answered from inside the send";
        EXPECT_TRUE(pumpUntilIdle(*http, kPatience));
        EXPECT_EQ(replies.size(), 1U);
        // at() throws if no reply came, which fails the test, where an index would read past the
        // end of an empty vector.
        return replies.at(0);
    }
    // Goes through whatever manager `http` holds at the moment, so a test that has put in one with
    // tighter limits is using those.
    HttpReply send(const HttpRequest& request) {
        return await([&](auto onReply) { http->send(request, onReply); });
    }
    // The method is named because a request that leaves it out goes as a post, which the echo test
    // relies on.
    HttpReply get(const std::string& url) { return send({.method = HttpRequest::Method::get, .url = url}); }
    // The manager lives for this one call, and await() pumps until idle before it goes. A test
    // that needs one manager over several downloads makes its own.
    HttpReply download(const DownloadRequest& request) {
        FileDownloadManager downloads(*http, files);
        return await([&](auto onDone) { downloads.download(request, onDone); });
    }

    // Constant, like `longBody`, so the server's threads and the test can read it together without
    // a lock.
    const std::string zip = support::makeZip({{"inside.txt", "hello"}});
    /// Longer than a transfer takes in one pump.
    const std::string longBody = [] {
        // 20 << 20 is 20,971,520 bytes.
        std::string body(20 << 20, '\0');
        // The values run 0, 7, 14 and so on and repeat after 251 bytes. As 251 divides no power of
        // two, a lost or doubled block of 4096 bytes shifts the pattern by 80 and shows up in a
        // comparison.
        for (std::size_t at = 0; at < body.size(); ++at) body[at] = static_cast<char>(at * 7 % 251);
        return body;
    }();
    TemporaryFolder folder;
    FileUtil files{folder.path()};
    std::promise<void> testEnded;
    // Declared after the zip, the long body and the promise, which its routes use: they are built
    // before it and destroyed after it.
    support::LoopbackServer server{[this](httplib::Server& routes) { addRoutes(routes); }};
    // Last, so the client goes while its server is still there.
    std::unique_ptr<HttpManager> http = makeCurlHttp();
};

TEST_F(Http, APostCarriesItsBodyAndHeaders) {
    // 300,004 bytes with a zero near the end: a client that took the body for a C string would
    // drop that zero and the "end" behind it.
    const std::string body = std::string(300'000, 'x') + '\0' + "end";
    const HttpReply reply =
        send({.url = server.url() + "echo", .post = body, .headers = {"X-Tag: t", "Content-Type: a/b"}});
    EXPECT_EQ(reply.errorCode, 0);
    // Compared inside EXPECT_TRUE so that a failure doesn't print both bodies of 300 kB.
    EXPECT_TRUE(reply.response == "t" + body);
}

TEST_F(Http, ALongAnswerComesWholeOverSeveralPumps) {
    const HttpReply reply = get(server.url() + "long");
    EXPECT_EQ(reply.errorCode, 0);
    EXPECT_TRUE(reply.response == longBody);
}

TEST_F(Http, FailuresHaveACode) {
    // A status that the server did send is passed on as the code itself; the other failures here
    // have codes from http_error.
    EXPECT_EQ(get(server.url() + "absent").errorCode, 404);
    EXPECT_EQ(get(server.url() + "cut.zip").errorCode, http_error::transferFailed);
    EXPECT_EQ(get("http://127.0.0.1:1/").errorCode, http_error::transferFailed);
    // The limit of the request itself, which the zip exceeds; the last check below reaches the
    // same code through the manager's limit.
    EXPECT_EQ(send({.method = HttpRequest::Method::get, .url = server.url() + "a.zip", .maxBytes = 10}).errorCode,
              http_error::badContent);

    http = makeCurlHttp({.postTimeout = 50, .maxDownloadBytes = 10});
    // The route doesn't answer until the test ends, so it is the 50 ms timeout that has to end
    // this transfer.
    EXPECT_EQ(send({.url = server.url() + "silent"}).errorCode, http_error::transferFailed);
    EXPECT_EQ(get(server.url() + "a.zip").errorCode, http_error::badContent);
}

TEST_F(Http, TransfersMoveOnAndEndWithoutTheFrame) {
    // What a hostile server sends is taken in full by the time that the first pump comes, heads and all: no frame
    // reads it.
    const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
    // Up to 64 MiB of interim heads of 25 bytes, at most 2,684,354 of them, with no final answer
    // behind them. The loop stops early once the client hangs up.
    const RawServer flood([&interim](const RawServer::Write& write) {
        for (int heads = 0; heads < (64 << 20) / std::ssize(interim) && write(interim); ++heads) {
        }
    });
    const RawServer big([this](const RawServer::Write& write) {
        write(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", longBody.size())) && write(longBody);
    });
    // One slot for each server, 0 for the flood and 1 for the big body, because the two may end in
    // either order.
    std::vector<HttpReply> replies(2);
    for (const RawServer* server : {&flood, &big}) {
        http->send({.url = server->url() + "p.php", .post = "game=a"},
                   [&replies, at = server == &big](const HttpReply& reply) { replies[at] = reply; });
    }
    // Nothing has pumped so far, so the answers can end only if the manager reads its sockets by
    // itself.
    EXPECT_TRUE(flood.awaitAnswers(1) && big.awaitAnswers(1)) << "the transfers waited for a pump";
    ASSERT_TRUE(pumpUntilIdle(*http, kPatience));
    EXPECT_EQ(replies[0].errorCode, http_error::badContent);
    // The text tells this refusal from the other reasons for badContent.
    EXPECT_THAT(replies[0].errorMessage, testing::HasSubstr("heads"));
    EXPECT_TRUE(replies[1].response == longBody);
}

TEST_F(Http, HeadsBeforeTheAnswerAreBounded) {
    const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
    const std::string hints = "HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n";
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n[1]";
    // Appends whole copies until there are at least `bytes`, so no head is cut: 300 << 10 is
    // 307,200 bytes, which makes 12,288 of the 25-byte interim heads.
    const auto repeated = [](const std::string& text, std::size_t bytes) {
        std::string all;
        while (all.size() < bytes) all += text;
        return all;
    };
    // A sound server's few interim heads and a long cookie pass; a flood of either kind does not.
    const std::pair<std::string, bool> cases[] = {
        {interim + hints + answer, true},
        {"HTTP/1.1 200 OK\r\nSet-Cookie: " + std::string(16 << 10, 'c') + "\r\nContent-Length: 3\r\n\r\n[1]", true},
        {repeated(interim, 300 << 10) + answer, false},
        {repeated(hints, 300 << 10) + answer, false},
    };
    for (const auto& [wire, isTaken] : cases) {
        // A server for each case has its own port, so no connection is carried over from the case
        // before.
        const RawServer raw(wire);
        const HttpReply reply = send({.url = raw.url() + "p.php", .post = "game=a"});
        // Only the start of the wire is printed, as the floods are longer than 300,000 bytes.
        EXPECT_EQ(reply.errorCode, isTaken ? 0 : http_error::badContent) << wire.substr(0, 40) << reply.errorMessage;
        if (isTaken) {
            EXPECT_EQ(reply.response, "[1]");
        }
    }
}

TEST_F(Http, EveryTransferHasADeadline) {
    // A byte a second never stalls, and would hold a download for as long as the server liked.
    const RawServer drip([](const RawServer::Write& write) {
        if (!write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n")) return;
        for (int byte = 0; byte < 10 && write("d"); ++byte) std::this_thread::sleep_for(std::chrono::seconds(1));
    });
    // The ten bytes are well under this size limit, so the limit can't be what ends the transfer.
    http = makeCurlHttp({.postTimeout = 300, .maxDownloadBytes = 1000});
    const HttpReply reply = get(drip.url() + "poster.png");
    EXPECT_EQ(reply.errorCode, http_error::transferFailed) << reply.errorMessage;
}

TEST_F(Http, AnAnswerInACodingThatTheGameDidNotAskForFails) {
    // The length is given because the bytes contain zeros, at the first of which a string made
    // from the pointer alone would stop.
    const std::string zipped(
        "\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\x8b\x36\x8c\x05\x00\xb8\x32\x2f\x4c\x03\x00\x00\x00", 23);
    const std::string deflated("\x8b\x36\x8c\x05\x00", 5);
    // One chunk with its size in hexadecimal, then the empty chunk that ends the body: "[1]" is
    // announced as 3, and the 23 bytes above as 17.
    const auto chunked = [](const std::string& body) {
        return fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
    };
    // Each header passed in brings its own line end, so the line break after them makes the blank
    // line before the body.
    const auto answer = [](std::string_view headers, const std::string& body) {
        return fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\n{}\r\n{}", headers, body);
    };
    const auto withLength = [](const std::string& body) { return fmt::format("Content-Length: {}\r\n", body.size()); };
    // Chunking is only framing and identity changes nothing, so both pass. A real coding is
    // refused wherever it stands: in either header, in any case of letters, within a list or on a
    // header line of its own.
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
    // The file has to exist, or the fetches below would fail merely because there is nothing to
    // read.
    ASSERT_TRUE(files.writeFile(folder.path() + "secret", "secret"));
    const std::string secret = "file://" + folder.path() + "secret";
    const std::string withoutScheme = server.url().substr(std::string("http://").size()) + "a.zip";
    // The redirect shows that the rule holds for where a server sends the client too, not just for
    // the address asked for.
    for (const std::string& url : {secret, server.url() + "redirect?to=" + secret, withoutScheme, std::string()}) {
        EXPECT_EQ(get(url).errorCode, http_error::transferFailed) << url;
    }
    // A redirect to a web address is still followed, so the refusal above is about the scheme and
    // not about redirects.
    EXPECT_EQ(get(server.url() + "redirect?to=/a.zip").response, zip);
}

TEST_F(Http, AServerWhoseCertificateIsNotTrustedIsRefused) {
    const auto made = support::runShell(folder.path(),
                                        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                                        "-days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
                                        "-keyout key.pem -out cert.pem");
    ASSERT_EQ(made.exitCode, 0) << made.output;
    // Port 0 again: openssl picks one and prints it into server.txt, where listeningPort() looks
    // for it.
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
    // Makes the target folder exist with something in it, which has to be gone once the zip is
    // unpacked.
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
    // The callback keeps the last number it was told, so the reports must be running totals that
    // end at the full size, not the size of each piece.
    EXPECT_EQ(progress, std::ssize(zip));
    // Nothing here made the zips folder, so the download has to. The zip stays there beside what
    // was unpacked from it.
    EXPECT_EQ(files.getTextFileContent(folder.path() + "zips/a.zip"), zip);
    EXPECT_EQ(files.getTextFileContent(out + "inside.txt"), "hello");
    EXPECT_FALSE(files.isFileExist(out + "stale"));
}

TEST_F(Http, ADownloadThatFailsItsChecksKeepsTheOldFile) {
    const std::string path = folder.path() + "a.zip";
    ASSERT_TRUE(files.writeFile(path, "old"));
    // The digest, the verifier, a body cut short and a missing file. The last two switch the
    // digest check off, so it is the transfer that fails them.
    const DownloadRequest requests[] = {
        {.url = server.url() + "a.zip", .md5 = core::md5("other"), .path = path},
        {.url = server.url() + "a.zip", .md5 = "", .path = path},
        {.url = server.url() + "a.zip", .md5 = core::md5(zip), .path = path, .verify = [](auto) { return false; }},
        {.url = server.url() + "cut.zip", .path = path, .needMd5Check = false},
        {.url = server.url() + "absent", .path = path, .needMd5Check = false},
    };
    // "old" is written once, before the loop, so it must survive these failures one after another.
    for (const DownloadRequest& request : requests) {
        EXPECT_NE(download(request).errorCode, 0);
        EXPECT_EQ(files.getTextFileContent(path), "old");
    }
}

TEST_F(Http, ADownloadGoesToItsFileAsItComes) {
    const std::string path = folder.path() + "big.bin";
    std::atomic<bool> mayEnd = false;
    const std::size_t half = longBody.size() / 2;
    // Sends half, then holds the connection open until the test sets `mayEnd`. What it captures is
    // declared above it and so outlives the server's thread.
    const RawServer halting([&](const RawServer::Write& write) {
        if (!write(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", longBody.size())) ||
            !write(std::string_view(longBody).substr(0, half)))
            return;
        while (!mayEnd) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        write(std::string_view(longBody).substr(half));
    });
    // Used directly, since await() pumps until idle and this transfer can't end before the test
    // lets it.
    FileDownloadManager downloads(*http, files);
    std::vector<HttpReply> replies;
    downloads.download({.url = halting.url() + "big.bin", .md5 = core::md5(longBody), .path = path},
                       [&replies](const HttpReply& reply) { replies.push_back(reply); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatience);
    const auto onDisk = [&] { return files.getTextFileContent(path + ".part").size(); };
    while (onDisk() < half && std::chrono::steady_clock::now() < deadline) {
        http->pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Exactly half: the server has sent no more, and what it did send must not be waiting in
    // memory.
    EXPECT_EQ(onDisk(), half) << "the body was held until it was whole";
    EXPECT_FALSE(files.isFileExist(path)) << "the file took its name before it was checked";
    // Set before the first ASSERT that can leave the test; otherwise the server's destructor would
    // join a thread that still waits for this flag.
    mayEnd = true;
    ASSERT_TRUE(pumpUntilIdle(*http, kPatience));
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0].errorCode, 0) << replies[0].errorMessage;
    EXPECT_TRUE(files.getTextFileContent(path) == longBody);
    EXPECT_FALSE(files.isFileExist(path + ".part"));
}

TEST_F(Http, ContentRefusedOnceIsNotFetchedAgain) {
    // The same zip answers whatever path is asked for, so the addresses below differ while their
    // content does not.
    const RawServer raw(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", zip.size(), zip));
    const std::string path = folder.path() + "a.zip";
    // One manager for all the fetches, unlike download(), as what it has refused must be
    // remembered from one to the next.
    FileDownloadManager downloads(*http, files);
    const auto fetch = [&](const DownloadRequest& request) {
        return await([&](auto onDone) { downloads.download(request, onDone); });
    };
    const DownloadRequest refused[] = {
        {.url = raw.url() + "wrong.zip", .md5 = core::md5("other"), .path = path},
        {.url = raw.url() + "unsigned.zip", .md5 = core::md5(zip), .path = path, .verify = [](auto) { return false; }},
        {.url = raw.url() + "long.zip", .md5 = core::md5(zip), .path = path, .maxBytes = 10},
    };
    // Nine fetches, of which the first for each request reaches the server: three answers in all.
    for (const DownloadRequest& request : refused) {
        for (int time = 0; time < 3; ++time) EXPECT_EQ(fetch(request).errorCode, http_error::badContent);
    }
    // The server counts an answer after closing its connection, which may be later than the reply,
    // so the count is waited for before it is compared.
    EXPECT_TRUE(raw.awaitAnswers(std::ssize(refused)));
    EXPECT_EQ(raw.answered(), std::ssize(refused)) << "refused content was fetched again";
    EXPECT_FALSE(files.isFileExist(path) || files.isFileExist(path + ".part"));
    // The same address with another digest may be another file.
    EXPECT_EQ(fetch({.url = raw.url() + "wrong.zip", .md5 = core::md5(zip), .path = path}).errorCode, 0);
    EXPECT_EQ(files.getTextFileContent(path), zip);
}

}  // namespace
}  // namespace platform
