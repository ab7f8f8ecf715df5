/*
 * Shows the sign-in run as a grid of days and pays today's reward. The state read at construction
 * decides which cell is lit, which are ticked and whether the button claims or closes. Claim pays
 * first, then shows the tick, and the end of the tick's animation closes the popup. Leaving the
 * scene brings the map's icons up to date.
 */
#include "screens/map/sign_in/layer_signin.h"

#include "player/meta/sign_in.h"
#include "player/services.h"
#include "res/meta.h"
#include "ui/controls/simple_button.h"
#include "ui/kit.h"
#include "ui/kit/sparkle.h"

namespace screens {
namespace {

using namespace engine::act;
using namespace ui;

constexpr engine::Size kPanelSize{566, 690};
constexpr engine::Vec2 kWordPlace{0, 250};
constexpr int kColumns = 3;
constexpr engine::Vec2 kFirstCellPlace{-164, 116};
constexpr engine::Vec2 kCellPitch{164, -206};
constexpr engine::Vec2 kClaimPlace{0, -254};
constexpr float kClaimDelay = 0.25F;

// In a day's cell.
constexpr engine::Vec2 kDayPlace{0, 70};
constexpr engine::Vec2 kRewardPlace{0, 2};
constexpr float kRewardSide = 84;
constexpr engine::Vec2 kAmountPlace{0, -62};
constexpr float kLightSide = 150;
constexpr float kLightTurnSeconds = 4;

/// The second time that a currency comes round, it is a heap.
std::string_view pictureOfDay(int day) {
    const core::ToolType type = player::signInReward(day).type;
    // Days past the first row, from day 4 on, use the larger picture: coins on day 5 give
    // SHOPCOIN2, while coins on day 2 give the ordinary one. Other goods look the same on any day.
    if (day > kColumns && type == core::ToolType::coin) return res::SHOPCOIN2;
    return day > kColumns && type == core::ToolType::diamond ? res::SHOPDIAMOND2 : pictureOf(type);
}

/// Answers the tick.
engine::Node& markClaimed(engine::Node& cell) {
    // The tick is a child of the mask, so Claim can scale the returned tick while the mask stays
    // still.
    return addPicture(addPicture(cell, {}, res::SIGNINMASK), kRewardPlace, res::SIGNINTICK);
}

}  // namespace

LayerSignin::LayerSignin() : _today(services().player.userData.daily.getCurDay()) {
    setTag(frame::LayerTag::layerSignin);
    services().player.timeLineModel.markSignIn();

    Panel& panel = addPanel(kPanelSize, text(res::text::daily_bonus));
    addText(panel, kWordPlace, text(res::text::daily_word), kBody.sized(23).fitting(480));
    for (int day = 1; day <= player::DailyRewards::kRunLength; ++day) addDay(panel, day);
    const ButtonLook look{.text = text(_today.isClaimed ? res::text::daily_close : res::text::Claim),
                          .size = kLargeButton};
    // Claim does not update `_today`, so a second tap during the tick's animation goes to Claim
    // again, and claimSignIn decides what comes of it.
    addButton(panel, kClaimPlace, look, [this] { _today.isClaimed ? void(closeLayer()) : Claim(); }).popIn(kClaimDelay);
}

void LayerSignin::addDay(engine::Node& panel, int day) {
    const bool isToday = day == _today.day;
    // Days count from 1, cells from 0. Day 5 gives column 1 and row 1, an offset of (164, -206)
    // and so the place (0, -90).
    const int column = (day - 1) % kColumns;
    const int row = (day - 1) / kColumns;
    const engine::Vec2 offset{kCellPitch.x * static_cast<float>(column), kCellPitch.y * static_cast<float>(row)};
    auto back = std::make_unique<engine::Sprite>(isToday ? res::SIGNINCUR : res::SIGNINBACK);
    auto& cell = placeAt(panel.add<SimpleButton>(std::move(back)), kFirstCellPlace + offset);

    if (isToday) {
        _todayCell = &cell;
        engine::Node& light = addPicture(cell, kRewardPlace, res::WHITELIGHT, kLightSide);
        // Once today is claimed its light stays but stands still, and the cell no longer answers a
        // tap.
        if (!_today.isClaimed) {
            light.run(forever(rotateBy(kLightTurnSeconds, 360)));
            cell.setTouchEndCallBack([this] { Claim(); });
        }
    }
    addText(cell, kDayPlace, text(res::text::daily_day, day), kOutlined.sized(24).fitting(120));
    addSparkle(addPicture(cell, kRewardPlace, pictureOfDay(day), kRewardSide));
    addText(cell, kAmountPlace, "×" + std::to_string(player::signInReward(day).count), kOutlined);
    // Earlier days of the run count as claimed; later ones stay unmarked.
    if (day < _today.day || (isToday && _today.isClaimed)) markClaimed(cell);
}

void LayerSignin::Claim() {
    player::Services& player = services().player;
    // Nothing is marked until the payment has gone through; on a refusal the cells stay as they
    // are and the popup stays open.
    if (player::claimSignIn(player.context, player.userData, _today.day)) {
        _withClaim = true;
        services().audioManager.playAudioByKey(core::AudioType::claim);
        engine::Node& tick = markClaimed(*_todayCell);
        tick.setScale(0);
        // The steps add up to 0.65 s, after which the popup closes by itself.
        tick.run(sequence(actionModel::getScaleSteps({{0.2F, 1.2F}, {0.2F, 0.9F}, {0.15F, 1.1F}, {0.1F, 1}}),
                          call([this] { closeLayer(); })));
    }
    // Runs after a refused claim as well as after a paid one.
    player.timeLineModel.popSuperPack();
}

void LayerSignin::CloseFunc() {
    PopLayer::CloseFunc();
    services().player.timeLineModel.popPack();
}

void LayerSignin::onExit() {
    // The icon is hidden only for a claim made in this popup, while the update below runs on every
    // exit.
    if (_withClaim) services().customManager.hideIcon(MapIcon::signin);
    services().customManager.updateMainFrameIcon();
    PopLayer::onExit();
}

}  // namespace screens
