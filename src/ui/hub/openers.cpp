// The hub's catalogue: which screen each opener builds, and where it goes.

#include "frame/layout/layout_util.h"
#include "player/reports/event_tracker.h"
#include "ui/hub/custom_manager.h"
#include "ui/hub/roles.h"
#include "ui/hub/screen_makers.h"

namespace ui {
namespace {

// Replaces the default of 0.5 where a screen asks for a darker background.
constexpr float kDeepDimming = 0.7F;
constexpr float kDimmingOverResult = 0.8F;
// Offsets count from the middle of the scene: this one lifts a popup by 80, and the next lowers it
// by 70.
constexpr engine::Vec2 kAboveScoreStrip{0, 80};
constexpr engine::Vec2 kEventResultOffset{0, -70};
constexpr float kAboveBoosterBar = 170;
constexpr int kFlyInZOrderAbove = 100;

}  // namespace

// Around a level.

void CustomManager::addLayerStart(int level) {
    open(build(_makers->layerStart, level), kDefaultDimming, kAboveScoreStrip);
}

void CustomManager::addLayerPause(bool isDifficult) {
    open(build(_makers->layerPause, isDifficult));
}

void CustomManager::addLayerSureQuit(bool isDifficult) {
    open(build(_makers->layerSureQuit, isDifficult));
}

void CustomManager::addLayerChooseBoost(bool isDifficult) {
    open(build(_makers->layerChooseBoost, isDifficult));
}

void CustomManager::addLayerBuy(core::ToolType booster) {
    // The layout is relative to the parent, so it has to follow open, which attaches the popup.
    // Null means that nothing was opened and there is nothing to lay out.
    if (auto* popup = open(build(_makers->layerBuy, booster))) frame::layoutParentBottom(*popup, 0, kAboveBoosterBar);
}

void CustomManager::addLayerEndBuy() {
    open(build(_makers->layerEndBuy));
}

void CustomManager::addLayerEndVictory(const board::LevelResult& result) {
    open(build(_makers->layerEndVictory, result), kDefaultDimming, kAboveScoreStrip);
}

void CustomManager::addLayerAdventureEnd(const board::LevelResult& result) {
    open(build(_makers->layerAdventureEnd, result), kDefaultDimming, kEventResultOffset);
}

void CustomManager::addLayerDeer(Callback onDone) {
    // The callback is moved on to the screen; the hub keeps no copy of it.
    open(build(_makers->layerDeer, std::move(onDone)));
}

// From the map.

void CustomManager::addLayerEnergy() {
    open(build(_makers->layerEnergy));
}

void CustomManager::addLayerEnergyBuy(core::ToolType bag) {
    open(build(_makers->layerEnergyBuy, bag));
}

void CustomManager::addLayerSignIn() {
    open(build(_makers->layerSignin));
}

void CustomManager::addLayerSetting() {
    open(build(_makers->layerSetting));
}

void CustomManager::addLayerBaggage() {
    open(build(_makers->layerBaggage));
}

void CustomManager::addLayerCode() {
    open(build(_makers->layerRedeem));
}

void CustomManager::addLayerNewBie() {
    open(build(_makers->layerNewBie));
}

void CustomManager::addLayerChoose() {
    // The dimmer is up at once, while the screen still lies one width to the left of the middle.
    openFromSide(build(_makers->layerChoose), kDeepDimming);
}

void CustomManager::addLayerUnlock(Callback onUnlock) {
    open(build(_makers->layerUnlock, std::move(onUnlock)));
}

void CustomManager::addLayerRate(int reward, bool hasReward) {
    open(build(_makers->layerRate, reward, hasReward));
}

void CustomManager::addLayerSpin(bool fromResult) {
    // Logged before the popup is built, so it counts requests, even one that opens nothing.
    _tracker.logVideoFrameOpened();
    // The opacity belongs to the one shared dimmer, not to this popup. When the popup closes,
    // decLayerGray leaves the dimmer at 0.8 unless it is given the opacity that the popup below
    // needs.
    open(build(_makers->layerSpin), fromResult ? kDimmingOverResult : kDefaultDimming);
}

void CustomManager::addLayerVideo() {
    open(build(_makers->layerVideo));
    // Runs whatever open answered.
    _tracker.logPopVideo();
}

void CustomManager::addLayerNotice() {
    open(build(_makers->layerNotice));
}

void CustomManager::addLayerCongrat() {
    open(build(_makers->layerCongrat));
}

void CustomManager::addLayerCommonBonus(FlyingRewards rewards, Callback onFinish) {
    // Goes straight to place, so no dimmer is raised and none has to be lowered afterwards. With
    // no saved z-orders the layer gets 100 + 100 = 200. With three popups open the saved ones are
    // 102 and 104, which gives 204, well above the newest popup at 107. Being even, the result is
    // not taken for a popup when the dimmer looks for the highest one.
    place(build(_makers->layerCommonBonus, std::move(rewards), std::move(onFinish)),
          lastSavedZOrder() + kFlyInZOrderAbove);
}

// Friends.

void CustomManager::addLayerMail() {
    open(build(_makers->layerMailBox));
}

void CustomManager::addLayerEditProfile() {
    open(build(_makers->layerEditProfile));
}

void CustomManager::addLayerEditGuide() {
    open(build(_makers->layerEditGuide));
}

void CustomManager::addLayerAddfriend() {
    open(build(_makers->layerAddfriend));
}

void CustomManager::addLayerAdd() {
    open(build(_makers->layerAdd));
}

void CustomManager::addLayerAskUnlock() {
    open(build(_makers->layerAskUnlock));
}

void CustomManager::addLayerSendAskLives(LivesRequest kind) {
    open(build(_makers->layerSendAskLives, kind));
}

void CustomManager::addLayerFBLoading() {
    open(build(_makers->layerFBLoading));
}

engine::Node* CustomManager::addLayerLeaderBoard(bool fromStart, bool isDifficult) {
    // At z-order 0 it lies under the dimmers, which start at 102.
    engine::Node* strip = place(build(_makers->layerLeaderBoard, fromStart, isDifficult), 0);
    // Only the height changes; place has already centred the strip from left to right.
    if (strip) strip->setPositionY(ScoreStrip::kParkedY);
    return strip;
}

// The store.

void CustomManager::addLayerShop(ShopKind kind) {
    // HubPresenter::closeShop searches the running scene's direct children by tag, and open puts
    // the shop among them.
    open(build(_makers->layerShop, kind));
}

void CustomManager::addLayerNewbiePack() {
    open(build(_makers->layerNewbiePack));
}

void CustomManager::addLayerCalendar() {
    open(build(_makers->layerCalendar));
}

void CustomManager::addLayerPoster(player::ActivityPosterType type) {
    using enum player::ActivityPosterType;
    // The type serves twice: the maker gets it to build the right poster, and here it picks 0.7
    // for halloween and 0.5 for the others.
    open(build(_makers->layerActivityPoster, type), type == halloween ? kDeepDimming : kDefaultDimming);
    if (type == weekendSale) _tracker.logPopSale();
}

// Events.

void CustomManager::addLayerDungeons() {
    openFromSide(build(_makers->layerDungeons), kDefaultDimming);
}

void CustomManager::addLayerDunPop() {
    open(build(_makers->layerDunPop));
}

void CustomManager::addLayerDunDes() {
    open(build(_makers->layerDunDes));
}

void CustomManager::addLayerChrismasDun() {
    openFromSide(build(_makers->layerChristmasDun), kDefaultDimming);
}

void CustomManager::addLayerChrismasHelp() {
    open(build(_makers->layerChrisHelp));
}

void CustomManager::addLayerCopy() {
    openFromSide(build(_makers->layerCopy), kDeepDimming);
}

void CustomManager::addCopyStart(int stage) {
    // Only the first stage is logged, once for each time its start popup is asked for; later
    // stages open without a log entry.
    if (stage == 1) _tracker.logPlayLevelCopy();
    open(build(_makers->layerCopyStart, stage));
}

void CustomManager::addCopyEnd(const board::LevelResult& result) {
    open(build(_makers->layerCopyEnd, result));
}

void CustomManager::addLayerGift(std::optional<int> row) {
    // An empty row is passed on as it is, so row 0 stays distinct from no row at all.
    open(build(_makers->layerGift, row));
}

void CustomManager::addLayerRank() {
    open(build(_makers->layerCopyRank));
}

void CustomManager::addLayerCopyHelp() {
    open(build(_makers->layerCopyHelp));
}

void CustomManager::addLayerChooseTeam() {
    open(build(_makers->layerCompete));
}

void CustomManager::addLayerVSCompete(bool isEnd, Callback onExit) {
    // onExit may be empty, as when HubPresenter opens the result of a contest with isEnd alone.
    open(build(_makers->layerCompeting, isEnd, std::move(onExit)));
}

void CustomManager::addLayerVSReward() {
    open(build(_makers->layerVsReward));
}

void CustomManager::addLayerVSClaim(bool isVictory) {
    open(build(_makers->layerVsClaim, isVictory));
}

void CustomManager::addLayerResend(Callback onResend, Callback onClose, std::string message) {
    // The first two arguments have the same type, so the compiler would not notice if they were
    // swapped. Keep them in the order resend, close.
    open(build(_makers->layerResend, std::move(onResend), std::move(onClose), std::move(message)));
}

void CustomManager::addLayerCakeTime() {
    open(build(_makers->layerCakeTime));
}

void CustomManager::addLayerMakeCake() {
    // Lasts only until the next popup opens over it, since each open sets the shared dimmer's
    // opacity again, by default to 0.5.
    open(build(_makers->layerMakeCake), kDeepDimming);
}

void CustomManager::addLayerCakeExchange() {
    open(build(_makers->layerCakeExchange));
}

void CustomManager::addLayerCakeHelp() {
    open(build(_makers->layerCakeHelp));
}

void CustomManager::addLayerEasterRedeem() {
    open(build(_makers->layerEasterRedeem));
}

void CustomManager::addLayerEasterHelp() {
    // Opened over a popup at 103, it moves the dimmer from 102 to 104 and takes 105 itself. The
    // dimmer's old place is saved, so closing the help puts it back at 102, under the first popup.
    open(build(_makers->layerEasterHelp));
}

}  // namespace ui
