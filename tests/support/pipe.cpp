#include "support/pipe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

namespace support {

Pipe::Pipe(std::string path) : _path(std::move(path)) {
    if (::mkfifo(_path.c_str(), 0600) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make the pipe " + _path);
    }
    _releaser = std::jthread([path = _path](const std::stop_token& stop) {
        constexpr auto kPause = std::chrono::milliseconds(100);
        while (!stop.stop_requested()) {
            // This opens only while a reader has the pipe open, and closing it again gives that reader its end.
            if (const int end = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); end >= 0) ::close(end);
            std::this_thread::sleep_for(kPause);
        }
    });
}

}  // namespace support
