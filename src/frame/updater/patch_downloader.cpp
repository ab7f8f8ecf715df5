/*
 * Walks the patch list by index, one patch at a time. For each it fetches the signature file, then
 * the zip with a verifier built from that signature, and only the zip's success moves on to the
 * next index. A failure ends in onFailed, which starts nothing further. The statuses change in the
 * shared list, which is saved after each success.
 */
#include "frame/updater/patch_downloader.h"

#include "core/log.h"
#include "frame/host.h"
#include "frame/network/command_manager.h"
#include "frame/updater/patch_leftovers.h"
#include "frame/updater/patch_signature.h"
#include "frame/updater/update_directory.h"

namespace frame {

void PatchDownloader::start() {
    // The downloads are tied to _chain, so renewing it first keeps an older chain's callbacks from
    // advancing the same list.
    _chain.renew();
    download(0);
}

void PatchDownloader::download(std::size_t index) {
    // Past the last index the chain is done; an empty list ends here at once.
    if (index >= _patches.items.size()) return;
    PatchItem& item = _patches.items[index];
    item.status = PatchStatus::DOWNLOAD;
    if (!_commands.isNetworkAvailable()) {
        core::logLine("WIFI not available");
        return onFailed(index, -1, "");
    }
    // The name becomes part of a local path and of the URL, so it is checked before either is
    // built.
    if (!item.hasPlainFileName()) return onFailed(index, -1, "not a plain file name");
    if (_host.config.patchPublicKey.empty()) return onFailed(index, -1, "no patchPublicKey is set");

    core::log("download File {} start", item.fileName);
    const std::string signaturePath = _directory.getTmpSaveRoot() + item.signatureFileName();
    const auto onSignature = [=, this] { downloadZip(index, _host.files.getTextFileContent(signaturePath)); };
    // The md5 that commandFor sets is the patch's, so the signature's download must not be checked
    // against it.
    _commands.download(commandFor(index, PatchItem::SIGNATURE_SUFFIX)
                           .setNeedMd5Check(false)
                           .setMaxBytes(MAX_SIGNATURE_BYTES)
                           .onSucceed(onSignature),
                       _chain);
}

void PatchDownloader::downloadZip(std::size_t index, std::string signature) {
    const PatchItem& item = _patches.items[index];
    // Signature and key are captured by value, since the verifier can run after this call has
    // returned.
    const auto isSigned = [signature = std::move(signature), key = _host.config.patchPublicKey](std::string_view zip) {
        return verifyPatchSignature(zip, signature, key);
    };
    DownloadCommand zip = commandFor(index, "")
                              .setVerifier(isSigned)
                              .setZip(item.unzipDir(_directory.getTmpUnzipRoot()))
                              .onSucceed([this, index] { onDownloaded(index); });
    // A longer body is not the patch that the list announced, and is cut off as it arrives. A list without sizes
    // leaves only the limit of every download.
    if (item.fileSize > 0) zip.setMaxBytes(static_cast<std::size_t>(item.fileSize));
    _commands.download(zip, _chain);
}

void PatchDownloader::onDownloaded(std::size_t index) {
    _patches.items[index].status = PatchStatus::READY_APPLY;
    // The next download starts before the save, so the saved statuses include the changes that
    // starting it made.
    download(index + 1);
    _patches.savePatchStatus();
    core::log("Download patch item succeed, \t{}", _patches.items[index].fileName);
}

void PatchDownloader::onFailed(std::size_t index, int errorCode, std::string_view errorMessage) {
    core::log("Download patch failed \t{}\t{}\t{}", _patches.items[index].fileName, errorCode, errorMessage);
    // The chain ends here, and a later launch downloads this patch afresh.
    clearPatchLeftovers(_host.files, _directory, _patches.items);
}

DownloadCommand PatchDownloader::commandFor(std::size_t index, std::string_view suffix) {
    const PatchItem& item = _patches.items[index];
    const std::string file = item.fileName + std::string(suffix);
    return DownloadCommand(_commands.urls().DOWNLOAD_URL + file, item.md5, _directory.getTmpSaveRoot() + file)
        .setRetryCount(DOWNLOAD_RETRY_COUNT)
        .onFailed(std::bind_front(&PatchDownloader::onFailed, this, index));
}

}  // namespace frame
