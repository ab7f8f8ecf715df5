#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace screens {

/// The rays behind a result's stars: golden for a win, pale for a loss. Add them before the panel.
void addBackLight(engine::Node& popup, engine::Vec2 at, bool isVictory);

/// Spots that twinkle above and beside a panel. Put it on the panel's middle.
class Twinkles : public engine::Node {
public:
    explicit Twinkles(engine::Size panelSize);

protected:
    void update(float seconds) override;

private:
    engine::Vec2 getPos() const;

    engine::Size _panelSize;
    std::vector<engine::Node*> _light;
};

}  // namespace screens
