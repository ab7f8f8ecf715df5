#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class FileUtil;

/// The key-value preference store, kept as "preferences.json" in the writable folder. Each change is written at once;
/// one that can't be is logged, holds for this run, and goes out with the next write.
class Preferences {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// What the file holds. A missing or damaged file gives an empty store. One that can't be read at all, or that is
    /// not a regular file, is kept: then nothing in the data folder is changed for the rest of the run.
    static Values read(FileUtil& files);
    /// The longest file that read() takes: its values at their longest, each a small setting or a copy of what server
    /// answers hold.
    static std::size_t largestFile(const FileUtil& files);

    explicit Preferences(FileUtil& files) : Preferences(files, read(files)) {}
    /// Takes what read() found, so that the file is read once.
    Preferences(FileUtil& files, Values stored);

    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;
    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    std::int64_t getIntegerForKey(std::string_view key, std::int64_t fallback = 0) const;

    void setStringForKey(std::string_view key, std::string_view value);
    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, std::int64_t value);

private:
    void save();

    FileUtil& _files;
    std::string _path;
    Values _values;
    bool _isSaved = true;
};

}  // namespace platform
