#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "core/lifetime.h"
#include "platform/files/descriptor.h"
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

/// Downloads files. A file goes to the disk under a temporary name as it comes, and takes its own name only once it has
/// passed the request's checks there. The checks, the move and the unpacking take no frame's time: they run aside, and
/// only their verdict comes back. What the game refused once, for its content, is not fetched again while this lives.
class FileDownloadManager {
public:
    FileDownloadManager(HttpManager& http, FileUtil& files) : _http(http), _files(files) {}

    /// Answers once, without a response text; not at all if this manager dies first. A download to a path that
    /// another is on waits for that one to end.
    void download(DownloadRequest request, HttpManager::ReplyHandler onDone);

private:
    struct Waiting {
        DownloadRequest request;
        HttpManager::ReplyHandler onDone;
    };

    void fetch(DownloadRequest request, HttpManager::ReplyHandler onDone);
    void onFetched(const DownloadRequest& request, const HttpManager::ReplyHandler& onDone,
                   std::shared_ptr<Descriptor> file, HttpReply fetched);
    void onEnded(const DownloadRequest& request, const HttpManager::ReplyHandler& onDone, HttpReply reply);
    /// Answers `onDone` with `reply` from a later pump.
    void answerLater(HttpReply reply, HttpManager::ReplyHandler onDone);

    HttpManager& _http;
    FileUtil& _files;
    /// The content that each of these names, by its address and digest, was refused.
    std::set<std::string> _refused;
    /// The paths that a download is on, and the downloads that wait for one of them.
    std::set<std::string> _busy;
    std::deque<Waiting> _waiting;
    core::Lifetime _lifetime;
};

}  // namespace platform
