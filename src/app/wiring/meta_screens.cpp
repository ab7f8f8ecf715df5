/*
 * Fills the maker slots for the bag, energy, sign-in, wheel, settings, prompt and task screens.
 * Each slot gets ui::make for one class, so a further screen needs its include, its member in
 * ui::ScreenMakers and one line in the function. The order of the assignments has no effect, as
 * none of them reads another slot.
 */
#include "app/wiring/wiring.h"
#include "screens/map/bag/layer_bag.h"
#include "screens/map/energy/layer_energy.h"
#include "screens/map/energy/layer_energy_buy.h"
#include "screens/map/fly_in/layer_common_bonus.h"
#include "screens/map/prompts/layer_congrat.h"
#include "screens/map/prompts/layer_notice.h"
#include "screens/map/prompts/layer_rate.h"
#include "screens/map/settings/layer_redeem.h"
#include "screens/map/settings/layer_setting.h"
#include "screens/map/sign_in/layer_signin.h"
#include "screens/map/tasks/layer_new_bie.h"
#include "screens/map/wheel/layer_spin.h"
#include "screens/map/wheel/layer_video.h"
#include "ui/hub/screen_makers.h"

namespace app {

void wireMetaScreens(ui::ScreenMakers& makers) {
    using namespace screens;
    makers.layerCommonBonus = ui::make<LayerCommonBonus>;
    makers.layerEnergy = ui::make<LayerEnergy>;
    makers.layerEnergyBuy = ui::make<LayerEnergyBuy>;
    makers.layerSignin = ui::make<LayerSignin>;
    makers.layerSpin = ui::make<LayerSpin>;
    makers.layerVideo = ui::make<LayerVideo>;
    // Slot and class differ in name here: whoever calls layerBaggage gets a LayerBag.
    makers.layerBaggage = ui::make<LayerBag>;
    makers.layerSetting = ui::make<LayerSetting>;
    makers.layerRedeem = ui::make<LayerRedeem>;
    makers.layerRate = ui::make<LayerRate>;
    makers.layerNotice = ui::make<LayerNotice>;
    makers.layerCongrat = ui::make<LayerCongrat>;
    makers.layerNewBie = ui::make<LayerNewBie>;
}

}  // namespace app
