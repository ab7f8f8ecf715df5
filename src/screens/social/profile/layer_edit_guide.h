#pragma once

#include <string>

#include "ui/popup/pop_layer.h"

namespace screens {

/// Asks a new player for a name. The banner ad stays away while it is open.
class LayerEditGuide : public ui::PopLayer {
public:
    LayerEditGuide();

protected:
    void CloseFunc() override;

private:
    void confirm(const std::string& name);

    bool _hadBanner;
};

}  // namespace screens
