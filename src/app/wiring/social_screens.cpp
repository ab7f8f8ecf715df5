/*
 * Fills the maker slots for the friends, mail, profile and score screens. All but the leader board
 * go through ui::make; that one has a lambda of its own, because its slot is called with two flags
 * and the screen takes one.
 */
#include "app/wiring/wiring.h"
#include "screens/social/friends/layer_add.h"
#include "screens/social/friends/layer_addfriend.h"
#include "screens/social/friends/layer_ask_unlock.h"
#include "screens/social/friends/layer_send_ask_lives.h"
#include "screens/social/mail/layer_mail_box.h"
#include "screens/social/profile/layer_edit_guide.h"
#include "screens/social/profile/layer_edit_profile.h"
#include "screens/social/profile/layer_fb_loading.h"
#include "screens/social/scores/leader_board.h"
#include "ui/hub/screen_makers.h"

namespace app {

void wireSocialScreens(ui::ScreenMakers& makers) {
    using namespace screens;
    makers.layerMailBox = ui::make<LayerMailBox>;
    makers.layerEditProfile = ui::make<LayerEditProfile>;
    makers.layerEditGuide = ui::make<LayerEditGuide>;
    makers.layerAddfriend = ui::make<LayerAddfriend>;
    makers.layerAdd = ui::make<LayerAdd>;
    makers.layerAskUnlock = ui::make<LayerAskUnlock>;
    makers.layerSendAskLives = ui::make<LayerSendAskLives>;
    makers.layerFBLoading = ui::make<LayerFBLoading>;
    // Only the second flag reaches the screen: calls with (true, false) and (false, false) both
    // build LeaderBoard(false).
    makers.layerLeaderBoard = [](bool /*fromStart*/, bool isDifficult) {
        return std::make_unique<LeaderBoard>(isDifficult);
    };
}

}  // namespace app
