#pragma once

#include <string>
#include <thread>

namespace support {

/// A named pipe that nobody writes to, made where a file could be. Whoever opens it to read would wait for ever, so
/// while it lives such a reader is soon let go with an end of file: a test that reaches it then fails, not hangs.
class Pipe {
public:
    explicit Pipe(std::string path);

    const std::string& path() const { return _path; }

private:
    std::string _path;
    std::jthread _releaser;
};

}  // namespace support
