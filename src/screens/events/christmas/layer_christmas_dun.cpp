/*
 * Lays out the Christmas event screen and ties its controls to the event's record. Bells, Play
 * button and ranking are built once, in the constructor; after that, events restyle the button and
 * refill the ranking, and a claim repaints its own bell. Taps ask the record for the current state
 * rather than reading it from the sprites. Each frame `update` closes the screen if the window is
 * over, or else lets the record check the time.
 */
#include "screens/events/christmas/layer_christmas_dun.h"

#include <fmt/core.h>

#include "engine/events/events.h"
#include "engine/particles/particle_system.h"
#include "frame/constants/event_names.h"
#include "player/services.h"
#include "res/board.h"
#include "res/christmas.h"
#include "res/events.h"
#include "res/hud.h"
#include "screens/events/christmas/bell_sprite.h"
#include "screens/events/common/event_countdown.h"
#include "screens/events/common/play_button.h"
#include "screens/events/common/ranking_list.h"
#include "screens/events/common/reward_bubbles.h"
#include "ui/controls/simple_button.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using player::ChristmasInfo;
using player::MilestoneState;

constexpr auto kActivity = player::ActivityType::chrismas;
constexpr int kBells = ChristmasInfo::kBells;

constexpr float kTitleY = 460;
constexpr float kCountdownY = 408;
/// Where the backdrop's garlands hold the bells: three from the left, three back from the right, one on top.
constexpr std::array<engine::Vec2, kBells> kBellPlaces{
    {{-190, 30}, {0, 30}, {190, 30}, {130, 155}, {0, 155}, {-130, 155}, {0, 272}}};
constexpr float kTargetDrop = 42;
constexpr engine::Size kTargetSize{72, 28};
constexpr int kBellTag = 10;
constexpr int kBellZ = 10;

constexpr float kTotalY = -72;
constexpr engine::Size kTotalSize{330, 50};
constexpr float kPlayY = -148;
constexpr float kRankingTitleY = -228;
constexpr float kListY = -368;
constexpr engine::Size kListSize{440, 223};
constexpr engine::Vec2 kSnowmanPlace{-222, -146};
constexpr engine::Vec2 kGiftsPlace{228, -150};
/// The share of a high screen's spare height by which the title moves up; the Play button moves down half as far, and
/// the ranking takes the rest.
constexpr float kSpread = 0.25F;

constexpr float kFlyGap = 0.15F;
constexpr float kDetailRise = 40;
constexpr float kDetailSeconds = 1.5F;

engine::Vec2 placeOf(int bell) {
    return kBellPlaces.at(static_cast<std::size_t>(bell - 1));
}

}  // namespace

LayerChristmasDun::LayerChristmasDun()
    : SlidingScreen(res::CHRISTMASBACK), _record(services().player.userData.getChristmasInfo()) {
    // With 200 points to spare, the title goes up by 50 and the Play button down by 25. On a
    // screen with nothing to spare both are 0 and the places above hold as written.
    const float rise = spareHeight() * kSpread;
    const float drop = rise / 2;
    placeAt(add<engine::ParticleSystem>(res::particle::snow), {0, height() / 2});

    addPicture(*this, {0, kTitleY + rise}, res::CHRISTMASTITLE);
    addEventCountdown(*this, {0, kCountdownY + rise}, kActivity, [this] {
        if (isCloseEnable()) services().customManager.addLayerChrismasHelp();
    });
    refreshBonus();

    auto& total = addPill(*this, {0, kTotalY}, res::PLATE, kTotalSize);
    auto& count = addGroup(total, {0, 1});
    addText(count, {}, text(res::text::Collect), kOutlined.sized(24).fitting(170));
    addPicture(count, {}, res::HAT, 44);
    addText(count, {}, fmt::format("x{}", _record.getTotalNum()), kOutlined.sized(26).fitting(110));
    // `arrangeRow` spaces the three parts and its result is the width to shrink from. The limit of
    // 330 - 30 = 300 leaves 15 free at each end of the pill.
    shrinkToWidth(count, arrangeRow(count, 6), kTotalSize.width - 30);

    addPicture(*this, kSnowmanPlace + engine::Vec2{0, -drop}, res::CHRISTMASSNOWMAN, 128);
    addPicture(*this, kGiftsPlace + engine::Vec2{0, -drop}, res::CHRISTMASBOX, 136);
    _play = &placeAt(add<EventPlayButton>(ButtonColor::red, [this] { touchPlay(); }), {0, kPlayY - drop});
    // Needs `_play`, just as `initScrollView` below needs `_list`, so each call follows the line
    // that sets its pointer.
    createPlayButton();

    addPicture(*this, {0, kRankingTitleY - drop}, res::CHRISTMASWEEKLYRANK);
    // A high screen has room for more rows.
    const engine::Size listSize{kListSize.width, kListSize.height + rise};
    // The centre goes down by `rise` while the height grows by `rise`, so the top edge falls by
    // half of it, just as the ranking title does, and the gap between them stays the same.
    _list = &placeAt(add<RankingList>(listSize, res::HAT), {0, kListY - rise});
    initScrollView();
}

void LayerChristmasDun::onEnter() {
    SlidingScreen::onEnter();
    engine::Events& events = engine::events();
    keepUntilExit(events.on(frame::EVENT_RECREATE_BUTTON, [this] { createPlayButton(); }));
    keepUntilExit(events.on(frame::EVENT_REFRESH_CHRISTMAS_BOARD, [this] { initScrollView(); }));
    scheduleUpdate();
    // Asked for last, when the handlers are in place, so even a refresh sent at once would reach
    // the list.
    _record.getChrismasScoreBoard();
}

void LayerChristmasDun::update(float /*seconds*/) {
    if (timeLeftOf(kActivity) < 0) {
        closeLayer();
        // Leaves before `checkTime`, so the record is not asked to check an event that is over.
        return;
    }
    _record.checkTime();
}

void LayerChristmasDun::refreshBonus() {
    for (int bell = 1; bell <= kBells; ++bell) {
        auto picture = std::make_unique<BellSprite>(bell, _record.getBellType(bell));
        // The pointer is taken before the sprite moves into its button. The button owns the sprite
        // from then on, so `_bells` is good only while the buttons stay on the screen.
        _bells.at(static_cast<std::size_t>(bell - 1)) = picture.get();
        auto& button = addAt<SimpleButton>(kBellZ, std::move(picture));
        button.setTag(kBellTag + bell);
        button.setTouchEndCallBack([this, bell] { touchBell(bell); });
        placeAt(button, placeOf(bell));

        // The pill under each bell shows how many hats it asks for, and lies on the same level as
        // the bells, above the backdrop.
        auto& target = addPill(*this, placeOf(bell) + engine::Vec2{0, -kTargetDrop}, res::PLATE, kTargetSize);
        target.setZOrder(kBellZ);
        addText(target, {}, std::to_string(ChristmasInfo::getRewardConfig(bell).target),
                kOutlined.sized(18).fitting(kTargetSize.width - 12));
    }
}

void LayerChristmasDun::initScrollView() {
    // Runs once with what the record already holds, then again with each refresh of the board. The
    // hat count is the figure the rows are ranked by.
    _list->setRows(rankedRows(_record.getBoardInfo(), &player::PlayerInfo::getHatNum));
}

void LayerChristmasDun::createPlayButton() {
    // Reading the plays may roll the day over, which asks for this again; the button is restyled, not added.
    const int plays = _record.getPlayTime();
    // With at least one play left the button shows their number; at 0 it shows the price in
    // diamonds.
    plays > 0 ? _play->showPlays(plays) : _play->showPrice(ChristmasInfo::getDiamondCost());
}

void LayerChristmasDun::touchPlay() {
    if (!isCloseEnable()) return;
    CustomManager& hub = services().customManager;
    switch (_record.startPlay()) {
        // The level is read only after `started`; having none to play is a result of its own,
        // answered with a tip.
        case player::PlayStart::started: return startLevel(*_record.getCurrentChristmasLevel());
        case player::PlayStart::needDiamonds: return hub.addLayerShop(ShopKind::diamonds);
        case player::PlayStart::noLevel: return hub.showTips(text(res::text::event_no_level));
    }
}

void LayerChristmasDun::touchBell(int bell) {
    if (!isCloseEnable()) return;
    switch (_record.getBellType(bell)) {
        case MilestoneState::locked: return showBonusDetail(bell);
        case MilestoneState::reached:
            // A bell can be reached and still not be claimable; then a tip takes the place of the
            // reward. A claimed bell does nothing when tapped.
            if (_record.isClaimable(bell)) return showClaimBonus(bell);
            return services().customManager.showTips(text(res::text::ChristmasTip));
        case MilestoneState::claimed: return;
    }
}

void LayerChristmasDun::showClaimBonus(int bell) {
    // The record claims first, and on a refusal nothing flies and the bell keeps its look, so the
    // screen shows no reward that was not given.
    if (!_record.claimBonus(bell)) return;
    flyRewards(*this, placeOf(bell), ChristmasInfo::getRewardConfig(bell).rewards, kFlyGap);
    // Leaving `reached` also puts out the bell's glow.
    _bells.at(static_cast<std::size_t>(bell - 1))->changeTo(MilestoneState::claimed);
    services().audioManager.playAudioByKey(core::AudioType::bell);
}

void LayerChristmasDun::showBonusDetail(int bell) {
    // Only one detail shows at a time. It is held by a handle and tested first, as the last one
    // may have gone by itself after its 1.5 seconds.
    if (_detail) _detail->removeFromParent();
    const player::Milestone& milestone = ChristmasInfo::getRewardConfig(bell);
    _detail = &addRewardDetail(
        *this, placeOf(bell) + engine::Vec2{0, kDetailRise}, milestone.rewards,
        {.heading = text(res::text::Required, milestone.target), .icon = res::HAT, .seconds = kDetailSeconds});
}

}  // namespace screens
