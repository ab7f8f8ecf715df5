#include "platform/preferences.h"

#include "core/json.h"
#include "core/log.h"
#include "core/text.h"
#include "platform/files/file_util.h"
#include "platform/http/curl_http.h"

namespace platform {
namespace {

/// Each value is a small setting or a copy of one server answer: the sale, the super pack and the events of the
/// server clock, the offers started and claimed, the notes and the patch list. None of these seven is longer than the
/// longest answer taken, and a text can take twice its length as a value in the file.
constexpr std::size_t kLargestFile = 7 * 2 * HttpLimits{}.maxReplyBytes + (64 << 10);

}  // namespace

namespace {

/// The game and the stand-ins behind its bridge keep a few dozen preferences.
constexpr std::size_t kMostPreferences = 1000;

}  // namespace

Preferences::Preferences(FileUtil& files) : _files(files), _path(files.getWritablePath() + "preferences.json") {
    const auto text = _files.readFile(_path, kLargestFile);
    // The save relies on what they hold, such as the login that the next start resumes, so it must not go on alone.
    if (!text && !_files.isMissing(_path)) _files.keepWritableFolder(text.error().message);
    for (const auto& [key, value] : core::JsonReader::parse(text ? *text : std::string()).members(kMostPreferences)) {
        _values.emplace(key, value.textOr(value.dump()));
    }
}

std::string Preferences::getStringForKey(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

bool Preferences::getBoolForKey(std::string_view key, bool fallback) const {
    const std::string text = getStringForKey(key);
    return text == "true" || (text != "false" && fallback);
}

std::int64_t Preferences::getIntegerForKey(std::string_view key, std::int64_t fallback) const {
    return core::parseInteger(getStringForKey(key)).value_or(fallback);
}

void Preferences::setStringForKey(std::string_view key, std::string_view value) {
    if (const auto found = _values.find(key); _isSaved && found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), value);
    save();
}

void Preferences::setBoolForKey(std::string_view key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}

void Preferences::setIntegerForKey(std::string_view key, std::int64_t value) {
    setStringForKey(key, std::to_string(value));
}

void Preferences::save() {
    core::Json document = core::Json::object();
    for (const auto& [key, value] : _values) document.add(key, value);
    const auto written = _files.writeFile(_path, document.dump());
    _isSaved = static_cast<bool>(written);
    if (!written) core::logLine(written.error().message);
}

}  // namespace platform
