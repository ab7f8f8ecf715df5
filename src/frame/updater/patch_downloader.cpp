#include "frame/updater/patch_downloader.h"

#include "core/log.h"
#include "frame/host.h"
#include "frame/network/command_manager.h"
#include "frame/updater/patch_signature.h"
#include "frame/updater/update_directory.h"

namespace frame {
namespace {

constexpr std::string_view kSignatureSuffix = ".sig";

void logFailure(std::string_view fileName, int errorCode, std::string_view errorMessage) {
    core::log("Download patch failed \t{}\t{}\t{}", fileName, errorCode, errorMessage);
}

}  // namespace

void PatchDownloader::start() {
    _chain.renew();
    download(0);
}

void PatchDownloader::download(std::size_t index) {
    if (index >= _patches.items.size()) return;
    PatchItem& item = _patches.items[index];
    item.status = PatchStatus::DOWNLOAD;
    if (!_commands.isNetworkAvailable()) {
        core::logLine("WIFI not available");
        return logFailure(item.fileName, -1, "");
    }
    if (!item.hasPlainFileName()) return logFailure(item.fileName, -1, "not a plain file name");
    if (_host.config.patchPublicKey.empty()) return logFailure(item.fileName, -1, "no patchPublicKey is set");

    core::log("download File {} start", item.fileName);
    const std::string signaturePath = _directory.getTmpSaveRoot() + item.fileName + std::string(kSignatureSuffix);
    const auto onSignature = [=, this] { downloadZip(index, _host.files.getTextFileContent(signaturePath)); };
    _commands.download(commandFor(item, kSignatureSuffix)
                           .setNeedMd5Check(false)
                           .setMaxBytes(MAX_SIGNATURE_BYTES)
                           .onSucceed(onSignature),
                       _chain);
}

void PatchDownloader::downloadZip(std::size_t index, std::string signature) {
    const PatchItem& item = _patches.items[index];
    const auto isSigned = [signature = std::move(signature), key = _host.config.patchPublicKey](std::string_view zip) {
        return verifyPatchSignature(zip, signature, key);
    };
    _commands.download(commandFor(item, "")
                           .setVerifier(isSigned)
                           .setZip(item.unzipDir(_directory.getTmpUnzipRoot()))
                           .onSucceed([this, index] { onDownloaded(index); }),
                       _chain);
}

void PatchDownloader::onDownloaded(std::size_t index) {
    _patches.items[index].status = PatchStatus::READY_APPLY;
    download(index + 1);
    _patches.savePatchStatus();
    core::log("Download patch item succeed, \t{}", _patches.items[index].fileName);
}

DownloadCommand PatchDownloader::commandFor(const PatchItem& item, std::string_view suffix) const {
    const std::string file = item.fileName + std::string(suffix);
    return DownloadCommand(_commands.urls().DOWNLOAD_URL + file, item.md5, _directory.getTmpSaveRoot() + file)
        .setRetryCount(DOWNLOAD_RETRY_COUNT)
        .onFailed(std::bind_front(logFailure, item.fileName));
}

}  // namespace frame
