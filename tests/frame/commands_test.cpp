/*
 * Sends commands over a scripted network and checks which handlers run, in what order and on which
 * thread. Commands collects the outcomes in heard: a send just starts a request, and settle lets
 * the answers come in. AsideLine takes the place of that network where threads matter, and notes
 * where the work set aside was done. CrashReports adds a helper that sends its reports through the
 * same manager, and reads back the form fields that were posted.
 */
#include <mutex>
#include <thread>

#include "frame/crash/crash_helper.h"
#include "frame/host_fixture.h"
#include "frame/network/command_manager.h"

namespace frame {
namespace {

using core::Json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::size_t kLongestAnswer = 1 << 10;

struct Commands : HostFixture {
    // The outcome ends up in heard either way, as the answer's text or as the failure code in
    // digits.
    Command post(const std::string& endpoint) {
        return Command::form(commands->serverPre() + endpoint, kLongestAnswer)
            .onSucceed([this](const std::string& response) { heard.push_back(response); })
            .onFailed([this](int code, const std::string&) { heard.push_back(std::to_string(code)); });
    }
    // The file is saved under its own name in the writable folder, and its content is not compared
    // with a checksum.
    DownloadCommand fetch(const std::string& file) {
        return DownloadCommand("http://files.test/" + file, "", host.files.getWritablePath() + file)
            .setNeedMd5Check(false)
            .onSucceed([this] { heard.emplace_back("saved"); })
            .onFailed([this](int code, const std::string&) { heard.push_back(std::to_string(code)); });
    }

    // Optional so that a test can end the manager while requests are still under way.
    std::optional<CommandManager> commands{std::in_place, http, host.files, ServerUrls::from(host.config)};
    std::vector<std::string> heard;
};

/// Answers every post with one text, and runs its work aside on threads, as the real line does, noting where.
class AsideLine final : public platform::HttpManager {
public:
    explicit AsideLine(std::string answer) : _answer(std::move(answer)) {}

    void start(platform::HttpRequest, ReplyHandler onReply) override {
        // The reply is queued, not given here, so a handler cannot run inside the send that
        // started it. It arrives when the line is pumped.
        _replies.post([this, onReply = std::move(onReply)] { onReply(platform::HttpReply::success(_answer)); });
    }
    void runAside(Work work, ReplyHandler onDone) override {
        HttpManager::runAside(
            [this, work = std::move(work)] {
                const std::scoped_lock lock(_mutex);
                // Noted under the lock, since several threads may add to the list while the test
                // reads it. The thread is noted before the work runs, so the entry is there when
                // the work's outcome arrives.
                _asideOn.push_back(std::this_thread::get_id());
                return work();
            },
            std::move(onDone));
    }
    bool isNetworkAvailable() const override { return true; }

    std::vector<std::thread::id> asideOn() {
        const std::scoped_lock lock(_mutex);
        return _asideOn;
    }

private:
    void pumpTransfers() override { _replies.drain(); }
    // A queued reply counts as work to do, or waiting until idle could end before it was handed
    // over.
    bool transfersAreIdle() const override { return _replies.isEmpty(); }

    std::string _answer;
    platform::CallbackQueue _replies;
    std::mutex _mutex;
    std::vector<std::thread::id> _asideOn;
};

TEST(Command, BuildsFormAndJsonBodies) {
    const auto bodyOf = [](Command command) {
        return command.addParam("userid", 1)
            .addParam("game", "a&\"b")
            .addParam("userid", 7)
            .addParam("whole", 3.0)
            .addParam("on", true)
            .addParam("fuids", Json::list({1, "x"}))
            .getPostString();
    };
    EXPECT_EQ(bodyOf(Command::form("", kLongestAnswer)), R"(game=a&"b&userid=7&whole=3&on=true&fuids=[1,"x"])");
    EXPECT_EQ(bodyOf(Command::json("", kLongestAnswer)),
              R"({"game":"a&\"b","userid":7,"whole":3,"on":true,"fuids":[1,"x"]})");
    // Without parameters the body is empty, not an empty object.
    EXPECT_EQ(Command::json("", kLongestAnswer).getPostString(), "");
}

TEST_F(Commands, APostIsAnsweredOnceAndItsBodyIsNeverLogged) {
    http.reply("p.php", "OK");
    http.fail("savedata.php", 500);
    commands->send(post("p.php"));
    commands->send(post("savedata.php").addParam("verify", "secret"));
    // Sending alone calls no handler, even when the answer is ready.
    EXPECT_THAT(heard, IsEmpty());
    settle();
    EXPECT_THAT(heard, ElementsAre("OK", "500"));
    EXPECT_EQ(http.requests().size(), 2U);
    // The address of the post may be logged, but the value of its parameter must not be.
    EXPECT_TRUE(log.contains("json\thttp://game.test/commonserver/service/savedata.php"));
    EXPECT_FALSE(log.contains("secret"));
}

TEST_F(Commands, AnAnswerInJsonIsReadAsideAndItsDocumentIsFreedThere) {
    // Brackets nested 65 deep are valid JSON but too deep to be accepted, and so are the 66 of the
    // last case. The handler still runs for these and for plain text, and finds a reader that does
    // not exist.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    const std::pair<std::string, std::string> cases[] = {
        {R"({"rows": [1, 2, 3]})", "3"}, {"OK", "absent"}, {deep, "absent"}, {"[" + deep + "]", "absent"}};
    for (const auto& [answer, expected] : cases) {
        AsideLine line(answer);
        CommandManager manager(line, host.files, ServerUrls::from(host.config));
        std::vector<std::string> read;
        manager.send(
            Command::form("http://game.test/p.php", kLongestAnswer).onParsed([&read](const core::JsonReader& reply) {
                read.push_back(reply.exists() ? std::to_string(reply["rows"].size()) : "absent");
            }));
        // One pump brings in the answer, but parsing has just been handed to a thread, so the
        // handler cannot have run.
        line.pump();
        EXPECT_THAT(read, IsEmpty()) << "the answer was read in the frame that it came in";
        ASSERT_TRUE(platform::pumpUntilIdle(line, 10'000));
        EXPECT_THAT(read, ElementsAre(expected)) << answer;
        const auto asideOn = line.asideOn();
        EXPECT_EQ(asideOn.size(), 2U) << "read, then freed";
        // Freeing a large document takes time as well, so both steps have to stay off the thread
        // that runs the frame.
        EXPECT_THAT(asideOn, testing::Each(testing::Ne(std::this_thread::get_id())));
    }

    // What a handler keeps of a long list is picked where the answer is parsed.
    AsideLine line(R"({"rows": [1, 2, 3]})");
    CommandManager manager(line, host.files, ServerUrls::from(host.config));
    std::thread::id pickedOn;
    std::vector<int> kept;
    // Runs aside, right after parsing, and hands on just the rows. The handler therefore sees the
    // list itself, and its size is 3.
    const auto pick = [&pickedOn](const core::JsonReader& reply) {
        pickedOn = std::this_thread::get_id();
        return reply["rows"];
    };
    manager.send(
        Command::form("http://game.test/p.php", kLongestAnswer)
            .onParsed([&kept](const core::JsonReader& rows) { kept.push_back(static_cast<int>(rows.size())); }, pick));
    ASSERT_TRUE(platform::pumpUntilIdle(line, 10'000));
    EXPECT_THAT(kept, ElementsAre(3));
    EXPECT_NE(pickedOn, std::this_thread::get_id());
}

TEST_F(Commands, AReaderRunsAsideAndTheFrameOnlyRunsWhatItGaveBack) {
    AsideLine line(R"({"userData": "{}", "md5Digest": "0"})");
    CommandManager manager(line, host.files, ServerUrls::from(host.config));
    std::thread::id readOn;
    std::thread::id ranOn;
    std::vector<std::string> read;
    // The outcome travels as a pointer to void, so the manager need not know its type. Reader and
    // onRead have to agree on it, as the cast in onRead is not checked.
    const auto reader = [&readOn](std::string answer) -> std::shared_ptr<void> {
        readOn = std::this_thread::get_id();
        return std::make_shared<core::JsonReader>(core::JsonReader::parse(answer));
    };
    const auto onRead = [&ranOn, &read](const std::shared_ptr<void>& outcome) {
        ranOn = std::this_thread::get_id();
        read.push_back((*std::static_pointer_cast<const core::JsonReader>(outcome))["md5Digest"].textOr());
    };
    manager.send(Command::form("http://game.test/loaddata.php", kLongestAnswer).onReadAside(reader, onRead));
    line.pump();
    EXPECT_THAT(read, IsEmpty()) << "the answer was read in the frame that it came in";
    ASSERT_TRUE(platform::pumpUntilIdle(line, 10'000));
    EXPECT_THAT(read, ElementsAre("0"));
    // These ids are written by the callbacks and are read here after the line has become idle,
    // when no work can still be changing them.
    EXPECT_NE(readOn, std::this_thread::get_id());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    const auto asideOn = line.asideOn();
    EXPECT_EQ(asideOn.size(), 2U) << "read, then freed";
    EXPECT_THAT(asideOn, testing::Each(testing::Ne(std::this_thread::get_id())));

    // Nothing runs on the frame once the sender has gone, though the reading went on.
    {
        // The sender ends with this block, before the line is pumped again, so the answer comes in
        // for nobody.
        const core::Lifetime sender;
        manager.send(Command::form("http://game.test/loaddata.php", kLongestAnswer).onReadAside(reader, onRead),
                     sender);
    }
    ASSERT_TRUE(platform::pumpUntilIdle(line, 10'000));
    // Still the one entry from the first round: the second answer did not reach onRead.
    EXPECT_THAT(read, ElementsAre("0"));
}

TEST_F(Commands, NoHandlerRunsAfterItsSenderOrItsManagerHasEnded) {
    http.reply("p.php", "OK");
    {
        const core::Lifetime sender;
        commands->send(post("p.php"), sender);
        commands->download(fetch("a").setRetryCount(3), sender);
    }
    settle();
    // One request for each command: both went out before the sender ended, and the retry count of
    // 3 adds no more.
    EXPECT_EQ(http.requests().size(), 2U);

    const core::Lifetime survivor;
    commands->send(post("p.php"), survivor);
    commands->download(fetch("a"), survivor);
    // This time the sender lives on and the manager goes first, with both requests open. Their
    // handlers must stay silent too.
    commands.reset();
    settle();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Commands, AHandlerMaySendEndItsSenderAndFinalize) {
    http.reply("p.php", "OK");
    auto sender = std::make_unique<core::Lifetime>();
    // The handler ends its own sender and the manager's work while it is running, then uses the
    // word it captured. The word is too long to lie inside the string object, so it would be lost
    // if the handler were destroyed during its own call.
    const auto handler = [&, word = std::string("a word too long to be stored in place")](const std::string&) {
        commands->send(post("p.php"));
        sender.reset();
        commands->finalized();
        commands->send(post("never.php"));
        heard.push_back(word);
    };
    commands->send(post("p.php").onSucceed(handler), *sender);
    commands->send(post("p.php"));
    settle();
    // One entry in all: the second post and the one sent from the handler were still open when
    // finalized was called, so neither is heard.
    EXPECT_THAT(heard, ElementsAre("a word too long to be stored in place"));
    EXPECT_THAT(http.requestsTo("never.php"), IsEmpty());
    EXPECT_TRUE(log.contains("[CommandManager] has been finalized, send nothing"));
}

TEST_F(Commands, ADownloadIsRetriedWhileItsCountLasts) {
    http.fail("never", 404);
    // Counts its own calls: the first try is offline and the second succeeds.
    http.respond("flaky", [tries = 0](const auto&) mutable {
        return ++tries < 2 ? platform::HttpReply::offline() : platform::HttpReply::success("content");
    });
    commands->download(fetch("never").setRetryCount(3));
    commands->download(fetch("flaky").setRetryCount(3));
    settle();
    // The flaky file is saved on its second try and so is heard before the other gives up. That
    // one makes the first try and three retries, four requests in all.
    EXPECT_THAT(heard, ElementsAre("saved", "404"));
    EXPECT_EQ(http.requestsTo("never").size(), 4U);
    EXPECT_EQ(http.requestsTo("flaky").size(), 2U);
}

struct CrashReports : Commands {
    std::string lastField(std::string_view name) {
        // Reads the newest report. A missing field throws and so fails the test instead of passing
        // for an empty one.
        return formField(http.requestsTo("saverror.php").back(), name).value();
    }

    // Holds a reference to the manager inside the optional, so a test with this fixture must not
    // reset commands.
    CrashHelper crashHelper{*commands, clock};
};

TEST_F(CrashReports, CarryStageVersionsAndLevel) {
    crashHelper.setVersionSource([] { return FlistVersionInfos{.upd = {{1, 1, 30}}, .app = {{1, 1, 28}}}; });
    crashHelper.setLevelSource([] { return 57; });
    crashHelper.dataWrite();
    crashHelper.reportError("game", "channel", "a.b", "é");
    // The version field is that of upd, its numbers joined by underscores; app appears in the
    // error text alone.
    EXPECT_EQ(lastField("version"), "1_1_30");
    // Decoded, these are the lines Crash_State:6, app: 1_1_28, upd: 1_1_30, level:57 with a space
    // before it, a.b and é. Dots are escaped but underscores are not, and é becomes its two UTF-8
    // bytes.
    EXPECT_EQ(lastField("error"),
              "Crash_State%3a6%0aapp%3a%201_1_28%0aupd%3a%201_1_30%0a%20level%3a57%0aa%2eb%0a%c3%a9");
    // The state that the report carried is gone afterwards, so a second report would not repeat
    // it.
    EXPECT_EQ(crashHelper.crashState(), std::nullopt);
}

TEST_F(CrashReports, GoOutAtMostEvery200SecondsAndNeedNoLauncher) {
    // The reports fall at 0, 199 and 200 seconds. The second is refused and does not start the
    // wait anew, so the third goes out.
    for (const double pause : {0, 199, 1}) {
        clock.advance(pause);
        crashHelper.reportError("game", "channel", "moo", "");
    }
    EXPECT_EQ(http.requests().size(), 2U);
    EXPECT_TRUE(log.contains("Cannot report error now"));
    // With no version or level source set, the version is empty and the error is just its own
    // text.
    EXPECT_EQ(lastField("version"), "");
    EXPECT_EQ(lastField("error"), "moo%0a");
}

TEST_F(CrashReports, AnErrorWhileReportingIsOnlyLogged) {
    // The level is asked for while the report is being put together. What it throws must end in
    // the log and not reach the caller, who is already dealing with an error.
    crashHelper.setLevelSource([]() -> int { throw std::runtime_error("no board"); });
    crashHelper.reportError("game", "channel", "moo", "");
    EXPECT_TRUE(log.contains("no board"));
}

}  // namespace
}  // namespace frame
