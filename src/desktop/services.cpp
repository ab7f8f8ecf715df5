#include "desktop/services.h"

#include "desktop/device/device_helper.h"
#include "frame/services.h"

namespace desktop {

Services::Services(frame::Services& frame) {
    installDeviceHelper(frame.bridge);
}

}  // namespace desktop
