#pragma once

#include "core/json.h"

namespace frame {
struct Host;
}

namespace harness {

/// The profile that the data folder's save file holds at this moment; absent when there is none, or it can't be read.
core::JsonReader savedProfile(frame::Host& host);

}  // namespace harness
