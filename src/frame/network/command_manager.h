#pragma once

#include "core/lifetime.h"
#include "frame/network/command.h"
#include "frame/network/download_command.h"
#include "frame/network/server_urls.h"

namespace frame {

/// Sends every server request and download of the game.
///
/// A command's `sender` is a core::Lifetime member of whoever its handlers point to. Once that has died or been renewed
/// the request still goes out, but no handler runs. Handlers run between frames, never from inside the call that sent
/// them, and may send, destroy their sender or finalize the manager.
class CommandManager {
public:
    CommandManager(platform::HttpManager& http, platform::FileUtil& files, ServerUrls urls);

    const ServerUrls& urls() const { return _urls; }
    /// The base of every game endpoint: `serverPre() + "p.php"`.
    const std::string& serverPre() const { return _urls.URL_PREFIX; }
    bool isNetworkAvailable() const { return _http.isNetworkAvailable(); }

    /// Posts once; a post is never retried.
    void send(const Command& command, const core::Lifetime& sender);
    /// For a command whose handlers, if any, point to nothing that can die before this manager.
    void send(const Command& command) { send(command, _lifetime); }

    /// Tries until the file has come or the retry count is used up.
    void download(const DownloadCommand& command, const core::Lifetime& sender);
    void download(const DownloadCommand& command) { download(command, _lifetime); }

    /// Drops the answers of all live commands and accepts no more. Destruction does the same.
    void finalized();
    bool hasFinalized() const { return _hasFinalized; }

private:
    /// Parses the answer off the frame, and hands the document to `onParsed` from a pump.
    void readAside(std::string answer, Command::Picker pick, Command::ParsedHandler onParsed);
    /// Reads the answer off the frame, and hands the outcome to `onRead` from a pump.
    void readAside(std::string answer, Command::Reader read, Command::ReadHandler onRead);
    void startDownload(DownloadCommand command, core::Lifetime::Watch sender);
    void onDownloadEnded(DownloadCommand command, const core::Lifetime::Watch& sender,
                         const platform::HttpReply& reply);

    platform::HttpManager& _http;
    platform::FileDownloadManager _downloads;
    ServerUrls _urls;
    bool _hasFinalized = false;
    core::Lifetime _lifetime;
};

}  // namespace frame
