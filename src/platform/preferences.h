#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FileUtil;
class WriteQueue;

/// The key-value preference store, kept as "preferences.json" in the writable folder. Each change is written at once,
/// a long file aside, so that no frame waits for it, and always in the order of the changes to it and to the other
/// files of the same write queue; one that can't be written is logged, holds for this run, and goes out with the next
/// write.
class Preferences {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// What the file holds. A missing or damaged file gives an empty store. One that can't be read at all, or that is
    /// not a regular file, is kept: then nothing in the data folder is changed for the rest of the run.
    static Values read(FileUtil& files) { return take(files, find(files)); }
    /// What read() finds, and why the file can't be read at all, if it can't. It leaves the folder's gate as it is, so
    /// that it can run on a thread of its own with a copy of the gate.
    struct Found {
        Values values;
        std::optional<std::string> unreadable;
    };
    static Found find(const FileUtil& files);
    /// The values found, keeping the folder as read() does.
    static Values take(FileUtil& files, Found found);
    /// The longest file that read() takes: its values at their longest, each a small setting or a copy of what server
    /// answers hold.
    static std::size_t largestFile(const FileUtil& files);

    /// With a write queue of its own, whose last write ends before the store does.
    explicit Preferences(FileUtil& files);
    /// Takes what read() found, so that the file is read once, and writes through `writes`, which must outlive it.
    Preferences(FileUtil& files, WriteQueue& writes, Values stored);
    Preferences(Preferences&&) noexcept;
    ~Preferences();

    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;
    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    std::int64_t getIntegerForKey(std::string_view key, std::int64_t fallback = 0) const;

    void setStringForKey(std::string_view key, std::string_view value);
    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, std::int64_t value);

private:
    /// Shared with the writes under way.
    using Stored = std::map<std::string, std::shared_ptr<const std::string>, std::less<>>;

    void take(Values stored);
    void save();

    FileUtil& _files;
    std::string _path;
    Stored _values;
    std::size_t _bytes = 0;
    bool _isSaved = true;
    /// Whether the last write went aside, and then, whether it has failed.
    bool _isAside = false;
    std::shared_ptr<std::atomic<bool>> _asideFailed = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<WriteQueue> _ownWrites;
    WriteQueue* _writes;
};

}  // namespace platform
