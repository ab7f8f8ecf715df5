/*
 * Presents the result of a main level and decides what follows it. The constructor settles the
 * result and its payout, then builds the panel. StartFunc sets the stars going; the last one to
 * land starts the reward counters, and the end of its animation leads to the advert. The retry and
 * next buttons only record a wish in _sequel and close, and CloseFunc reads it to open the start
 * popup or to load the map. Engine events are switched off in onEnter and come back in arrive,
 * which both StartFunc and onExit call.
 */
#include "screens/level/result/layer_end_victory.h"

#include "engine/events/events.h"
#include "player/events/easter_info.h"
#include "player/services.h"
#include "res/board.h"
#include "res/level.h"
#include "screens/level/result/result_lights.h"
#include "screens/level/result/star_row.h"
#include "screens/level/result/target_results.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr engine::Size kPanelSize{540, 520};
constexpr engine::Vec2 kPanelPlace{0, -90};
constexpr float kStarsY = 276;
/// Above the hard mark.
constexpr float kHardStarsY = 326;
constexpr engine::Size kTargetsSize{456, 116};
constexpr engine::Size kLineSize{456, 58};
constexpr float kLineMargin = 22;
constexpr float kButtonsY = -180;
constexpr float kButtonHeight = 78;
constexpr float kButtonGap = 10;

constexpr float kCountStepSeconds = 0.1F;
constexpr int kCoinsPerStep = 25;
constexpr float kAdDelay = 0.5F;
constexpr int kFirstLevelWithAds = 2;

// Builds one timed step for each text to show: a total of 60 with a step of 25 gives 25, 50 and
// 60, a tenth of a second apart. A total of 0 gives no steps and leaves the text alone. The step
// must be above zero or the loop would not end, and the counter must outlive the action, which
// holds a reference to it.
engine::Action countUp(IconCount& counter, int total, int step) {
    std::vector<engine::Action> steps;
    for (int shown = 0; shown < total;) {
        shown = std::min(shown + step, total);
        steps.push_back(after(kCountStepSeconds, [&counter, shown] { counter.setText(std::to_string(shown)); }));
    }
    return sequence(std::move(steps));
}

engine::Node& addLine(Panel& panel, float y, std::string_view key, Skin skin) {
    auto& line = addCard(panel, {0, y}, kLineSize, skin);
    // The text begins one margin in from the left edge: 22 - 456 / 2 = -206 from the middle of the
    // card.
    addText(line, {kLineMargin - kLineSize.width / 2, 2}, text(key), headingOf(skin).sized(26).left().fitting(130));
    return line;
}

/// A skip is paid when it is bought; any other result is paid here, in the frame that ends the level.
player::LevelPayout payOrTakePaid(const board::LevelResult& result) {
    player::Services& player = services().player;
    // The record is emptied whether or not it matches, so what was paid for one skip cannot stand
    // in for a later result. It counts only for a skip of the same level.
    const auto paid = std::exchange(player.paidResult, std::nullopt);
    if (paid && result.skipped && paid->level == result.level) return paid->payout;
    return player::payLevelRewards(player.context, player.userData, result);
}

}  // namespace

// Members are initialised in the order the class declares them, so _result is ready, with a skip
// already turned into a win, when _payout is worked out from it. Declaring _payout first would
// read _result before it is set.
LayerEndVictory::LayerEndVictory(const board::LevelResult& result)
    : StripPopup(frame::LayerTag::layerEndVictory, result.level),
      _result(player::withSkipAsWin(result)),
      _payout(payOrTakePaid(_result)) {
    const engine::Vec2 starsPlace{0, skin() == Skin::hard ? kHardStarsY : kStarsY};
    addBackLight(*this, starsPlace, _result.victory);
    const std::string title = text(_result.victory ? res::text::complete : res::text::failed);
    _back = &placeAt(addPanel(kPanelSize, title, {.skin = skin(), .hardMark = true}), kPanelPlace);
    setBouncingPart(*_back);
    addTargets();
    addStatistics();
    addButtons();
    // The stars and twinkles are added after the panel so that they lie over it, while the rays
    // came before it.
    _stars = &placeAt(add<StarRow>(), starsPlace);
    placeAt(add<Twinkles>(kPanelSize), kPanelPlace);

    // Until this action has run, _needShowAd is still false and a request for the advert does
    // nothing.
    run(call([this] { checkRate(); }));
    if (!_result.victory) {
        services().audioManager.stopBgm();
        services().audioManager.playAudioByKey(core::AudioType::fail);
    }
}

void LayerEndVictory::addTargets() {
    addText(*_back, {0, 180}, text(res::text::Copy_level_title, getLevel()), headingOf(skin()));
    auto& inset = addInset(*_back, {0, 100}, kTargetsSize, skin());
    if (_result.skipped) {
        addIconCount(inset, {}, res::TICK, text(res::text::level_skipped), kBody.sized(30));
    } else {
        addTargetResults(inset, _result);
    }
}

void LayerEndVictory::addStatistics() {
    engine::Node& score = addLine(*_back, 0, res::text::result_score, skin());
    addText(score, {kLineSize.width / 2 - kLineMargin, 2}, std::to_string(_result.score),
            kOutlined.sized(34).colored(ink::kGold).right());

    engine::Node& rewards = addLine(*_back, -66, res::text::result_rewards, skin());
    // Eggs need a count above zero and the consent of the Easter info. Coins and energy then move
    // left, from 50 and 174 to -8 and 88, which frees the right end of the line.
    const bool hasEggs = _result.eggs > 0 && services().player.userData.getEasterInfo().isEasterDayShow();
    _coinScore = &addIconCount(rewards, {hasEggs ? -8.F : 50.F, 2}, res::MAINCOIN, "0");
    _energy = &addIconCount(rewards, {hasEggs ? 88.F : 174.F, 2}, res::LIGHTNING, "0");
    if (hasEggs) addIconCount(rewards, {174, 2}, res::EGG, std::to_string(_result.eggs));
}

void LayerEndVictory::addButtons() {
    player::AdsManager& ads = services().player.adsManager;
    ads.checkVideoReady();
    // The answer is read once, so the row keeps its layout even if the video's state changes while
    // the popup is open.
    const bool hasVideo = ads.isVideoReady();
    engine::Node& row = addGroup(*_back, {0, kButtonsY});
    const auto offer = [&row](ButtonLook look, float width, Callback onTap) {
        look.size = {width, kButtonHeight};
        addButton(row, {}, look, std::move(onTap));
    };
    const auto spin = [this] {
        if (isCloseEnable()) services().customManager.addLayerSpin(true);
    };
    const auto retry = [this] { leaveFor(Sequel::retry); };
    const auto next = [this] { leaveFor(Sequel::next); };

    if (hasVideo) offer({.text = text(res::text::free), .color = ButtonColor::purple, .icon = res::VIDEO}, 176, spin);
    if (_result.victory) {
        offer({.color = ButtonColor::blue, .icon = res::SIGNRETRY}, 116, retry);
        offer(hasVideo ? ButtonLook{.icon = res::ENDARROW} : ButtonLook{.text = text(res::text::next_level)},
              hasVideo ? 146 : 280, next);
    } else {
        offer({.text = text(res::text::retry)}, 270, retry);
    }
    // The buttons were all added at the row's origin and get their places only here. The widest
    // case, a win with a video, takes 176 + 116 + 146 and two gaps of 10, which is 458 of the
    // panel's 540.
    arrangeRow(row, kButtonGap);
}

void LayerEndVictory::leaveFor(Sequel sequel) {
    // The wish is set before the close, so that CloseFunc finds it. Taking the larger value relies
    // on the order of the enumerators: after retry, a tap on next changes nothing. A close by
    // other means leaves map.
    _sequel = std::max(_sequel, sequel);
    closeLayer();
}

void LayerEndVictory::onEnter() {
    services().player.adsManager.hideBanner();
    // Input stays off until arrive has run, so each way out of the popup has to pass through it.
    engine::events().setEnabled(false);
    StripPopup::onEnter();
}

void LayerEndVictory::checkRate() {
    player::UserData& userData = services().player.userData;
    // As the player's level was before this result moved it on.
    const int currentLevel = _payout.reachedNew ? _result.level : userData.progress.getCurLevel();
    // The advert is ruled out when the rating check returns true. If this result moved progress on
    // from level 1, currentLevel is 1 and no advert is due; replaying level 1 with progress at 5
    // gives 5, which is enough.
    _needShowAd = !userData.rating.checkRate(_result.victory) && currentLevel >= kFirstLevelWithAds;
}

void LayerEndVictory::StartFunc() {
    arrive();
    // Without a star runStar gives no cue, so the advert is asked for here. Otherwise it waits for
    // the end of the last star's animation and another half second.
    if (_result.stars == 0) checkShowFullScreen();
    _stars->runStar(_result.stars, {.starLanded = [this] { _back->run(actionModel::getQuakeAction(0.5F)); },
                                    .lastStarLanded = [this] { showScoreInc(); },
                                    .finished = [this] { run(after(kAdDelay, [this] { checkShowFullScreen(); })); }});
    if (scoreStrip()) scoreStrip()->refreshBoard();
    StripPopup::StartFunc();
}

void LayerEndVictory::onExit() {
    arrive();  // The scene may go before the popup has bounced in.
    StripPopup::onExit();
}

void LayerEndVictory::arrive() {
    // The body runs once, for whichever of StartFunc and onExit comes first.
    if (std::exchange(_hasArrived, true)) return;
    engine::events().setEnabled(true);
    // CloseFunc reads this setting back to decide on the move to the next level, so it has to be
    // made before then.
    if (_payout.reachedNew) services().mapChangeModel.setUnlockAnimationEnabled(true);
}

// Both counters run at the same time, each at its own pace: 100 coins take four steps of 25, while
// 3 energy take three steps of 1.
void LayerEndVictory::showScoreInc() {
    run(together(countUp(*_coinScore, _payout.coins, kCoinsPerStep), countUp(*_energy, _payout.energy, 1)));
}

void LayerEndVictory::checkShowFullScreen() {
    // Reading the flag also clears it, so the advert shows at most once although StartFunc, the
    // finished cue and closeLayer may all ask for it.
    if (std::exchange(_needShowAd, false)) services().player.adsManager.showFullScreenAd();
}

bool LayerEndVictory::closeLayer() {
    if (!StripPopup::closeLayer()) return false;
    // Catches a close that comes before the stars have finished; a refused close has already
    // returned.
    checkShowFullScreen();
    return true;
}

void LayerEndVictory::CloseFunc() {
    StripPopup::CloseFunc();
    // Retry returns before the map's navigation is touched, and loads nothing.
    if (_sequel == Sequel::retry) return services().customManager.addLayerStart(getLevel());

    MapChangeModel& navigation = services().mapChangeModel;
    navigation.setNeedShowStart(_sequel == Sequel::next);
    // A newly reached level enables the move even when the player did not tap next. In the
    // remaining case the setting is left as it was, not switched off.
    if (_sequel == Sequel::next || navigation.isUnlockAnimationEnabled()) navigation.setMoveToNextEnabled(true);
    services().customManager.addLoadLayer(false);
}

}  // namespace screens
