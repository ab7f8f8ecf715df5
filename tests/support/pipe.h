#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace support {

/// A named pipe that nobody writes to, made where a file could be. Whoever opens it to read would wait for ever, so
/// while it lives such a reader is soon let go with an end of file: a test that reaches it then fails, not hangs.
class Pipe {
public:
    explicit Pipe(std::string path);

    const std::string& path() const { return _path; }
    /// How many times a reader had to be let go: none, unless one waited on the pipe.
    int readersLetGo() const { return *_readersLetGo; }

private:
    std::string _path;
    std::shared_ptr<std::atomic<int>> _readersLetGo = std::make_shared<std::atomic<int>>(0);
    std::jthread _releaser;
};

}  // namespace support
