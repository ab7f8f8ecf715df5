/*
 * Sends an error to the game server as a form command. reportError() first checks the interval,
 * then sendReport() puts a header of save stage, versions and level before the text, escapes the
 * whole and hands it to the command manager. The answer is only logged. The save stage is used up
 * by the report that carries it.
 */
#include "frame/crash/crash_helper.h"

#include <exception>

#include "core/log.h"
#include "core/numbers.h"
#include "core/server_answers.h"
#include "frame/network/command_manager.h"

namespace frame {
namespace {

bool isWordCharacter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_';
}

void onReportSucceed(const std::string& response) {
    core::log("Report error to server succeed \t{}", response);
}

void onReportFailed(int errorCode, const std::string& errorMessage) {
    core::log("Report error to server failed\t{}\t{}", errorCode, errorMessage);
}

}  // namespace

void CrashHelper::reportError(std::string_view game, std::string_view channel, std::string_view message,
                              std::string_view traceback) {
    // An error refused here is dropped from reporting; nothing queues it for later.
    if (!canReportError()) return core::logLine("Cannot report error now");
    try {
        sendReport(game, channel, fmt::format("{}\n{}", message, traceback));
        // Reached only if nothing was thrown, so a report that failed to leave doesn't block the
        // next. One that left counts even if the server's answer is a failure.
        _lastReportErrorTime = _clock.now();
    } catch (const std::exception& error) {
        core::log("Error while reporting an error\t{}", error.what());
    }
}

bool CrashHelper::canReportError() const {
    // With the last report at 1000, an error at 1199 is refused and one at 1200 goes out.
    return _clock.now() - _lastReportErrorTime >= REPORT_ERROR_INTERVAL;
}

std::string CrashHelper::escape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped +=
            isWordCharacter(byte) ? std::string(1, byte) : fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

void CrashHelper::sendReport(std::string_view game, std::string_view channel, std::string_view text) {
    const FlistVersionInfos versions = _versionSource ? _versionSource() : FlistVersionInfos();
    // The update's version wins over the package's, and with neither the parameter is empty.
    const std::optional<AppVersion>& running = versions.upd ? versions.upd : versions.app;
    _commands.send(Command::form(_commands.urls().REPORT_ERROR_URL, core::longestAnswer("saverror.php"))
                       .addParam("game", game)
                       .addParam("channel", channel)
                       .addParam("version", running ? running->toString() : "")
                       .addParam("error", escape(takeHeader(versions).append(text)))
                       .onSucceed(onReportSucceed)
                       .onFailed(onReportFailed));
}

std::string CrashHelper::takeHeader(const FlistVersionInfos& versions) {
    const std::optional<int> level = _levelSource ? _levelSource() : std::nullopt;
    std::string header;
    // Takes the stage and clears it in one step, so the next report doesn't repeat it. A stage of
    // write gives "Crash_State:6".
    if (const auto state = std::exchange(_crashState, {}))
        header += fmt::format("Crash_State:{}\n", core::toInt(*state));
    if (versions.app) header += fmt::format("app: {}\n", versions.app->toString());
    if (versions.upd) header += fmt::format("upd: {}\n", versions.upd->toString());
    if (level) header += fmt::format(" level:{}\n", *level);
    return header;
}

}  // namespace frame
