#include "platform/http/file_download_manager.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "core/codecs.h"
#include "platform/files/file_util.h"
#include "platform/files/mapped_file.h"
#include "platform/files/zip.h"

namespace platform {
namespace {

/// What a refusal is remembered by: the same address with another digest may well be another file.
std::string refusalKey(const DownloadRequest& request) {
    return request.url + (request.needMd5Check ? " " + request.md5 : std::string());
}

HttpReply unpack(FileUtil& files, std::string_view content, const std::string& folder) {
    // What an earlier download left there must not pass for content of this one.
    auto unpacked = files.removeDirectory(folder);
    if (unpacked) unpacked = extractZip(files, content, folder);
    if (unpacked) return HttpReply::success();
    std::ignore = files.removeDirectory(folder);
    return HttpReply::failure(http_error::notSaved, unpacked.error().message);
}

/// Checks the file that came, and if it passes, puts it in place and unpacks it. The content is looked at where it
/// lies on the disk, so that none of it is held by the game.
HttpReply checkAndPlace(FileUtil& files, const DownloadRequest& request, const Descriptor& file) {
    const auto mapped = MappedFile::of(file);
    if (!mapped) return HttpReply::failure(http_error::notSaved, "the download can't be read back");
    const std::string_view content = mapped->view();
    if (request.needMd5Check && !core::isSameDigest(core::md5(content), request.md5)) {
        return HttpReply::failure(http_error::badContent, "wrong MD5 digest");
    }
    if (request.verify && !request.verify(content)) return HttpReply::failure(http_error::badContent, "not verified");
    if (!file.sync()) return HttpReply::failure(http_error::notSaved, "the download can't be synced");
    if (const auto placed = files.putTemporaryInPlace(request.path); !placed) {
        return HttpReply::failure(http_error::notSaved, placed.error().message);
    }
    return request.unzipPath ? unpack(files, content, *request.unzipPath) : HttpReply::success();
}

}  // namespace

void FileDownloadManager::download(DownloadRequest request, HttpManager::ReplyHandler onDone) {
    if (_refused.contains(refusalKey(request))) {
        return answerLater(HttpReply::failure(http_error::badContent, "refused earlier in this run"),
                           std::move(onDone));
    }
    if (_busy.contains(request.path)) return _waiting.push_back({std::move(request), std::move(onDone)});
    fetch(std::move(request), std::move(onDone));
}

void FileDownloadManager::fetch(DownloadRequest request, HttpManager::ReplyHandler onDone) {
    auto made = _files.makeTemporary(request.path);
    if (!made) return answerLater(HttpReply::failure(http_error::notSaved, made.error().message), std::move(onDone));
    _busy.insert(request.path);
    HttpRequest fetch{.method = HttpRequest::Method::get, .url = request.url, .maxBytes = request.maxBytes};
    if (request.onProgress) fetch.onProgress = _lifetime.guard(request.onProgress);
    auto file = std::make_shared<Descriptor>(std::move(*made));
    fetch.onBody = [file](std::string_view piece) { return file->writeAll(piece); };
    auto onReply = [this, request = std::move(request), onDone = std::move(onDone), file](HttpReply reply) {
        onFetched(request, onDone, file, std::move(reply));
    };
    _http.send(std::move(fetch), _lifetime.guard(std::move(onReply)));
}

void FileDownloadManager::onFetched(const DownloadRequest& request, const HttpManager::ReplyHandler& onDone,
                                    std::shared_ptr<Descriptor> file, HttpReply fetched) {
    // Each step takes time that grows with the file, so all of them run aside, through a copy of the file gate.
    auto work = [request, files = _files, file = std::move(file), fetched = std::move(fetched)]() mutable {
        HttpReply reply = fetched.errorCode == 0 ? checkAndPlace(files, request, *file) : std::move(fetched);
        if (reply.errorCode != 0) std::ignore = files.removeTemporary(request.path);
        return reply;
    };
    auto onChecked = [this, request, onDone](HttpReply reply) { onEnded(request, onDone, std::move(reply)); };
    _http.runAside(std::move(work), _lifetime.guard(std::move(onChecked)));
}

void FileDownloadManager::onEnded(const DownloadRequest& request, const HttpManager::ReplyHandler& onDone,
                                  HttpReply reply) {
    if (reply.errorCode == http_error::badContent) _refused.insert(refusalKey(request));
    _busy.erase(request.path);
    const auto next =
        std::ranges::find_if(_waiting, [&](const Waiting& waiting) { return waiting.request.path == request.path; });
    if (next != _waiting.end()) {
        Waiting waiting = std::move(*next);
        _waiting.erase(next);
        download(std::move(waiting.request), std::move(waiting.onDone));
    }
    onDone(std::move(reply));
}

void FileDownloadManager::answerLater(HttpReply reply, HttpManager::ReplyHandler onDone) {
    _http.runAside([reply = std::move(reply)] { return reply; }, _lifetime.guard(std::move(onDone)));
}

}  // namespace platform
