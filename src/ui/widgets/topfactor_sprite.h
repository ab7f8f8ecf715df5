#pragma once

#include <memory>
#include <string>

#include "ui/controls/node_button.h"

namespace engine {
class AtlasLabel;
class Sprite;
}  // namespace engine

namespace ui {

/// A counter of the player's diamonds, energy or coins, which is also the button that buys more.
/// It shows a change only when told to, so that a reward can fly in first.
class TopfactorSprite : public NodeButton {
public:
    enum class Kind { diamond, energy, coin };

    explicit TopfactorSprite(Kind kind);

    /// Reads the profile again.
    void updateData();
    void setNumber(int number);
    /// Shows the time to the next life, or the rest of the unlimited time, below the counter from now on.
    void bindTimeCounter();

    /// Where the icon is on the screen.
    engine::Vec2 getIconSpritePosition() const;
    /// A copy of the icon, whose position is that on the screen.
    std::unique_ptr<engine::Node> copyIcon() const;

private:
    Kind _kind;
    engine::AtlasLabel* _label;
    engine::Sprite* _unlimitMark;
    engine::Sprite* _iconSprite;
};

/// The number as a counter shows it: above 99999 in thousands, which the glyph for ";" marks.
std::string getConvertNumber(int number);

}  // namespace ui
