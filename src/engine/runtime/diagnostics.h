#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Collects what goes wrong while the game goes on.
class Diagnostics {
public:
    /// Notes a missing or broken resource, once for each message, and logs it.
    void reportProblem(std::string message);
    /// Every missing or broken picture, glyph, font, shader and sound so far.
    const std::vector<std::string>& problems() const { return _problems; }
    void clearProblems() { _problems.clear(); }

    /// Receives the message of each exception that leaves a callback. Without a handler they are logged.
    void setErrorHandler(std::function<void(const std::string&)> handler) { _errorHandler = std::move(handler); }

    /// Runs `work`; an exception goes to the error handler instead of the caller.
    template <class Work>
    void guard(Work&& work) {
        try {
            work();
        } catch (...) {
            reportCurrentException();
        }
    }

private:
    void reportCurrentException();

    std::vector<std::string> _problems;
    std::function<void(const std::string&)> _errorHandler;
};

}  // namespace engine
