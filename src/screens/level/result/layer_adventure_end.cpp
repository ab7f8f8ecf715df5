/*
 * Shows the stars, score, event coins and catch of an event level, hands the result over to be
 * credited, and leads back to the event's screen. The mode is kept from the result: it picks the
 * Christmas or the adventure look, and later tells CloseFunc which screen to open. The close icon
 * and the share button both go through closeLayer, so CloseFunc follows either one.
 */
#include "screens/level/result/layer_adventure_end.h"

#include "player/events/adventure_info.h"
#include "player/events/christmas_info.h"
#include "player/level/level_end.h"
#include "player/services.h"
#include "res/board.h"
#include "res/level.h"
#include "screens/level/event_screen.h"
#include "screens/level/result/result_lights.h"
#include "screens/level/result/star_row.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Vec2 kPicturePlace{0, 226};
constexpr engine::Vec2 kStarsPlace{0, 416};
constexpr engine::Vec2 kClosePlace{262, 430};

// The picture and the number are children of the bubble and move with it.
void addCounter(engine::Node& popup, engine::Vec2 at, std::string_view picture, int count) {
    auto& bubble = addPicture(popup, at, res::TOOLARMER, 120);
    addPicture(bubble, {0, 4}, picture, 78);
    addText(bubble, {0, -52}, std::to_string(count), kOutlined.sized(36));
}

}  // namespace

LayerAdventureEnd::LayerAdventureEnd(const board::LevelResult& result) : _mode(result.mode) {
    muteEntrance();
    setEnterAction({});
    setCloseAction({});

    addBackLight(*this, kPicturePlace, true);
    addPicture(*this, kPicturePlace, isChristmas() ? res::CHRISTMASPIG : res::DUNGENEND, 270);
    // Empty cues: nothing here waits for the stars to land.
    placeAt(add<StarRow>(), kStarsPlace).runStar(result.stars, {});
    addWinnings(result);
    addShareOffer();
    addIconButton(*this, kClosePlace, res::STARTCLOSE, [this] { closeLayer(); }).setButtonExtended(true);

    // This runs in the constructor, so making a second popup for the same result would hand it
    // over to be credited again.
    player::creditEventLevel(services().player.context, services().player.userData, result);
}

void LayerAdventureEnd::addWinnings(const board::LevelResult& result) {
    auto& ribbon = addFrame(*this, {0, 58}, isChristmas() ? res::RIBBON_RED : res::RIBBON, {480, 92});
    addText(ribbon, {0, 9}, text(res::text::score_info, result.score), kOutlined.sized(36).fitting(370));
    addCounter(*this, {-90, -52}, res::MAINCOIN, result.eventCoins);
    addCounter(*this, {90, -52}, isChristmas() ? res::HAT : res::FISH, result.caught);
}

void LayerAdventureEnd::addShareOffer() {
    player::UserData& userData = services().player.userData;
    // Each event remembers its own sharing. Only the text depends on it; the button is offered
    // either way.
    const bool hasShared = isChristmas() ? userData.getChristmasInfo().hasShared() : userData.getAdvInfo().hasShared();
    addText(*this, {0, -166}, text(hasShared ? res::text::share_result : res::text::share_for_play),
            kOutlined.fitting(560));
    const ButtonColor color = isChristmas() ? ButtonColor::red : ButtonColor::green;
    addButton(*this, {0, -238}, {.text = text(res::text::share), .color = color, .size = kLargeButton},
              [this] { touchShare(); });
}

void LayerAdventureEnd::touchShare() {
    // Sharing hangs on the close that this tap brings about, so a refused close shares nothing.
    if (closeLayer()) services().player.facebookManager.shareGame(_mode);
}

void LayerAdventureEnd::CloseFunc() {
    PopLayer::CloseFunc();
    leaveForEventScreen(_mode);
}

}  // namespace screens
