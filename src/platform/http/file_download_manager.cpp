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

}  // namespace

void FileDownloadManager::download(DownloadRequest request, HttpManager::ReplyHandler onDone) {
    HttpRequest fetch{.method = HttpRequest::Method::get, .url = request.url, .maxBytes = request.maxBytes};
    if (request.onProgress) fetch.onProgress = _lifetime.guard(request.onProgress);
    auto onReply = [this, request = std::move(request), onDone = std::move(onDone)](const HttpReply& reply) {
        onDone(reply.errorCode == 0 ? store(request, reply.response) : reply);
    };
    _http.send(std::move(fetch), _lifetime.guard(std::move(onReply)));
}

HttpReply FileDownloadManager::store(const DownloadRequest& request, std::string_view content) {
    if (request.needMd5Check && !hasDigest(content, request.md5)) {
        return HttpReply::failure(http_error::badContent, "wrong MD5 digest");
    }
    if (request.verify && !request.verify(content)) return HttpReply::failure(http_error::badContent, "not verified");
    if (const auto saved = _files.writeFile(request.path, content); !saved) {
        return HttpReply::failure(http_error::notSaved, saved.error().message);
    }
    return request.unzipPath ? unpack(content, *request.unzipPath) : HttpReply::success();
}

HttpReply FileDownloadManager::unpack(std::string_view content, const std::string& folder) {
    // What an earlier download left there must not pass for content of this one.
    auto unpacked = _files.removeDirectory(folder);
    if (unpacked) unpacked = extractZip(_files, content, folder);
    if (unpacked) return HttpReply::success();
    std::ignore = _files.removeDirectory(folder);
    return HttpReply::failure(http_error::notSaved, unpacked.error().message);
}

}  // namespace platform
