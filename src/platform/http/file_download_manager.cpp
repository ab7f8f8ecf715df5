#include "platform/http/file_download_manager.h"

#include <tuple>

#include "core/codecs.h"
#include "platform/files/file_util.h"
#include "platform/files/zip.h"

namespace platform {
namespace {

bool hasDigest(std::string_view content, std::string_view md5) {
    return core::isSameDigest(core::md5(content), md5);
}

HttpReply unpack(FileUtil& files, std::string_view content, const std::string& folder) {
    // What an earlier download left there must not pass for content of this one.
    auto unpacked = files.removeDirectory(folder);
    if (unpacked) unpacked = extractZip(files, content, folder);
    if (unpacked) return HttpReply::success();
    std::ignore = files.removeDirectory(folder);
    return HttpReply::failure(http_error::notSaved, unpacked.error().message);
}

HttpReply store(FileUtil& files, const DownloadRequest& request, std::string_view content) {
    if (request.needMd5Check && !hasDigest(content, request.md5)) {
        return HttpReply::failure(http_error::badContent, "wrong MD5 digest");
    }
    if (request.verify && !request.verify(content)) return HttpReply::failure(http_error::badContent, "not verified");
    if (const auto saved = files.writeFile(request.path, content); !saved) {
        return HttpReply::failure(http_error::notSaved, saved.error().message);
    }
    return request.unzipPath ? unpack(files, content, *request.unzipPath) : HttpReply::success();
}

}  // namespace

void FileDownloadManager::download(DownloadRequest request, HttpManager::ReplyHandler onDone) {
    HttpRequest fetch{.method = HttpRequest::Method::get, .url = request.url, .maxBytes = request.maxBytes};
    if (request.onProgress) fetch.onProgress = _lifetime.guard(request.onProgress);
    auto onReply = [this, request = std::move(request), onDone = std::move(onDone)](HttpReply reply) {
        onFetched(request, onDone, std::move(reply));
    };
    _http.send(std::move(fetch), _lifetime.guard(std::move(onReply)));
}

void FileDownloadManager::onFetched(const DownloadRequest& request, const HttpManager::ReplyHandler& onDone,
                                    HttpReply fetched) {
    if (fetched.errorCode != 0) return onDone(std::move(fetched));
    // Each step takes time that grows with the file, so all of them run aside, through a copy of the file gate.
    auto work = [request, files = _files, content = std::move(fetched.response)]() mutable {
        // Freeing a long body takes time too: it happens here, not on the main thread once the work is dropped.
        const std::string body = std::move(content);
        return store(files, request, body);
    };
    _http.runAside(std::move(work), _lifetime.guard(onDone));
}

}  // namespace platform
