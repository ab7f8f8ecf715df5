#include "platform/preferences.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "core/json.h"
#include "core/log.h"
#include "core/server_answers.h"
#include "core/text.h"
#include "platform/files/file_util.h"

namespace platform {
namespace {

/// The game and the stand-ins behind its bridge keep a few dozen preferences.
constexpr std::size_t kMostPreferences = 1000;

/// A file that is written in a frame: it takes well under a millisecond to make.
constexpr std::size_t kLongestWrittenAtOnce = 64 << 10;

std::string pathIn(const FileUtil& files) {
    return files.getWritablePath() + "preferences.json";
}

}  // namespace

/// Writes files on a thread of its own, the latest content that it was given, in the order given.
class Preferences::Writer {
public:
    /// Gives whether it was written.
    using Write = std::function<bool()>;

    ~Writer() {
        {
            const std::scoped_lock lock(_mutex);
            _isEnding = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    /// In place of a write that has not begun.
    void post(Write write) {
        {
            const std::scoped_lock lock(_mutex);
            _next = std::move(write);
        }
        _wake.notify_one();
    }
    bool isIdle() const {
        const std::scoped_lock lock(_mutex);
        return !_next && !_isWriting;
    }
    /// Whether the last write went through.
    bool wasWritten() const {
        const std::scoped_lock lock(_mutex);
        return _wasWritten;
    }

private:
    void run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _next || _isEnding; });
            if (!_next) return;
            const Write write = *std::exchange(_next, std::nullopt);
            _isWriting = true;
            lock.unlock();
            const bool written = write();
            lock.lock();
            _isWriting = false;
            _wasWritten = written;
        }
    }

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::optional<Write> _next;
    bool _isWriting = false;
    bool _isEnding = false;
    bool _wasWritten = true;
    std::thread _thread{[this] { run(); }};
};

// Each value is a small setting or a copy of what server answers hold: the sale (in "p.php"), the super pack (one
// entry of the packs), the events of the server clock, the patch list, the ids of the notes, and the offers started
// and claimed by each player whose offers are kept. A started offer also keeps the path of its icon in the data
// folder, named as its address ends. A text can take twice its length as a value in the file.
std::size_t Preferences::largestFile(const FileUtil& files) {
    using core::longestAnswer;
    namespace answer = core::answer;
    const std::size_t iconPath =
        answer::text(files.getWritablePath().size() + answer::frame("pictures/") + answer::kLongestPictureUrl);
    const std::size_t offers =
        2 * longestAnswer("getAdListNew.php") + core::kMostOffers * (answer::frame(R"(,"path":)") + iconPath);
    const std::size_t copies = longestAnswer("p.php") + longestAnswer("activitygifttime.php") +
                               longestAnswer("activityeventtime.php") + longestAnswer("resource.php") +
                               answer::list(core::kMostNotes, answer::kInt) + core::kMostOfferPlayers * offers;
    return 2 * copies + (64 << 10);
}

Preferences::Found Preferences::find(const FileUtil& files) {
    const std::string path = pathIn(files);
    const auto text = files.readFile(path, largestFile(files));
    Found found;
    if (!text && !files.isMissing(path)) found.unreadable = text.error().message;
    for (const auto& [key, value] : core::JsonReader::parse(text ? *text : std::string()).members(kMostPreferences)) {
        // Any other value is kept as written. It is written out only then: a long text takes long to write.
        std::optional<std::string> text = value.text();
        found.values.emplace(key, text ? std::move(*text) : value.dump());
    }
    return found;
}

Preferences::Values Preferences::take(FileUtil& files, Found found) {
    // The save relies on what they hold, such as the login that the next start resumes, so it must not go on alone.
    if (found.unreadable) files.keepWritableFolder(*found.unreadable);
    return std::move(found.values);
}

Preferences::Preferences(FileUtil& files, Values stored) : _files(files), _path(pathIn(files)) {
    for (auto& [key, value] : stored) {
        _bytes += key.size() + value.size();
        _values.emplace(key, std::make_shared<const std::string>(std::move(value)));
    }
}

Preferences::Preferences(Preferences&&) noexcept = default;
Preferences::~Preferences() = default;

std::string Preferences::getStringForKey(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : *found->second;
}

bool Preferences::getBoolForKey(std::string_view key, bool fallback) const {
    const std::string text = getStringForKey(key);
    return text == "true" || (text != "false" && fallback);
}

std::int64_t Preferences::getIntegerForKey(std::string_view key, std::int64_t fallback) const {
    return core::parseInteger(getStringForKey(key)).value_or(fallback);
}

void Preferences::setStringForKey(std::string_view key, std::string_view value) {
    if (_isAside) _isSaved = _writer->wasWritten() || !_writer->isIdle();
    const auto found = _values.find(key);
    if (_isSaved && found != _values.end() && *found->second == value) return;
    if (found != _values.end()) _bytes -= found->first.size() + found->second->size();
    _bytes += key.size() + value.size();
    _values.insert_or_assign(std::string(key), std::make_shared<const std::string>(value));
    save();
}

void Preferences::setBoolForKey(std::string_view key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void Preferences::setIntegerForKey(std::string_view key, std::int64_t value) {
    setStringForKey(key, std::to_string(value));
}

void Preferences::save() {
    const auto write = [](FileUtil& files, const std::string& path, const Stored& values) {
        core::Json document = core::Json::object();
        for (const auto& [key, value] : values) document.add(key, *value);
        const auto written = files.writeFile(path, document.dump());
        if (!written) core::logLine(written.error().message);
        return static_cast<bool>(written);
    };
    // Once one write is aside, the next waits behind it.
    _isAside = _bytes > kLongestWrittenAtOnce || (_writer && !_writer->isIdle());
    if (!_isAside) return void(_isSaved = write(_files, _path, _values));
    if (!_writer) _writer = std::make_unique<Writer>();
    // With a copy of the gate as it is now, which refuses the write as this one would if the folder is kept.
    _writer->post(
        [write, files = _files, path = _path, values = _values]() mutable { return write(files, path, values); });
}

}  // namespace platform
