#pragma once

#include "ui/popup/pop_layer.h"

namespace screens {

/// The tutorial before a level, or the tip about the raging ox during one. Any touch closes it.
/// It shares a parent with a dimmer of its own, and takes that parent along when it closes.
class LayerGuide : public ui::PopLayer {
public:
    explicit LayerGuide(int level);

protected:
    void CloseFunc() override;
    /// However it leaves, the level is told to go on.
    void onExit() override;

private:
    engine::Node& showDialog(engine::Size room);
    void addRagingOx();

    bool _isOx;
};

}  // namespace screens
