/*
 * Lays out the map's heads-up display and keeps it current. Refresh events do not touch the icon
 * columns themselves: they raise `_enableRefresh`, and perhaps `_recreateIcon`, and the next
 * `update` runs `addAll`. That first adds and removes icons as the rules ask, then hangs them in
 * columns measured from the counters' positions. No list of icons is kept, as `getIcon` finds them
 * by the kind they carry as tag.
 */
#include "screens/map/hud/layer_main_frame.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/services.h"
#include "res/map.h"
#include "screens/map/hud/cloud_curtain.h"
#include "screens/map/hud/hud_layout.h"
#include "screens/map/hud/icon_bar_sprite.h"
#include "screens/map/hud/main_frame_icon.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using Counter = TopfactorSprite::Kind;

/// From the middle of a counter to the top of the column under it: outwards, and down.
constexpr engine::Vec2 kColumnOffset{34, 54};
constexpr float kIconGap = 6;
constexpr float kEdgeGap = 10;

Callback shopOpener(ShopKind kind) {
    return [kind] { services().customManager.addLayerShop(kind); };
}

NodeButton& addSettingsButton(engine::Node& display) {
    NodeButton& button =
        addIconButton(display, {}, res::SETTINGBTN, [] { services().customManager.addLayerSetting(); });
    styleHudButton(button);
    return button;
}

}  // namespace

LayerMainFrame::LayerMainFrame()
    : _curtain(add<CloudCurtain>()),
      _energyIcon(addCounter(*this, Counter::energy, [] { services().customManager.addLayerEnergy(); })),
      _coinIcon(addCounter(*this, Counter::coin, shopOpener(ShopKind::coins))),
      _diamondIcon(addCounter(*this, Counter::diamond, shopOpener(ShopKind::diamonds))),
      _icons(add()),
      _settingsButton(addSettingsButton(*this)),
      _plusIcon(add<IconBarSprite>()) {
    setTag(frame::LayerTag::layerMainFrame);
    _energyIcon.bindTimeCounter();
    // Reads the counters' positions and moves the button and the bar, so all of these must exist.
    // `_enableRefresh` starts true, so the first tick lays out once more, which covers requests
    // made before `onEnter` listens.
    addAll();
    scheduleUpdate();
}

void LayerMainFrame::closeCloud(Callback done) {
    _curtain.close(std::move(done));
}

void LayerMainFrame::openCloud(Callback done) {
    _curtain.open(std::move(done));
}

MainFrameIcon* LayerMainFrame::getIcon(MainFrameIconKind kind) const {
    return _icons.childByTag<MainFrameIcon>(static_cast<int>(kind));
}

std::unique_ptr<engine::Node> LayerMainFrame::createEnergyIcon() {
    return _energyIcon.copyIcon();
}

bool LayerMainFrame::onKeyBackClicked() {
    services().customManager.backToCover();
    return true;
}

void LayerMainFrame::onEnter() {
    BaseLayer::onEnter();
    engine::Events& events = engine::events();
    keepUntilExit(events.on(frame::EVENT_UPDATE_LAYERMAINFRAME, [this] {
        for (TopfactorSprite* counter : {&_energyIcon, &_coinIcon, &_diamondIcon}) counter->updateData();
    }));
    keepUntilExit(events.on(frame::EVENT_REFRESH_MAINFRAMEICON, [this](const engine::Event& event) {
        const auto* refresh = event.as<IconRefresh>();
        _enableRefresh = true;
        // A pending rebuild survives a later plain refresh in the same tick. An event without an
        // `IconRefresh` counts as plain.
        _recreateIcon = _recreateIcon || (refresh && refresh->withReCreate);
    }));
    keepUntilExit(events.on(frame::EVENT_REFRESH_ICONHIDE, [this](const engine::Event& event) {
        if (const auto* icon = event.as<MapIcon>()) flyToPlus(*icon);
    }));
    keepUntilExit(events.on(EVENT_HIDE_TOP, [this](const engine::Event& event) {
        const auto* hidden = event.as<HiddenCounters>();
        // Without a `HiddenCounters` both counters are shown again.
        _coinIcon.setVisible(!hidden || !hidden->coins);
        _diamondIcon.setVisible(!hidden || !hidden->diamonds);
    }));
}

void LayerMainFrame::update(float) {
    // The flag is cleared before the work, so that a refresh asked for during `addAll` is kept for
    // the next tick.
    if (std::exchange(_enableRefresh, false)) addAll();
}

void LayerMainFrame::addAll() {
    checkIconState();
    const float rowTop = bottomRowTop();
    // Half the button's size, used for the bar too: a button 80 wide stands at x = 10 + 40 = 50,
    // and the bar 50 from the right edge.
    const engine::Vec2 inset = _settingsButton.contentSize().center();
    _settingsButton.setPosition(kEdgeGap + inset.x, rowTop - inset.y);
    _plusIcon.setPosition(width() - kEdgeGap - inset.x, rowTop - inset.y);

    // With the energy counter at (100, 900) the left column hangs from (66, 846). The right one
    // mirrors it: a diamond counter at (500, 900) gives (534, 846).
    layOutColumn(IconRules::Column::left, _energyIcon.position() - kColumnOffset, rowTop);
    layOutColumn(IconRules::Column::right, _diamondIcon.position() + engine::Vec2{kColumnOffset.x, -kColumnOffset.y},
                 rowTop);
}

void LayerMainFrame::checkIconState() {
    if (std::exchange(_recreateIcon, false)) _icons.removeAllChildren();
    for (const IconRules& rules : allIconRules()) {
        MainFrameIcon* icon = getIcon(rules.kind);
        const bool isDue = rules.isShown(services().player);
        if (isDue && !icon) _icons.add<MainFrameIcon>(rules);
        if (!isDue && icon) icon->removeFromParent();
    }
}

/// A column that would reach below `bottom` shrinks to fit.
void LayerMainFrame::layOutColumn(IconRules::Column column, engine::Vec2 top, float bottom) {
    std::vector<MainFrameIcon*> icons;
    float length = 0;
    for (const IconRules& rules : allIconRules()) {
        MainFrameIcon* icon = getIcon(rules.kind);
        if (!icon || rules.column != column) continue;
        icons.push_back(icon);
        length += icon->height() + kIconGap;
    }
    // Every icon counts with a gap below it, the last included. Five icons 88 high need 5 * 94 =
    // 470; with 376 to hang in, the scale is 0.8.
    const float scale = length > top.y - bottom ? (top.y - bottom) / length : 1;
    for (MainFrameIcon* icon : icons) {
        if (icon->getScale() != scale) icon->setScale(scale);
        icon->FuncScale();
        icon->setPosition(top.x, top.y - scale * icon->height() / 2);
        top.y -= scale * (icon->height() + kIconGap);
    }
}

void LayerMainFrame::flyToPlus(MapIcon icon) {
    const MainFrameIconKind kind = icon == MapIcon::mail ? MainFrameIconKind::mail : MainFrameIconKind::signin;
    const MainFrameIcon* source = getIcon(kind);
    if (!source) return;
    // A copy flies, so a layout may remove the icon meanwhile. The icon's position is in the space
    // of `_icons` but is used in the layer's, so `_icons` must stay unmoved and unscaled.
    auto& copy = add<engine::Sprite>(rulesOf(kind).picture);
    copy.setPosition(source->position());
    copy.run(actionModel::getMoveByAndFade(_plusIcon.position(), [&copy] { copy.removeFromParent(); }));
}

}  // namespace screens
