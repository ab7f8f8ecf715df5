/*
 * Checks how calls and answers cross the bridge between the game and its platform side. Answers
 * and purchases are not delivered where they arise: they wait until the owner pumps, or drains the
 * queue. The tests therefore look at the results both before and after that step.
 */
#include <gmock/gmock.h>

#include "platform/bridge/iap_helper.h"
#include "platform/bridge/native_bridge.h"
#include "support/log_capture.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Methods are told apart by parameters and result as well as by name, so the second define adds an
// overload and does not replace the first.
TEST(NativeBridge, ACallNeedsAMethodWithItsSignature) {
    const support::LogCapture log;
    NativeBridge bridge;
    bridge.define("a/B", "buy", [](const std::string& item) { return item; });
    bridge.define("a/B", "buy",
                  [](const std::string& item, std::int64_t count) { return item + std::to_string(count); });

    EXPECT_EQ(bridge.callForString("a/B", "buy", {"hay"}), "hay");
    EXPECT_EQ(bridge.callForString("a/B", "buy", {"hay", 3}), "hay3");
    EXPECT_EQ(bridge.callForString("a/B", "buy", {3}), std::nullopt);
    // The arguments fit the second overload, but call asks for a method without a result, the V at
    // the end of the logged signature.
    EXPECT_FALSE(bridge.call("a/B", "buy", {"hay", 3}));
    EXPECT_TRUE(log.contains("a/B.buy(Ljava/lang/String;I)V"));
}

TEST(NativeBridge, AHandlerIsAnsweredLaterAndCanBeCleared) {
    NativeBridge bridge;
    BridgeHandler stored;
    bridge.define("a/B", "setHandler", [&stored](BridgeHandler handler) { stored = std::move(handler); });
    bridge.define("a/B", "login", [&] { bridge.answer(stored, "true"); });

    std::vector<std::string> answers;
    ASSERT_TRUE(bridge.call("a/B", "setHandler", {[&answers](const std::string& text) { answers.push_back(text); }}));
    bridge.call("a/B", "login");
    EXPECT_TRUE(answers.empty());
    bridge.pump();

    // An empty handler replaces the first, so the next login adds no second "true".
    bridge.call("a/B", "setHandler", {BridgeHandler()});
    bridge.call("a/B", "login");
    bridge.pump();
    EXPECT_THAT(answers, ElementsAre("true"));
}

TEST(IAPHelper, APurchaseWaitsForItsHandlerAndIsDeliveredOnce) {
    IAPHelper helper;
    helper.reportPurchase("gems", "1");
    // This pump finds no handler and must keep the purchase for a later one.
    helper.pump();
    std::vector<std::string> delivered;
    helper.setPurchaseHandler(
        [&](const std::string& id, const std::string& payload) { delivered.push_back(id + payload); });
    helper.pump();
    helper.pump();
    EXPECT_THAT(delivered, ElementsAre("gems1"));
}

TEST(CallbackQueue, ACallbackThatThrowsLosesNoOther) {
    CallbackQueue queue;
    int ran = 0;
    queue.post([] { throw std::runtime_error("moo"); });
    queue.post([&] { queue.post([&ran] { ++ran; }); });
    EXPECT_THROW(queue.drain(), std::runtime_error);
    queue.drain();
    // The second drain ran the callback that posts, but what is posted during a drain waits for
    // the next one.
    EXPECT_EQ(ran, 0);
    queue.drain();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace platform
