#pragma once

#include <optional>
#include <string_view>

#include "core/lifetime.h"
#include "platform/http/http_manager.h"

namespace platform {

class FileUtil;

struct DownloadRequest {
    std::string url;
    /// The expected digest, as hexadecimal text.
    std::string md5;
    /// The full path to save the file under.
    std::string path;
    bool needMd5Check = true;
    /// When set, the file is a zip to unpack into this folder.
    std::optional<std::string> unzipPath;
    /// When set, it must accept the content too. It runs away from the main thread, as the digest check does, and must
    /// reach nothing that the main thread can change.
    std::function<bool(std::string_view content)> verify;
    std::function<void(std::int64_t bytes)> onProgress;
    /// When set, a longer file fails as it arrives and is never saved.
    std::optional<std::size_t> maxBytes;
};

/// Downloads files. Nothing reaches the disk before it has passed the request's checks. The checks, the write and the
/// unpacking take no frame's time: they run aside, and only their verdict comes back.
class FileDownloadManager {
public:
    FileDownloadManager(HttpManager& http, FileUtil& files) : _http(http), _files(files) {}

    /// Answers once, without a response text; not at all if this manager dies first.
    void download(DownloadRequest request, HttpManager::ReplyHandler onDone);

private:
    void onFetched(const DownloadRequest& request, const HttpManager::ReplyHandler& onDone, HttpReply fetched);

    HttpManager& _http;
    FileUtil& _files;
    core::Lifetime _lifetime;
};

}  // namespace platform
