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

}  // namespace
}  // namespace server
