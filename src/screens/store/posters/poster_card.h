#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/sprite.h"
#include "player/amounts.h"
#include "ui/kit/buttons.h"
#include "ui/kit/text.h"

namespace screens {

/// A poster's picture with its title and close button. Every part that can be added has its place on the picture.
class PosterCard : public engine::Sprite {
public:
    PosterCard(std::string_view picture, std::string_view title, ui::Callback onClose);

    /// Either of these fills the tray under the scene. `unlimitedEnergy` comes last, as energy without limit for that
    /// long.
    void addGoods(const player::Rewards& goods, std::optional<core::Seconds> unlimitedEnergy = {});
    void addHelp(std::string_view words);
    /// Either of these goes on a plate above the tray.
    void addCountdown(std::function<core::Seconds()> remaining, ui::CountdownForm form = ui::CountdownForm::clock);
    void addCaption(std::string_view words);

    /// Struck through, above the button.
    void addListPrice(player::Cents price);
    void addMainButton(std::string words, ui::ButtonColor color, ui::Callback onTap);
    /// Tells a player who has never paid that buying removes the ads; any other sees `payerBadge`, if there is one.
    void addBadge(std::string_view payerBadge = {});

private:
    engine::Vec2 belowTop(float depth) const { return {0, height() / 2 - depth}; }
    engine::Vec2 aboveBottom(float rise) const { return {0, rise - height() / 2}; }
};

/// In the top right corner of a framed picture, `depth` below its top edge.
void addPosterClose(engine::Node& picture, float depth, ui::Callback onClose);

}  // namespace screens
