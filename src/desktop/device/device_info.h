#pragma once

namespace frame {
class Services;
}

namespace desktop {

/// Stands in for the phone's facts about the installation, and for its store's rating page. It tells nothing about
/// the machine: the install time is that of the first start in this data folder.
void installDeviceInfo(frame::Services& frame);

}  // namespace desktop
