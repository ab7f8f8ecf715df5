/*
 * Turns both ways of counting into one rule, which strikes asks at each operation.
 */
#include "platform/files/file_faults.h"

#include <cerrno>

namespace platform {

void FileFaults::failNth(int nth) {
    // The count lives in the stored rule: with 3, two calls pass, the third reaches 0 and fails,
    // and later ones go below it.
    failWhen([nth](FileOperation, std::string_view) mutable { return --nth == 0; });
}

void FileFaults::failFrom(int nth) {
    failWhen([nth](FileOperation, std::string_view) mutable { return --nth <= 0; });
}

void FileFaults::failWhen(Rule rule) {
    _rule = std::move(rule);
    _hasStruck = false;
}

bool FileFaults::strikes(FileOperation operation, std::string_view path) {
    if (!_rule || !_rule(operation, path)) return false;
    _hasStruck = true;
    errno = EIO;
    return true;
}

}  // namespace platform
