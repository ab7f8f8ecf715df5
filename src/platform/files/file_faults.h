#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The smallest steps of the file layer, each of which can fail by itself.
enum class FileOperation { read, list, create, write, sync, close, rename, makeFolder, remove };

/// Makes chosen file operations fail, so that tests can show what a full disk or a power cut leaves behind.
class FileFaults {
public:
    using Rule = std::function<bool(FileOperation operation, std::string_view path)>;

    /// Fails only the `nth` operation from now, counted from 1.
    void failNth(int nth);
    /// Fails the `nth` operation from now and every later one.
    void failFrom(int nth);
    void failWhen(Rule rule);
    void clear() { failWhen(nullptr); }

    /// Whether an operation was failed since the rule was set. A sweep over `nth` is complete once none was.
    bool hasStruck() const { return _hasStruck; }

    /// Whether a path inside the writable folder is opened one name at a time, as where the system can't be asked to
    /// resolve it beneath the folder at once.
    bool walksEachName() const { return _walksEachName; }
    void walkEachName(bool walks) { _walksEachName = walks; }

    /// Asked by the file layer before each operation.
    bool strikes(FileOperation operation, std::string_view path);

private:
    Rule _rule;
    bool _hasStruck = false;
    bool _walksEachName = false;
};

}  // namespace platform
