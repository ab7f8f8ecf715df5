/*
 * Hands commands to the HTTP and download layers and brings the results back to their handlers. An
 * answer to be parsed or read makes a second trip aside and back, and what came of it a third, to
 * be freed. Callbacks are tied both to the sender's lifetime and to the manager's own, because
 * they use the one's data and the other's members. Finalizing renews the manager's lifetime, which
 * cuts off whatever is still under way.
 */
#include "frame/network/command_manager.h"

#include <memory>
#include <utility>

#include "core/log.h"

namespace frame {

CommandManager::CommandManager(platform::HttpManager& http, platform::FileUtil& files, ServerUrls urls)
    : _http(http), _downloads(http, files), _urls(std::move(urls)) {}

void CommandManager::send(const Command& command, const core::Lifetime& sender) {
    if (_hasFinalized) return core::logLine("[CommandManager] has been finalized, send nothing");
    // Only the URL: bodies hold saves, signatures and gift codes.
    core::log("json\t{}", command.getUrl());
    // These two handlers need a guard of their own: the one around dispatch is checked when the
    // answer arrives, but the sender may die later, while the answer is being read aside.
    Command::ParsedHandler onParsed;
    if (command._parsedHandler) onParsed = sender.guard(command._parsedHandler);
    Command::ReadHandler onRead;
    if (command._readHandler) onRead = sender.guard(command._readHandler);
    // Handlers are copied in, so the command may be gone before the answer comes. On success a
    // parsed handler goes before a reader, and a reader before onSucceed; an error skips all three
    // and reaches only onFailed.
    auto dispatch = [this, onSucceed = command._succeedHandler, onParsed = std::move(onParsed), pick = command._picker,
                     read = command._reader, onRead = std::move(onRead),
                     onFailed = command._failedHandler](platform::HttpReply reply) mutable {
        if (reply.errorCode == 0 && onParsed) return readAside(std::move(reply.response), pick, onParsed);
        if (reply.errorCode == 0 && read) return readAside(std::move(reply.response), std::move(read), onRead);
        if (reply.errorCode == 0 && onSucceed) onSucceed(reply.response);
        if (reply.errorCode != 0 && onFailed) onFailed(reply.errorCode, reply.errorMessage);
    };
    // The inner guard covers the sender, the outer one the manager that dispatch uses through
    // `this`.
    _http.send(command.toRequest(), _lifetime.guard(sender.guard(std::move(dispatch))));
}

void CommandManager::readAside(std::string answer, Command::Picker pick, Command::ParsedHandler onParsed) {
    // The answer is freed where it is read, and the document where it was made, once the handler is done with it:
    // both take time that grows with the answer.
    auto read = [answer = std::move(answer), pick = std::move(pick)]() mutable {
        platform::HttpReply reply;
        // The exchange moves the text out of the capture, which would otherwise hold it until the
        // lambda itself is destroyed.
        reply.document = core::JsonReader::parse(std::exchange(answer, {}));
        // The full document is moved into a temporary, so this reply holds only what was picked
        // once the statement ends.
        if (pick) reply.document = pick(std::exchange(reply.document, {}));
        return reply;
    };
    auto onRead = [this, onParsed = std::move(onParsed)](platform::HttpReply reply) {
        onParsed(reply.document);
        _http.runAside(
            [document = std::move(reply.document)]() mutable {
                // Clearing the capture inside the work gives up the document there, not wherever
                // the lambda happens to be destroyed. A handler that kept a copy still has it.
                document = {};
                return platform::HttpReply::success();
            },
            [](const platform::HttpReply&) {});
    };
    _http.runAside(std::move(read), _lifetime.guard(std::move(onRead)));
}

void CommandManager::readAside(std::string answer, Command::Reader read, Command::ReadHandler onRead) {
    // The reader leaves its outcome here; the future that ends the work orders that before the frame takes it. Only
    // the reader goes aside: the handler stays on the frame.
    auto outcome = std::make_shared<std::shared_ptr<void>>();
    // The outer pointer is a slot shared by both lambdas; the inner one is the reader's outcome,
    // and stays null until the reader has run.
    auto work = [answer = std::move(answer), read = std::move(read), outcome]() mutable {
        *outcome = read(std::exchange(answer, {}));
        return platform::HttpReply::success();
    };
    auto onDone = [this, outcome, onRead = std::move(onRead)](const platform::HttpReply&) {
        if (onRead) onRead(*outcome);
        // Emptying the slot leaves the closure with the only reference held here, so clearing it
        // aside frees the outcome unless the handler kept one.
        _http.runAside(
            [done = std::exchange(*outcome, {})]() mutable {
                done = {};
                return platform::HttpReply::success();
            },
            [](const platform::HttpReply&) {});
    };
    _http.runAside(std::move(work), _lifetime.guard(std::move(onDone)));
}

void CommandManager::download(const DownloadCommand& command, const core::Lifetime& sender) {
    if (_hasFinalized) return core::logLine("[CommandManager] has been finalized, download nothing");
    DownloadCommand guarded = command;
    // The wrapped progress handler travels in the copied command, so retries report through the
    // same guards.
    if (command._request.onProgress) guarded.onProgress(_lifetime.guard(sender.guard(command._request.onProgress)));
    // A watch is passed on instead of the reference, since the download ends long after this call
    // has returned.
    startDownload(std::move(guarded), sender.watch());
}

void CommandManager::startDownload(DownloadCommand command, core::Lifetime::Watch sender) {
    // The downloader keeps its own request; the command itself goes on to the handler, for a retry.
    platform::DownloadRequest request = command._request;
    auto onEnded = [this, command = std::move(command),
                    sender = std::move(sender)](const platform::HttpReply& reply) mutable {
        core::log("download handler: {}",
                  core::Json::object({{"errorCode", reply.errorCode}, {"errorMessage", reply.errorMessage}}).dump());
        // Checking the sender here, not through a guard, lets the result be logged even when the
        // sender has gone. No retry starts for it then either.
        if (!sender.expired()) onDownloadEnded(std::move(command), sender, reply);
        core::logLine("download handler end");
    };
    _downloads.download(std::move(request), _lifetime.guard(std::move(onEnded)));
}

void CommandManager::onDownloadEnded(DownloadCommand command, const core::Lifetime::Watch& sender,
                                     const platform::HttpReply& reply) {
    if (reply.errorCode == 0) {
        if (command._succeedHandler) command._succeedHandler();
        return;
    }
    // Content that failed its checks would fail them again.
    if (reply.errorCode != platform::http_error::badContent && command._retryCount-- > 0) {
        // The count was lowered in the command that is passed on, so a retry count of 2 allows
        // three attempts in all, and onFailed hears only of the last.
        return startDownload(std::move(command), sender);
    }
    core::logLine("DownloadCommand:onFailed #1");
    if (!command._failedHandler) return;
    core::logLine("DownloadCommand:onFailed #2");
    command._failedHandler(reply.errorCode, reply.errorMessage);
}

void CommandManager::finalized() {
    // A second call does nothing. Setting the flag first means that send and download already
    // refuse new work when the lifetime is renewed.
    if (std::exchange(_hasFinalized, true)) return;
    core::logLine("CommandManager finallized");
    _lifetime.renew();
}

}  // namespace frame
