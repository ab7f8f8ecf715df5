#include "core/log.h"

#include <cstdio>
#include <string>
#include <vector>

namespace core {
namespace {

thread_local std::vector<const LogRedirect::Sink*> sinks;

}  // namespace

void logLine(std::string_view line) {
    if (!sinks.empty()) return (*sinks.back())(line);
    // One write a line, so that lines of different threads do not mix.
    const std::string text = std::string(line) + '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

LogRedirect::LogRedirect(Sink sink) : _sink(std::move(sink)) {
    sinks.push_back(&_sink);
}

LogRedirect::~LogRedirect() {
    std::erase(sinks, &_sink);
}

}  // namespace core
