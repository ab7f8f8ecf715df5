#pragma once

#include "frame/ui/base_layer.h"
#include "screens/map/hud/icon_kinds.h"
#include "ui/callback.h"
#include "ui/hub/event_posters.h"
#include "ui/hub/roles.h"

namespace ui {
class TopfactorSprite;
}

namespace screens {

class CloudCurtain;
class MainFrameIcon;

/// The heads-up display over the map: three counters, the settings button and the plus bar, a column of event and
/// offer icons on either side, and the curtain. Icons come and go only on the tick after `updateMainFrameIcon`.
class LayerMainFrame : public frame::BaseLayer, public ui::MapDisplay {
public:
    LayerMainFrame();

    void closeCloud(ui::Callback done);
    void openCloud(ui::Callback done);
    /// Null while that icon is not shown.
    MainFrameIcon* getIcon(MainFrameIconKind kind) const;

    std::unique_ptr<engine::Node> createEnergyIcon() override;
    /// Goes back to the cover.
    bool onKeyBackClicked() override;

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    void addAll();
    void checkIconState();
    void layOutColumn(IconRules::Column column, engine::Vec2 top, float bottom);
    void flyToPlus(ui::MapIcon icon);

    CloudCurtain& _curtain;
    ui::TopfactorSprite& _energyIcon;
    ui::TopfactorSprite& _coinIcon;
    ui::TopfactorSprite& _diamondIcon;
    engine::Node& _icons;
    engine::Node& _settingsButton;
    engine::Node& _plusIcon;
    bool _enableRefresh = true;
    /// The next layout builds every icon anew.
    bool _recreateIcon = false;
};

}  // namespace screens
