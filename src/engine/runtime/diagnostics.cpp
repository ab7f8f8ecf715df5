/*
 * Keeps a list of distinct resource problems, and passes exceptions caught by guard to the error
 * handler or the log.
 */
#include "engine/runtime/diagnostics.h"

#include <algorithm>
#include <exception>

#include "core/log.h"

namespace engine {
namespace {

// Call it from within a catch block: rethrowing with no current exception ends the program.
std::string describeCurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void Diagnostics::reportProblem(std::string message) {
    if (std::ranges::find(_problems, message) != _problems.end()) return;
    core::logLine(message);
    _problems.push_back(std::move(message));
}

void Diagnostics::reportCurrentException() {
    const std::string message = describeCurrentException();
    if (!_errorHandler) return core::log("error: {}", message);
    try {
        // The handler may throw too; that is logged here, so that guard still lets nothing out.
        _errorHandler(message);
    } catch (...) {
        core::log("error: {} (and reporting it failed: {})", message, describeCurrentException());
    }
}

}  // namespace engine
