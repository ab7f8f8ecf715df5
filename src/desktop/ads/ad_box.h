#pragma once

#include "desktop/stand_in_box.h"

namespace desktop {

/// The marked placeholder of a full-screen ad, which completes by itself when its bar has filled.
class AdBox : public StandInBox {
public:
    static constexpr float kSeconds = 4;

    /// `titleKey` and `helpKey` name texts.
    AdBox(std::string_view titleKey, std::string_view helpKey, OnLeave onLeave = {});
};

}  // namespace desktop
