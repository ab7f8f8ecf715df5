#pragma once

#include "frame/network/command.h"
#include "platform/http/file_download_manager.h"

namespace frame {

/// One file download. The file is written only if its content has the digest `md5`, unless that check is turned off.
class DownloadCommand {
public:
    DownloadCommand(std::string url, std::string md5, std::string path)
        : _request{std::move(url), std::move(md5), std::move(path)} {}

    DownloadCommand& setNeedMd5Check(bool on) { return set(_request.needMd5Check, on); }
    /// The file is a zip, to be unpacked into an emptied folder.
    DownloadCommand& setZip(std::string unzipPath) { return set(_request.unzipPath, std::move(unzipPath)); }
    /// Content that `verify` does not accept is neither saved nor unpacked, nor fetched again in this run. It runs
    /// aside, on a worker thread, and must reach nothing that the main thread can change.
    DownloadCommand& setVerifier(std::function<bool(std::string_view content)> verify) {
        return set(_request.verify, std::move(verify));
    }
    /// A longer file fails as soon as it passes `bytes`, and is never saved.
    DownloadCommand& setMaxBytes(std::size_t bytes) { return set(_request.maxBytes, bytes); }
    /// How often to try again after a failure other than refused content; at first never.
    DownloadCommand& setRetryCount(int count) { return set(_retryCount, count); }

    /// All handlers are optional.
    DownloadCommand& onSucceed(std::function<void()> handler) { return set(_succeedHandler, std::move(handler)); }
    DownloadCommand& onFailed(FailedHandler handler) { return set(_failedHandler, std::move(handler)); }
    DownloadCommand& onProgress(std::function<void(std::int64_t bytes)> handler) {
        return set(_request.onProgress, std::move(handler));
    }

private:
    friend class CommandManager;

    template <class Field, class Value>
    DownloadCommand& set(Field& field, Value value) {
        field = std::move(value);
        return *this;
    }

    platform::DownloadRequest _request;
    int _retryCount = 0;
    std::function<void()> _succeedHandler;
    FailedHandler _failedHandler;
};

}  // namespace frame
