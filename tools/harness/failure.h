#pragma once

#include <stdexcept>

namespace harness {

/// The game reported an error, or did not do what was waited for. It fails the test, or ends the tool.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace harness
