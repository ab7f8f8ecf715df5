/*
 * Fills the event slots of the screen makers with functions that build the concrete screens.
 * Nothing is built here: ui::make is named for each class but not called, so a screen comes into
 * being only when its maker is used. Code that opens a screen through ScreenMakers therefore needs
 * none of the headers included here.
 */
#include "app/wiring/wiring.h"
#include "screens/events/cake/layer_cake_exchange.h"
#include "screens/events/cake/layer_cake_help.h"
#include "screens/events/cake/layer_cake_time.h"
#include "screens/events/cake/layer_make_cake.h"
#include "screens/events/christmas/layer_chris_help.h"
#include "screens/events/christmas/layer_christmas_dun.h"
#include "screens/events/contest/layer_compete.h"
#include "screens/events/contest/layer_competing.h"
#include "screens/events/contest/layer_resend.h"
#include "screens/events/contest/layer_vs_claim.h"
#include "screens/events/contest/layer_vs_reward.h"
#include "screens/events/copy/layer_copy.h"
#include "screens/events/copy/layer_copy_end.h"
#include "screens/events/copy/layer_copy_help.h"
#include "screens/events/copy/layer_copy_rank.h"
#include "screens/events/copy/layer_copy_start.h"
#include "screens/events/copy/layer_gift.h"
#include "screens/events/easter/layer_easter_help.h"
#include "screens/events/easter/layer_easter_redeem.h"
#include "screens/events/fish/layer_dun_des.h"
#include "screens/events/fish/layer_dun_pop.h"
#include "screens/events/fish/layer_dungeons.h"
#include "ui/hub/screen_makers.h"

namespace app {

// Each slot bears the name of its class with a small first letter, and the pairing is made by
// hand. A new event screen needs its header above, a slot in ScreenMakers and a line here. The
// order of the lines does not matter, as no assignment reads another.
void wireEventScreens(ui::ScreenMakers& makers) {
    using namespace screens;
    makers.layerCopy = ui::make<LayerCopy>;
    makers.layerCopyStart = ui::make<LayerCopyStart>;
    makers.layerCopyEnd = ui::make<LayerCopyEnd>;
    makers.layerCopyRank = ui::make<LayerCopyRank>;
    makers.layerCopyHelp = ui::make<LayerCopyHelp>;
    // This screen belongs with the copy event, although its name does not say so.
    makers.layerGift = ui::make<LayerGift>;

    makers.layerCompete = ui::make<LayerCompete>;
    makers.layerCompeting = ui::make<LayerCompeting>;
    makers.layerVsReward = ui::make<LayerVsReward>;
    makers.layerVsClaim = ui::make<LayerVsClaim>;
    makers.layerResend = ui::make<LayerResend>;

    makers.layerEasterRedeem = ui::make<LayerEasterRedeem>;
    makers.layerEasterHelp = ui::make<LayerEasterHelp>;

    makers.layerChristmasDun = ui::make<LayerChristmasDun>;
    makers.layerChrisHelp = ui::make<LayerChrisHelp>;

    // These three come from the fish event's folder, unlike LayerChristmasDun above.
    makers.layerDungeons = ui::make<LayerDungeons>;
    makers.layerDunPop = ui::make<LayerDunPop>;
    makers.layerDunDes = ui::make<LayerDunDes>;

    makers.layerCakeTime = ui::make<LayerCakeTime>;
    makers.layerMakeCake = ui::make<LayerMakeCake>;
    makers.layerCakeExchange = ui::make<LayerCakeExchange>;
    makers.layerCakeHelp = ui::make<LayerCakeHelp>;
}

}  // namespace app
