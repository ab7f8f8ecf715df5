#include <thread>

#include "server/listener.h"
#include "server/raw_client.h"
#include "server/server_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

struct Listening : ServerFixture {
    /// On one thread, so that connections are taken in the order in which they were opened.
    void listen(ListenOptions options) {
        options.threads = 1;
        listener = *Listener::start(*service, options);
        port = std::stoi(listener->url().substr(listener->url().rfind(':') + 1));
    }
    std::string ask(const serverrig::Post& post) const {
        const RawClient client(port);
        client.send(postOf(post));
        return client.rest();
    }

    std::unique_ptr<Listener> listener;
    int port = 0;
    const serverrig::Post time = posts.form("p.php", {{"userid", "ann"}});
};

TEST_F(Listening, SlowAndIdleClientsCostASocketAndNotAThread) {
    listen({});
    std::vector<RawClient> slow;
    for (int client = 0; client < 20; ++client) {
        slow.emplace_back(port).send(postOf(time).substr(0, 40));
        slow.emplace_back(port).send(postOf(time).substr(0, postOf(time).size() - 3));
        slow.emplace_back(port);
    }
    EXPECT_THAT(ask(time), HasSubstr("currenttime"));
}

TEST_F(Listening, PastItsBoundTheOldestConnectionsStillToBeReadAreDropped) {
    listen({.connections = 4});
    std::vector<RawClient> idle;
    for (int client = 0; client < 4; ++client) idle.emplace_back(port);
    std::this_thread::sleep_for(100ms);  // Until all are taken.
    const RawClient newer(port);
    EXPECT_TRUE(idle[0].isClosedWithin(2s));
    EXPECT_FALSE(idle[1].isClosedWithin(100ms));
    EXPECT_THAT(ask(time), HasSubstr("currenttime"));
    EXPECT_TRUE(idle[1].isClosedWithin(2s));
    EXPECT_FALSE(idle[3].isClosedWithin(100ms));
}

TEST_F(Listening, ARequestMustBeWholeByItsDeadlineHoweverItTrickles) {
    listen({.wholeRequest = 300ms});
    const std::string request = postOf(time);
    const RawClient inHeaders(port);
    const RawClient inBody(port);
    inBody.send(request.substr(0, request.size() - 20));
    inHeaders.send(request.substr(0, 40));
    for (int byte = 0; byte < 100 && !inHeaders.isClosedWithin(50ms); ++byte) inHeaders.send("x");
    EXPECT_TRUE(inHeaders.isClosedWithin(0ms));
    EXPECT_TRUE(inBody.isClosedWithin(1s));
    EXPECT_THAT(ask(time), HasSubstr("currenttime"));
}

TEST_F(Listening, AHeaderTooLongOrTooManyOfThemAreRefused) {
    listen({});
    std::string lines;
    while (lines.size() < 64 << 10) lines += "X-Flood: flood\r\n";
    for (const std::string& headers : {lines, "X-Flood: " + lines}) {
        const RawClient flood(port);
        flood.send("POST /commonserver/service/p.php HTTP/1.1\r\n" + headers);
        EXPECT_THAT(flood.rest(), StartsWith("HTTP/1.1 431"));
    }
    EXPECT_THAT(ask(time), HasSubstr("currenttime"));
}

/// The status of the answer after any "100 Continue", or 0 for none.
int statusOf(std::string_view reply) {
    if (reply.starts_with("HTTP/1.1 100 ")) reply.remove_prefix(reply.find("\r\n\r\n") + 4);
    return reply.starts_with("HTTP/1.1 ") && reply.size() >= 12 ? std::stoi(std::string(reply.substr(9, 3))) : 0;
}

TEST_F(Listening, WhatIsFramedOrAddressedOtherwiseThanAGameWritesItIsRefusedAtOnce) {
    listen({});
    const std::string body = time.body;
    const std::string length = fmt::format("Content-Length: {}\r\n", body.size());
    const auto post = [&](std::string_view headers, std::string_view rest = "") {
        return fmt::format("POST {} HTTP/1.1\r\nHost: farm\r\n{}\r\n{}", time.path, headers, rest);
    };
    const auto to = [&](std::string_view target) {
        return fmt::format("POST {} HTTP/1.1\r\nHost: farm\r\n{}\r\n{}", target, length, body);
    };
    const std::string chunked = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
    const std::string large(2 << 20, 'x');
    const std::string largest = body + "&x=" + std::string(kLargestBody - body.size() - 3, 'x');
    using namespace std::string_literals;
    const struct {
        std::string request;
        int status;
    } cases[] = {
        // As games write them, and shapes that every reader reads alike.
        {postOf(time), 200},
        {fmt::format("POST {} HTTP/1.1\nHost: farm\nContent-Length: {}\n\n{}", time.path, body.size(), body), 200},
        {"\r\n" + postOf(time), 200},
        {post(fmt::format("Content-Length:\t0{}\r\n", body.size()), body), 200},
        {post(length + "X-Name: \xc3\xa9t\xc3\xa9\r\nExpect: 100-continue\r\n", body), 200},
        {fmt::format("POST {} HTTP/1.0\r\n{}\r\n{}", time.path, length, body), 200},
        {post(fmt::format("Content-Length: {}\r\n", largest.size()), largest), 200},
        {"GET /pictures/none.png HTTP/1.1\r\nHost: farm\r\n\r\n", 404},
        // The body's length: a body in parts, or a length given otherwise than once and in digits.
        {post("Transfer-Encoding: chunked\r\n", chunked), 400},
        {post(length + "Transfer-Encoding: chunked\r\n", chunked), 400},
        {post("Transfer-Encoding: gzip, chunked\r\n", chunked), 400},
        {post("Transfer-Encoding: identity\r\n" + length, body), 400},
        {post("Transfer-Encoding: chunked\r\n",
              fmt::format("{:x};{}\r\n{}\r\n0\r\n\r\n", body.size(), std::string(20'000, 'e'), body)),
         400},
        {post("Transfer-Encoding: chunked\r\n", fmt::format("{:x}\r\n{}\r\n0\r\n\r", body.size(), body)), 400},
        {fmt::format("POST {} HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n{}", time.path, chunked), 400},
        {post("", body), 400},
        {post("Content-Length: 3\r\n" + length, body), 400},
        {post(length + length, body), 400},
        {post(fmt::format("Content-Length : {}\r\n", body.size()), body), 400},
        {post(fmt::format("Content-Length: {}", body.size()) + "\0 00\r\n"s, body + "000"), 400},
        {post(fmt::format("Content-Length: {}\r\n 00\r\n", body.size()), body + "00"), 400},
        {post(fmt::format("Content-Length: +{}\r\n", body.size()), body), 400},
        {post(fmt::format("Content-Length: {:#x}\r\n", body.size()), body), 400},
        {post(fmt::format("Content-Length: {0}, {0}\r\n", body.size()), body), 400},
        {post("Content-Length: 99999999999999999999999\r\n", body), 413},
        // Too large: a client that waits to go on is not asked for the body; one that sends it whole hears the
        // refusal after it, and past what is read only to be dropped, at once.
        {post("Content-Length: 10000000\r\nExpect: 100-continue\r\n"), 413},
        {post(fmt::format("Content-Length: {}\r\n", large.size()), large), 413},
        {post("Content-Length: 17825792\r\n"), 413},
        {post(length + "Expect: 200-ok\r\n", body), 400},
        {"GET /pictures/none.png HTTP/1.1\r\nHost: farm\r\nContent-Length: 5\r\n\r\nabcde", 400},
        // The path: no escape, no query, no byte that no name has, and what names no endpoint is not found.
        {to(time.path + "%00.jpg"), 400},
        {to(time.path + "\0.jpg"s), 400},
        {to("/commonserver/service/%70.php"), 400},
        {to(time.path + "?userid=bob"), 400},
        {to("http://farm" + time.path), 400},
        {to(time.path + " x"), 400},
        {to("/commonserver/service/./p.php"), 404},
        {to("/commonserver//service/p.php"), 404},
        {"OPTIONS * HTTP/1.1\r\nHost: farm\r\n\r\n", 400},
        {"post" + postOf(time).substr(4), 400},
        // The line and the headers, each written plainly and once.
        {"POST  " + postOf(time).substr(5), 400},
        {post("Host: game\r\n" + length, body), 400},
        {fmt::format("POST {} HTTP/1.1\r\n{}\r\n{}", time.path, length, body), 400},
        {post("X-Wait: a\0b\r\n"s + length, body), 400},
        {post("X-Wait: a\rContent-Length: 3\r\n" + length, body), 400},
        {post("X-Wait: a\r\n b\r\n" + length, body), 400},
        {post(": a\r\n" + length, body), 400},
        {post("Junk\r\n" + length, body), 400},
        {fmt::format("POST {} HTTP/1.1\r\n Host: farm\r\n{}\r\n{}", time.path, length, body), 400},
        // The library answers these itself: a version that it does not speak, and a line split by tabs, which it
        // closes on without an answer.
        {fmt::format("POST {} HTTP/2.0\r\nHost: farm\r\n{}\r\n{}", time.path, length, body), 505},
        {fmt::format("POST\t{}\tHTTP/1.1\r\nHost: farm\r\n{}\r\n{}", time.path, length, body), 0},
    };
    for (const auto& [request, status] : cases) {
        const RawClient client(port);
        client.send(request);
        // Far within the deadline of the whole request.
        const std::string reply = client.restWithin(5s);
        EXPECT_EQ(statusOf(reply), status) << testing::PrintToString(request.substr(0, 200)) << "\n" << reply;
        if (status == 0) {
            EXPECT_EQ(reply, "");
        } else {
            EXPECT_THAT(reply, HasSubstr("\r\nConnection: close\r\n")) << reply;
        }
    }
}

}  // namespace
}  // namespace server
