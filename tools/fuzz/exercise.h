#pragma once

#include "rig/rig.h"

namespace fuzz {

/// A rig in which nothing reaches the disk, whose syncs would leave no time for fuzzing.
struct DisklessRig : rig::Rig {
    DisklessRig() { files.faults().failFrom(1); }
};

/// Does what the screens do with a profile and a calendar, since a bad value shows only where it is used.
void exercise(rig::Rig& rig);

}  // namespace fuzz
