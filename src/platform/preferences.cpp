#include "platform/preferences.h"

#include "core/json.h"
#include "core/log.h"
#include "core/server_answers.h"
#include "core/text.h"
#include "platform/files/file_util.h"
#include "platform/files/write_queue.h"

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
    // Their next copy comes first on the disk, from before anything else is made there.
    files.keepRoomFor(pathIn(files));
    return std::move(found.values);
}

Preferences::Preferences(FileUtil& files)
    : _files(files), _path(pathIn(files)), _ownWrites(std::make_unique<WriteQueue>()), _writes(_ownWrites.get()) {
    take(read(files));
}

Preferences::Preferences(FileUtil& files, WriteQueue& writes, Values stored)
    : _files(files), _path(pathIn(files)), _writes(&writes) {
    _files.keepRoomFor(_path);
    take(std::move(stored));
}

void Preferences::take(Values stored) {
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
    if (_isAside) _isSaved = !*_asideFailed;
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
    // Once a write of the queue is aside, the next waits behind it, so that the files change in the order of the
    // changes.
    _isAside = _bytes > kLongestWrittenAtOnce || !_writes->isIdle();
    if (!_isAside) return void(_isSaved = write(_files, _path, _values));
    _writes->post(_files, _path, [write, path = _path, values = _values, failed = _asideFailed](FileUtil& files) {
        const bool written = write(files, path, values);
        *failed = !written;
        return written;
    });
}

}  // namespace platform
