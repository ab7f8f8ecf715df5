#pragma once

#include "engine/scene/layer.h"
#include "ui/callback.h"

namespace screens {

/// Two banks of cloud that meet over the map. The tap gate is off from when they start to close until they have
/// opened again, or have left the stage. A new movement replaces the one under way, and its callback.
class CloudCurtain : public engine::Layer {
public:
    CloudCurtain();

    void close(ui::Callback done);
    void open(ui::Callback done);

protected:
    void onExit() override;

private:
    /// From 0, out of sight, to 1, covering the screen.
    void setClosure(float closure);
    void moveTo(float closure, ui::Callback done);

    engine::Node& _cloudDown;
    engine::Node& _cloudUp;
    float _closure = 0;
};

}  // namespace screens
