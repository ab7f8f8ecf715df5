#pragma once

namespace platform {
class NativeBridge;
class Preferences;
}  // namespace platform

namespace desktop {

/// Stands in for other games' store pages and for the support contact, which are only logged. A game whose page was
/// opened counts as installed from then on; the machine's own software is never looked at.
void installStorePages(platform::NativeBridge& bridge, platform::Preferences& preferences);

}  // namespace desktop
