#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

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
