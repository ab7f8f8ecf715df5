/*
 * Builds the popup that asks whether to give up a level, and acts on the answer once it has
 * closed. Both buttons close the popup, and the red one also sets the flag that CloseFunc reads.
 * CloseFunc asks for the running model itself, so the reference given to the constructor is needed
 * only while the popup is built.
 */
#include "screens/level/pause/layer_sure_quit.h"

#include "board/game_model.h"
#include "boardview/level/game_scene.h"
#include "player/events/copy_info.h"
#include "player/services.h"
#include "res/level.h"
#include "screens/level/event_screen.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{550, 420};
constexpr engine::Size kMessageSize{470, 180};

void quit(board::GameModel& level) {
    level.upLoadLevelInfo();
    const bool isCopy = level.getFacts().copyChallenge;
    if (isCopy) services().player.userData.getCopyInfo().resetInfo();
    // A copy challenge goes to the event screen even when its mode is normal; what is left is a
    // plain main level.
    if (isCopy || level.getLevelMode() != board::LevelMode::normal) return leaveForEventScreen(level.getLevelMode());
    services().mapChangeModel.setMoveToNextEnabled(false);
    services().customManager.addLoadLayer(false);
}

}  // namespace

LayerSureQuit::LayerSureQuit(const board::GameModel& level, bool isDifficult) {
    const Skin skin = skinOf(isDifficult);
    Panel& panel = addPanel(kPanelSize, text(res::text::remind), {.skin = skin});
    auto& message = addInset(panel, {0, 46}, kMessageSize, skin);
    const bool isChristmas = level.getLevelMode() == board::LevelMode::christmas;
    addPicture(message, {-156, 2}, isChristmas ? res::CHRISTMASPIG : res::GUIDEGIRL, 164);
    addText(message, {68, 2}, text(res::text::quit_ensure), kBody.within({300, 150}));

    addButton(panel, {-116, -116}, {.text = text(res::text::resume)}, [this] { closeLayer(); });
    addButton(panel, {116, -116}, {.text = text(res::text::quit), .color = ButtonColor::red}, [this] {
        // A refused close leaves the flag unset. The flag is set after closeLayer, so CloseFunc
        // has to run later than that call.
        if (closeLayer()) _isQuit = true;
    });
}

void LayerSureQuit::CloseFunc() {
    PopLayer::CloseFunc();
    // Without a running model there is nothing to upload or leave, and the popup just closes.
    if (board::GameModel* level = boardview::runningModel(); level && _isQuit) quit(*level);
}

}  // namespace screens
