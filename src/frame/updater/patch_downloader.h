#pragma once

#include "core/lifetime.h"
#include "frame/network/download_command.h"
#include "frame/updater/patch_list.h"

namespace frame {

class CommandManager;
class UpdateDirectory;
struct Host;

/// Fetches the patches of a list one after another, each behind its signature. A patch is unpacked only once its digest
/// and its signature are good, and the first failure ends the chain and removes what the failed patch left.
class PatchDownloader {
public:
    static constexpr int DOWNLOAD_RETRY_COUNT = 3;
    /// An Ed25519 signature has 64 bytes. Anything much longer is no signature, and is cut off as it arrives.
    static constexpr std::size_t MAX_SIGNATURE_BYTES = 4 << 10;

    PatchDownloader(Host& host, CommandManager& commands, const UpdateDirectory& directory, PatchList& patches)
        : _host(host), _commands(commands), _directory(directory), _patches(patches) {}

    /// Starts at the first patch, giving up any chain that is under way. The list must stay as it is until the end.
    void start();

private:
    void download(std::size_t index);
    void downloadZip(std::size_t index, std::string signature);
    void onDownloaded(std::size_t index);
    void onFailed(std::size_t index, int errorCode, std::string_view errorMessage);
    DownloadCommand commandFor(std::size_t index, std::string_view suffix);

    Host& _host;
    CommandManager& _commands;
    const UpdateDirectory& _directory;
    PatchList& _patches;
    core::Lifetime _chain;
};

}  // namespace frame
