/*
 * Shows how a step ended and writes the result to the record while the popup is being built.
 * StartFunc then runs the stars, and closing leads to the event screen. An advertisement can be
 * due after a defeat; opening and closing both check for it, and the shared flag lets it through
 * once.
 */
#include "screens/events/copy/layer_copy_end.h"

#include "player/events/copy_info.h"
#include "player/services.h"
#include "res/copy.h"
#include "res/level.h"
#include "screens/events/copy/rank_button.h"
#include "screens/level/event_screen.h"
#include "screens/level/result/result_lights.h"
#include "screens/level/result/star_row.h"
#include "screens/level/result/target_results.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{540, 470};
constexpr engine::Vec2 kPanelPlace{0, -70};
constexpr engine::Vec2 kStarsPlace{0, 272};
constexpr engine::Size kTargetsSize{456, 116};
constexpr float kButtonsY = -148;

}  // namespace

// A defeat counts no stars, whatever the result carries.
LayerCopyEnd::LayerCopyEnd(const board::LevelResult& result) : _starsWon(result.victory ? result.stars : 0) {
    setTag(frame::LayerTag::layerEndVictory);
    player::CopyInfo& record = services().player.userData.getCopyInfo();

    addBackLight(*this, kStarsPlace, result.victory);
    _back = &placeAt(addPanel(kPanelSize, text(result.victory ? res::text::complete : res::text::failed)), kPanelPlace);
    setBouncingPart(*_back);
    // The title must read the level before winStep or resetInfo below touches the record, so that
    // it names the step just played.
    addText(*_back, {0, 154}, text(res::text::Copy_level_title, record.getCurLevel()), kHeading);
    addTargetResults(addInset(*_back, {0, 72}, kTargetsSize), result);
    addText(*_back, {0, -42}, text(res::text::score_info, result.score),
            kOutlined.sized(38).colored(ink::kGold).fitting(kTargetsSize.width));
    addRankButton(*_back, {-118, kButtonsY}, *this);
    addButton(*_back, {118, kButtonsY}, {.text = text(res::text::ok), .size = kCopyButtonSize},
              [this] { closeLayer(); });
    _stars = &placeAt(add<StarRow>(), kStarsPlace);
    placeAt(add<Twinkles>(kPanelSize), kPanelPlace);

    result.victory ? record.winStep(result.score) : record.resetInfo();
    run(engine::act::call([this, isVictory = result.victory] {
        // checkRate stands first and so is asked after a victory too, although no advertisement
        // can follow one. After a defeat its yes takes the advertisement's place.
        _needShowAd = !services().player.userData.rating.checkRate(isVictory) && !isVictory;
    }));
}

void LayerCopyEnd::StartFunc() {
    checkShowFullScreen();
    // The panel shakes as a star lands.
    _stars->runStar(_starsWon, {.starLanded = [this] { _back->run(actionModel::getQuakeAction(0.5F)); }});
}

void LayerCopyEnd::checkShowFullScreen() {
    // The exchange clears the flag as it reads it, so the call from CloseFunc finds nothing left
    // if StartFunc has already shown the advertisement.
    if (std::exchange(_needShowAd, false)) services().player.adsManager.showFullScreenAd();
}

void LayerCopyEnd::CloseFunc() {
    checkShowFullScreen();
    PopLayer::CloseFunc();
    leaveForEventScreen(board::LevelMode::normal);
}

}  // namespace screens
