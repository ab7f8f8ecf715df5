#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "frame/constants/layer_tag.h"
#include "player/store/poster_type.h"
#include "ui/callback.h"
#include "ui/hub/dimmer_stack.h"
#include "ui/hub/event_posters.h"
#include "ui/hub/screen_arguments.h"

namespace board {
struct LevelResult;
struct TargetCounter;
}  // namespace board
namespace player {
class EventTracker;
}

namespace ui {

class LayerSendInfo;
struct ScreenMakers;

/// The popup hub: the one place where popups open and scenes change, so that no screen needs to know another.
/// Unless it says otherwise, an opener raises the dimmer and centres its popup just above; the popup lowers it again.
/// No opener checks whether its popup is open already.
class CustomManager : public DimmerStack, public EventPosters {
public:
    CustomManager(engine::Director& director, player::EventTracker& tracker);
    ~CustomManager();

    /// For `app` to fill in; see "ui/hub/screen_makers.h".
    ScreenMakers& makers() { return *_makers; }

    /// The running scene's direct child with that tag, if it is a T, which may be a role of "ui/hub/roles.h".
    template <class T = engine::Node>
    T* getLayerByTag(frame::LayerTag tag) const {
        return dynamic_cast<T*>(findLayer(tag));
    }
    /// A copy of the map's energy icon, whose position is that on the screen; null outside the map.
    std::unique_ptr<engine::Node> getIconEnergy() const;

    // Scenes.
    /// Under a cover, changes to a new scene for the stored level, or else back to the map.
    void addLoadLayer(bool toGame = false);
    void addNewGame(int level);
    /// Replaces the scene with the map at once.
    void showMap();
    void backToCover();

    // Messages. The texts are shown as they are.
    /// Closes by itself, unless `forceClose` makes it wait for its button. An empty text opens nothing.
    void showTips(std::string_view text, std::optional<int> zOrder = {}, bool forceClose = false);
    void showTipWithSprite(std::unique_ptr<engine::Node> picture);
    /// A toast above everything, without a dimmer. Null when there is no scene.
    LayerSendInfo* addLayerSendTip(std::string_view text, Callback onClose = {}, float delay = 0);

    // Around a level.
    void addLayerStart(int level);
    /// Brings its own dimmer, which lies under the shared one.
    void addLayerGuide(int level);
    /// Closes the tutorial at once, if one is open.
    void closeGuide();
    /// The target banner, on top of the level's display and without a dimmer.
    void addLayerTarget(std::vector<board::TargetCounter> targets);
    void addLayerPause(bool isDifficult);
    void addLayerSureQuit(bool isDifficult);
    void addLayerChooseBoost(bool isDifficult);
    void addLayerBuy(core::ToolType booster);
    void addLayerEndBuy();
    void addLayerEndVictory(const board::LevelResult& result);
    void addLayerAdventureEnd(const board::LevelResult& result);
    void addLayerDeer(Callback onDone);

    // From the map.
    void addLayerEnergy();
    void addLayerEnergyBuy(core::ToolType bag);
    void addLayerSignIn();
    void addLayerSetting();
    void addLayerBaggage();
    void addLayerCode();
    void addLayerNewBie();
    /// Starts one screen's width to the left, as do the fish, Christmas and copy screens, and slides itself in.
    void addLayerChoose();
    void addLayerUnlock(Callback onUnlock);
    void addLayerRate(int reward, bool hasReward);
    void addLayerSpin(bool fromResult = false);
    void addLayerVideo();
    void addLayerNotice();
    void addLayerCongrat();
    /// Above all popups, without a dimmer.
    void addLayerCommonBonus(FlyingRewards rewards, Callback onFinish = {});

    // Friends.
    void addLayerMail();
    void addLayerEditProfile();
    void addLayerEditGuide();
    void addLayerAddfriend();
    void addLayerAdd();
    void addLayerAskUnlock();
    void addLayerSendAskLives(LivesRequest kind);
    void addLayerFBLoading();
    /// Waits below the screen, without a dimmer, for its popup to move it. Null when nothing was opened.
    engine::Node* addLayerLeaderBoard(bool fromStart, bool isDifficult);

    // The store.
    void addLayerShop(ShopKind kind);
    void addLayerNewbiePack();
    void addLayerCalendar();
    /// Every pack offer and event teaser.
    void addLayerPoster(player::ActivityPosterType type);

    // Events.
    void addLayerDungeons();
    void addLayerDunPop();
    void addLayerDunDes();
    void addLayerChrismasDun();
    void addLayerChrismasHelp();
    void addLayerCopy();
    void addCopyStart(int stage);
    void addCopyEnd(const board::LevelResult& result);
    /// Shows a row of the gift table, or else offers the completion gift.
    void addLayerGift(std::optional<int> row = {});
    void addLayerRank();
    void addLayerCopyHelp();
    void addLayerChooseTeam();
    void addLayerVSCompete(bool isEnd = false, Callback onExit = {});
    void addLayerVSReward();
    void addLayerVSClaim(bool isVictory);
    void addLayerResend(Callback onResend, Callback onClose, std::string message);
    void addLayerCakeTime();
    void addLayerMakeCake();
    void addLayerCakeExchange();
    void addLayerCakeHelp();
    void addLayerEasterRedeem();
    void addLayerEasterHelp();

private:
    engine::Node* findLayer(frame::LayerTag tag) const;
    /// Each answers the layer on stage, or null when there is no layer or no scene.
    engine::Node* place(std::unique_ptr<engine::Node> layer, int z, engine::Vec2 offset = {});
    engine::Node* open(std::unique_ptr<engine::Node> popup, float dimming = kDefaultDimming, engine::Vec2 offset = {});
    void openFromSide(std::unique_ptr<engine::Node> screen, float dimming);

    player::EventTracker& _tracker;
    engine::Handle<engine::Node> _guideHolder;
    std::unique_ptr<ScreenMakers> _makers;
};

}  // namespace ui
