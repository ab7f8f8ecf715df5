#pragma once

#include "rig/rig.h"

namespace fuzz {

/// A rig with a new player, in which nothing reaches the disk.
rig::Rig& freshRig();

/// Does what the screens do with a profile and a calendar, since a bad value shows only where it is used.
void exercise(rig::Rig& rig);

}  // namespace fuzz
