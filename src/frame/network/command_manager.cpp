#include "frame/network/command_manager.h"

#include "core/log.h"

namespace frame {

CommandManager::CommandManager(platform::HttpManager& http, platform::FileUtil& files, ServerUrls urls)
    : _http(http), _downloads(http, files), _urls(std::move(urls)) {}

void CommandManager::send(const Command& command, const core::Lifetime& sender) {
    if (_hasFinalized) return core::logLine("[CommandManager] has been finalized, send nothing");
    // Only the URL: bodies hold saves, signatures and gift codes.
    core::log("json\t{}", command.getUrl());
    auto dispatch = [onSucceed = command._succeedHandler,
                     onFailed = command._failedHandler](const platform::HttpReply& reply) {
        if (reply.errorCode == 0 && onSucceed) onSucceed(reply.response);
        if (reply.errorCode != 0 && onFailed) onFailed(reply.errorCode, reply.errorMessage);
    };
    _http.send(command.toRequest(), _lifetime.guard(sender.guard(std::move(dispatch))));
}

void CommandManager::download(const DownloadCommand& command, const core::Lifetime& sender) {
    if (_hasFinalized) return core::logLine("[CommandManager] has been finalized, download nothing");
    DownloadCommand guarded = command;
    if (command._request.onProgress) guarded.onProgress(_lifetime.guard(sender.guard(command._request.onProgress)));
    startDownload(std::move(guarded), sender.watch());
}

void CommandManager::startDownload(DownloadCommand command, core::Lifetime::Watch sender) {
    // The downloader keeps its own request; the command itself goes on to the handler, for a retry.
    platform::DownloadRequest request = command._request;
    auto onEnded = [this, command = std::move(command),
                    sender = std::move(sender)](const platform::HttpReply& reply) mutable {
        core::log("download handler: {}",
                  core::Json::object({{"errorCode", reply.errorCode}, {"errorMessage", reply.errorMessage}}).dump());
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
    if (command._retryCount-- > 0) return startDownload(std::move(command), sender);
    core::logLine("DownloadCommand:onFailed #1");
    if (!command._failedHandler) return;
    core::logLine("DownloadCommand:onFailed #2");
    command._failedHandler(reply.errorCode, reply.errorMessage);
}

void CommandManager::finalized() {
    if (std::exchange(_hasFinalized, true)) return;
    core::logLine("CommandManager finallized");
    _lifetime.renew();
}

}  // namespace frame
