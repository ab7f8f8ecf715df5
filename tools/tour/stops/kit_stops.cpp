/*
 * Draws the building blocks of the interface on their own, with no event or server behind them.
 * showPanel sets up an empty panel over the backdrop, and showControls and showList fill it.
 * message instead takes a function that opens a popup and gives the result time to settle. Most
 * controls get empty callbacks, as they are there to be looked at.
 */
#include "engine/scene/layer.h"
#include "tour/stop.h"
#include "ui/kit.h"
#include "ui/kit/list.h"
#include "ui/tips/mask_layer.h"
#include "ui/widgets/audio_sprite.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/circle_sprite.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/topfactor_sprite.h"

namespace tour {
namespace {

using namespace ui;
using core::ToolType;
using harness::Harness;

// The backdrop replaces the scene, so it has to come first; the grey layer and the panel then go
// into the new one. The panel belongs to that scene, and the reference returned is good for as
// long as the scene keeps it.
Panel& showPanel(Harness& game, const PanelLook& look) {
    showBackdrop(game);
    services().customManager.addLayerGray();
    return placeAt(game.scene().addAt<Panel>(200, engine::Size{560, 860}, text(res::text::help), look), {0, -20});
}

void showControls(Harness& game) {
    using enum player::RewardName;
    Panel& panel = showPanel(game, {});
    // Buttons of different colours and sizes, with a price, an icon or plain text. The trailing {}
    // is the empty callback.
    addButton(panel, {0, 310}, {.text = text(res::text::play), .size = kLargeButton}, {});
    addButton(panel, {-115, 220},
              {.text = text(res::text::buy), .color = ButtonColor::orange, .price = {{ToolType::diamond, 25}}}, {});
    addButton(panel, {115, 220}, {.text = text(res::text::free), .color = ButtonColor::purple, .icon = res::VIDEO}, {});
    addButton(panel, {-155, 140}, {.text = text(res::text::cancel), .color = ButtonColor::red, .size = kSmallButton},
              {});
    addButton(panel, {0, 140}, {.text = text(res::text::share), .color = ButtonColor::blue, .size = kSmallButton}, {});
    // Disabled after it is built, to have that look in the picture next to the enabled buttons.
    addButton(panel, {155, 140}, {.text = text(res::text::Claim), .size = kSmallButton}, {}).disable();

    auto& inset = addInset(panel, {0, 20}, {480, 136});
    addRewardRow(inset, {}, {{coin2, 3000}, {limitrearrange, 2}, {energy, 1}, {forceremove, 3}}, 450);
    addPrice(panel, {-160, -90}, {ToolType::coin, 10000});
    // The time left is a constant, so the countdown reads the same whenever the picture is drawn.
    addCountdown(panel, {40, -90}, [] { return 2 * core::kDay + 4000; });
    placeAt(panel.add<CircleSprite>(12), {200, -90});
    placeAt(panel.add<ProgressBar>(engine::Size{360, 36}, res::BAR_GREEN), {-40, -155}).setProgress(7, 12);
    placeAt(panel.add<CheckBox>(true), {200, -155});
    placeAt(panel.add<AudioSprite>(AudioSprite::Kind::sound), {-150, -235});
    // Switched off, while the sound button beside it keeps the state it was built with, so both
    // looks are seen.
    placeAt(panel.add<AudioSprite>(AudioSprite::Kind::music), {0, -235}).setState(false);
    addIconButton(panel, {150, -235}, res::HELP, {});
    placeAt(panel.add<TopfactorSprite>(TopfactorSprite::Kind::coin), {-110, -330}).setNumber(123456);
    placeAt(panel.add<TopfactorSprite>(TopfactorSprite::Kind::energy), {110, -330});
    // One step is enough, since the panel is put straight into the scene and not opened as a
    // popup.
    game.step();
}

void showList(Harness& game, Skin skin) {
    // The hard mark is set for both skins, so the two list pictures differ in the skin alone.
    Panel& panel = showPanel(game, {.skin = skin, .hardMark = true});
    const std::vector titles{text(res::text::RULES), text(res::text::help), text(res::text::tip)};
    placeAt(panel.add<Tabs>(440, titles, nullptr), {0, 325});
    // Fills the card of one row. Rows count from 0 while the avatars and level numbers count from
    // 1, so the ten rows show levels 1 to 10.
    const auto fill = [](engine::Node& card, int index) {
        addPicture(card, {-185, 2}, avatarPicture(index + 1), 72);
        addText(card, {-135, 2}, text(res::text::level_format, index + 1), kBody.left());
        addButton(card, {155, 0}, {.text = text(res::text::Claim), .size = kSmallButton}, {});
    };
    // The same skin goes to the panel and to the list; they take it separately and have to match.
    addList(panel, {0, -45}, {490, 686}, {.count = [] { return 10; }, .fill = fill}, skin);
    game.step();
}

/// A stop for what `open` brings up over the backdrop.
Stop message(std::string name, std::function<void(Harness&)> open) {
    // duringEvent is not involved here, so the backdrop and the settling run are supplied by this
    // wrapper.
    return {std::move(name), [open = std::move(open)](Harness& game) {
                showBackdrop(game);
                open(game);
                game.run(kSettleSeconds);
            }};
}

}  // namespace

// The panel stops are not wrapped in message because showPanel already puts up the backdrop.
Stops kitStops() {
    return {
        {"controls", showControls},
        {"list", [](Harness& game) { showList(game, Skin::normal); }},
        {"list-hard", [](Harness& game) { showList(game, Skin::hard); }},
        message("tip", [](Harness&) { services().customManager.showTips(text(res::text::network_error), {}, true); }),
        message("toast-and-mask",
                [](Harness& game) {
                    // The mask is in the scene before the toast is asked for, so the picture shows
                    // the two together.
                    game.scene().add<MaskLayer>(engine::Vec2{300, 300}, engine::Size{64, 64});
                    services().customManager.addLayerSendTip(text(res::text::network_error));
                }),
    };
}

}  // namespace tour
