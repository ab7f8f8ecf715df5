#include "support/paths.h"

namespace support {

std::filesystem::path sourceDir() {
    return SOURCE_DIR;
}
std::filesystem::path binaryDir() {
    return BINARY_DIR;
}

}  // namespace support
