#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "frame/updater/app_version.h"

namespace frame {

class CommandManager;

/// The last stage that the save service reached. The numbers go into crash reports.
enum class CrashState {
    createModel = 1,
    createModelFinish = 2,
    load = 3,
    loadFinish = 4,
    loadFailed = 5,
    write = 6,
    writeFinish = 7,
    writeFailed = 8,
};

/// Reports uncaught errors to the game server, at most one in REPORT_ERROR_INTERVAL.
class CrashHelper {
public:
    static constexpr core::Seconds REPORT_ERROR_INTERVAL = 200;
    /// Starts the log line of each uncaught error.
    static constexpr std::string_view kLogPrefix = "uncaught error: ";

    CrashHelper(CommandManager& commands, const core::Clock& clock) : _commands(commands), _clock(clock) {}

    /// Without a source, reports go out without versions, or without a level.
    void setVersionSource(std::function<FlistVersionInfos()> source) { _versionSource = std::move(source); }
    /// The source gives the level being played while its display is on stage.
    void setLevelSource(std::function<std::optional<int>()> source) { _levelSource = std::move(source); }

    /// Never throws: an error while reporting is only logged.
    void reportError(std::string_view game, std::string_view channel, std::string_view message,
                     std::string_view traceback);
    bool canReportError() const;
    /// Every byte but letters, digits and "_" becomes "%" and two lower-case hexadecimal digits.
    static std::string escape(std::string_view text);

    void dataCreateModel() { _crashState = CrashState::createModel; }
    void dataCreateModelFinish() { _crashState = CrashState::createModelFinish; }
    void dataLoad() { _crashState = CrashState::load; }
    void dataLoadFailed() { _crashState = CrashState::loadFailed; }
    void dataWrite() { _crashState = CrashState::write; }
    void dataWriteFinish() { _crashState = CrashState::writeFinish; }
    void dataWriteFailed() { _crashState = CrashState::writeFailed; }
    void dataClear() { _crashState.reset(); }
    /// Stays until the next stage, or until a report carries it.
    std::optional<CrashState> crashState() const { return _crashState; }

private:
    void sendReport(std::string_view game, std::string_view channel, std::string_view text);
    std::string takeHeader(const FlistVersionInfos& versions);

    CommandManager& _commands;
    const core::Clock& _clock;
    std::function<FlistVersionInfos()> _versionSource;
    std::function<std::optional<int>()> _levelSource;
    std::optional<CrashState> _crashState;
    core::Seconds _lastReportErrorTime = 0;
};

}  // namespace frame
