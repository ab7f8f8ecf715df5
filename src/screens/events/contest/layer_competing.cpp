/*
 * Shows the contest's totals and settles its result. It opens with the last known totals and asks
 * for new ones; the answer comes back as an event that leads to showTotals or, without totals, to
 * offerRetry, from which the player can ask again. `_isEnd` selects the running or the final form,
 * and `_isDataGet` records that an answer has arrived, without which closing settles nothing.
 */
#include "screens/events/contest/layer_competing.h"

#include "engine/events/events.h"
#include "frame/constants/event_names.h"
#include "player/events/vs_info.h"
#include "player/services.h"
#include "res/contest.h"
#include "screens/events/common/event_countdown.h"
#include "screens/events/contest/contest_arena.h"
#include "screens/events/contest/milestone_bar.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr auto kActivity = player::ActivityType::vs;

constexpr engine::Size kPanelSize{570, 790};
constexpr engine::Vec2 kPanelPlace{0, -72};
constexpr engine::Vec2 kHeaderPlace{0, 412};

// One round is four swings of 0.1 seconds and a rest of 1, so it repeats every 1.4 seconds.
engine::Action gentleShake() {
    constexpr float kSwing = 0.1F;
    return forever(
        sequence(rotateTo(kSwing, 2), rotateTo(kSwing, -3), rotateTo(kSwing, 2), rotateTo(kSwing, -1), delay(1)));
}

}  // namespace

LayerCompeting::LayerCompeting(bool isEnd, Callback onClosed)
    : _record(services().player.userData.getVSInfo()), _isEnd(isEnd), _exitFunc(std::move(onClosed)) {
    addPicture(*this, kHeaderPlace, res::VS_HEADER);
    Panel& panel = placeAt(addPanel(kPanelSize, text(res::text::VS_TITLE)), kPanelPlace);
    panel.onClose([this] { touchClose(); });

    _arena = &placeAt(panel.add<ContestArena>(), {0, 136});
    // These totals fill the bottles while the request is under way, and the answer later only
    // moves the target.
    _arena->fillTo(_record.lastTotals());
    addBox();
    addText(panel, {0, -86}, text(res::text::VS_own_rewards), kHeading.sized(25).fitting(480));
    _selfBar = &placeAt(panel.add<MilestoneBar>(), {0, -196});
    addEventCountdown(
        panel, {0, -322}, [isEnd] { return isEnd ? 0 : timeLeftOf(kActivity); }, [this] { showHelp(); });
}

void LayerCompeting::addBox() {
    _boxGlow = &addGlow(*_arena, ContestArena::kPrizePlace, 210);
    _boxGlow->setVisible(_isEnd);
    // The shake runs on this holder rather than on the button, so showTotals can stop it and
    // straighten the box without touching the button's own actions.
    _boxHolder = &addGroup(*_arena, ContestArena::kPrizePlace);
    _box = &addIconButton(*_boxHolder, {}, res::VS_BOX, [this] { _isEnd ? touchClose() : showHelp(); });
    if (!_isEnd) return;
    _box->setClickedShader(ShaderKey::ButtonClickedBright);
    _boxHolder->run(gentleShake());
}

void LayerCompeting::touchClose() {
    // The result stays open until its totals arrive. Giving up in the retry popup calls closeLayer
    // directly and so passes this check.
    if (!_isEnd || _isDataGet) closeLayer();
}

void LayerCompeting::showHelp() const {
    if (isCloseEnable()) services().customManager.addLayerVSReward();
}

void LayerCompeting::onEnter() {
    PopLayer::onEnter();
    keepUntilExit(engine::events().on(frame::EVENT_SHOW_VS_SCORE, [this](const engine::Event& answer) {
        // An answer that comes during closing is dropped, so it cannot change what CloseFunc will
        // settle.
        if (!isCloseEnable()) return;
        const auto* totals = answer.as<player::TeamTotals>();
        totals ? showTotals(*totals) : offerRetry();
    }));
    scheduleUpdate();
    // The request goes out after the subscription, so even an immediate answer is heard.
    askForTotals();
}

void LayerCompeting::update(float /*seconds*/) {
    if (!_isEnd && timeLeftOf(kActivity) < 0) closeLayer();
}

void LayerCompeting::askForTotals() {
    _isEnd ? _record.askForLastRank() : _record.resendData();
}

void LayerCompeting::showTotals(player::TeamTotals totals) {
    _isDataGet = true;
    _arena->fillTo(totals);
    _selfBar->recreate();
    if (!_isEnd) return;
    _arena->addWinInfo(totals.winner());
    // A winner's box keeps its glow and shake. Otherwise the box is switched off and turned back
    // to 0, as the shake may stop at any angle.
    if (_record.hasWon()) return;
    _box->disable();
    _boxHolder->stopAllActions();
    _boxHolder->setRotation(0);
    _boxGlow->setVisible(false);
}

void LayerCompeting::offerRetry() {
    CustomManager& hub = services().customManager;
    // Repeated failures must not stack popups, and the one already open still offers the same
    // retry.
    if (hub.getLayerByTag(frame::LayerTag::layerResend)) return;
    // The retry popup may outlast this layer, so its callbacks hold a handle and do nothing once
    // the layer is gone.
    const engine::Handle<LayerCompeting> view(this);
    const auto retry = [view] {
        if (view) view->askForTotals();
    };
    const auto giveUp = [view] {
        if (view) view->closeLayer();
    };
    hub.addLayerResend(retry, giveUp, text(res::text::network_error));
}

bool LayerCompeting::closeLayer() {
    if (!isCloseEnable()) return false;
    // The retry popup is closed first, as it would have nothing left to retry for.
    services().customManager.closeResend();
    return PopLayer::closeLayer();
}

void LayerCompeting::CloseFunc() {
    PopLayer::CloseFunc();
    // A winner's result is settled by the claim popup when that closes, any other right here. If
    // no totals came, neither happens and popPack is not called.
    if (_isEnd && _isDataGet) {
        if (_record.hasWon()) {
            services().customManager.addLayerVSClaim(true);
        } else {
            _record.claimTotal();
        }
    }
    if (_exitFunc) _exitFunc();
    if (_isDataGet) services().player.timeLineModel.popPack(true);
}

}  // namespace screens
