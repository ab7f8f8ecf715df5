/*
 * Builds the cover and takes it from loading to the Play button. The constructor places the
 * pictures and the bar; onEnter then starts loading or goes straight to the buttons. While
 * loading, update advances a frame counter that drives the bar. Once the counter is full and the
 * armatures, the audio and the Facebook login are done, it unschedules itself and swaps the bar
 * for the buttons.
 */
#include "screens/map/cover/layer_loading.h"

#include <fmt/format.h>

#include "boardview/services.h"
#include "engine/animation/animation.h"
#include "engine/scene/progress.h"
#include "frame/layout/layout_util.h"
#include "frame/services.h"
#include "player/services.h"
#include "res/level.h"
#include "res/map.h"
#include "screens/map/map_scene.h"
#include "screens/social/widgets/facebook_button.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;
using namespace ui;

// The bar counts updates, not loaded data. Quick loading still shows the full run of 100 updates,
// and slow loading waits with the bar full.
constexpr int kLoadingFrames = 100;
constexpr float kBarShrinkSeconds = 0.2F;
constexpr float kBarY = 134;
constexpr float kPlayY = 226;
constexpr float kFacebookY = 131;
constexpr float kFacebookDelay = 0.2F;
constexpr engine::Size kPlaySize{310, 96};
constexpr float kRunnerInset = 20;
constexpr float kRunnerSink = 10;
/// The title hangs under the top edge, but no further than this from the middle.
constexpr float kTitleDrop = 150;
constexpr float kHighestTitle = 430;
constexpr engine::Vec2 kSignOffset{0, -15};

constexpr std::array kRunners{res::anim::loading_gou,  res::anim::loading_niu, res::anim::loading_zhu,
                              res::anim::loading_yazi, res::anim::loading_mao, res::anim::loading_rabbit};

// The level to locate and the switch for moving on are set before the scene is replaced, so they
// are in place when the map is built.
void doPlay() {
    MapChangeModel& navigation = services().mapChangeModel;
    navigation.setLocateLevel(services().player.userData.progress.getCurLevel());
    navigation.setMoveToNextEnabled(false);
    services().director.replaceScene<MapScene>(true);
}

}  // namespace

LayerLoading::LayerLoading(bool isSourceLoadingEnable) : _isSourceLoadingEnable(isSourceLoadingEnable) {
    setTag(frame::LayerTag::layerLoading);
    engine::Sprite& cover = addPicture(*this, {}, res::COVER);
    // The largest ratio fills the screen both ways, and 1 keeps the picture from shrinking. A
    // 720x1280 picture on a 1080x1280 layer gets max(1, 1.5, 1) = 1.5 and runs over the top and
    // bottom.
    cover.setScale(std::max({1.F, width() / cover.width(), height() / cover.height()}));
    placeAt(cover.add<engine::Animation>(res::anim::cover_animals), {}).play(0);
    // Measured from the middle: a height of 1280 gives min(640 - 150, 430) = 430, a height of 1000
    // gives 350.
    const engine::Vec2 titlePlace{0, std::min(height() / 2 - kTitleDrop, kHighestTitle)};
    addPicture(*this, titlePlace + kSignOffset, res::TITLE_SIGN);
    placeAt(add<engine::Animation>(res::anim::cover_title), titlePlace).play(0);
    addLoadingBar();
    addVersion();
}

bool LayerLoading::onKeyBackClicked() {
    services().player.clientManager.quitGame();
    return true;
}

void LayerLoading::addLoadingBar() {
    // kBarY counts from the bottom edge, so half the height is taken off: 134 becomes -506 on a
    // height of 1280. The bar is made even when nothing loads, only hidden, because showButtons
    // runs its action on it.
    _loadingBar = &addPicture(*this, {0, kBarY - height() / 2}, res::LOADINGBAR);
    _loadingBar->setVisible(_isSourceLoadingEnable);
    _loading = &placeAt(_loadingBar->add<engine::Progress>(res::LOADING), {});
    addText(*_loadingBar, {0, 1}, text(res::text::loading), kOutlined.sized(24));

    auto& runner = _loadingBar->add<engine::Animation>(services().random.pick(kRunners));
    runner.play("play");
    _runner = &runner;
    // Has to come last, since it uses both _loading and _runner.
    showProgress();
}

void LayerLoading::addVersion() {
    const frame::AppVersion& version = services().frame.version;
    // The middle number is shown one higher than stored: 1, 4 and 7 read "v1.5.7".
    const auto words = fmt::format("v{}.{}.{}", version.coreVersion, version.cppVersion + 1, version.resVersion);
    frame::layoutParentBottomRight(addText(*this, {}, words, kOutlined.sized(18)), -12, 8);
}

void LayerLoading::onEnter() {
    BaseLayer::onEnter();
    services().player.adsManager.showBanner();
    _isSourceLoadingEnable ? startLoading() : showButtons();
}

void LayerLoading::startLoading() {
    frame::Services& frame = services().frame;
    // The audio may finish after this layer has gone, so the callback holds a handle that it can
    // test instead of a bare pointer.
    const auto onLoaded = [cover = engine::Handle(*this)] {
        if (cover) cover->_hasLoadingAudioFinished = true;
    };
    frame.resourceManager.loadResourceAsync(frame.resourceManager.getAudioResourceConfig(), onLoaded,
                                            frame.alwaysResourceKey);
    // The answers to these requests are not waited for: update does not look at them.
    player::ServerManager& server = services().player.serverManager;
    server.askForTime();
    server.askForGiftTime();
    server.askForActivityTime();
    server.askForEventTime();
    scheduleUpdate();
}

void LayerLoading::update(float seconds) {
    player::Services& player = services().player;
    boardview::ArmatureManager& armatures = boardview::services().armatureManager;
    const bool hasArmatures = armatures.loadArmatureSource();
    const bool isLoaded = hasArmatures && _hasLoadingAudioFinished && player.social.isFacebookLoginFinish;
    // Tested before the counter is raised, so the bar is drawn full for one update, the one that
    // goes from 99 to 100, before it can give way.
    if (isLoaded && _framesShown == kLoadingFrames) {
        // Without this the next update would call showButtons again, on a bar that is already
        // leaving.
        unscheduleUpdate();
        player.iapManager.initVerify();
        showButtons();
        return;
    }
    _framesShown = std::min(_framesShown + 1, kLoadingFrames);
    showProgress();
    if (hasArmatures) armatures.preSaveFor(seconds);
}

void LayerLoading::showProgress() {
    // The cast keeps the division from being a whole-number one, which would give 0 until the end.
    // After 25 updates the share is 0.25, and on a bar 400 wide the runner stands at 20 + 0.25 *
    // 360 = 110.
    const float share = static_cast<float>(_framesShown) / kLoadingFrames;
    _loading->setPercent(100 * share);
    _runner->setPosition(engine::mix(kRunnerInset, _loadingBar->width() - kRunnerInset, share),
                         _loadingBar->height() - kRunnerSink);
}

void LayerLoading::showButtons() {
    const auto addButtons = [this] {
        addButton(*this, {0, kPlayY - height() / 2}, {.text = text(res::text::play), .size = kPlaySize}, doPlay)
            .popIn(0);
        placeAt(add<FacebookButton>(true), {0, kFacebookY - height() / 2}).popIn(kFacebookDelay);
        services().audioManager.playAudioByKey(core::AudioType::MainBack);
        if (_isSourceLoadingEnable) tellIfUnsaved();
    };
    // The buttons are added only once the bar is gone. From then on _loadingBar, _loading and
    // _runner point to removed nodes, so showProgress must not run again; by now update is
    // unscheduled or was never scheduled.
    _loadingBar->run(sequence(scaleTo(kBarShrinkSeconds, 0), removeSelf(), call(addButtons)));
}

/// Told on the first cover of a launch only, so once: the cover that the map leads back to has said it already.
void LayerLoading::tellIfUnsaved() {
    if (!services().player.dataManager.refusesWrites()) return;
    services().customManager.showTips(text(res::text::save_refused), std::nullopt, true);
}

}  // namespace screens
