#pragma once

#include "core/json.h"

namespace frame {
struct Host;
}

namespace harness {

/// The profile that the data folder's save file holds once the writes asked for so far are done; absent when there is
/// none, or it can't be read.
core::JsonReader savedProfile(frame::Host& host);

}  // namespace harness
