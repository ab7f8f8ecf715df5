/*
 * Asks the player to rate the game, in one of two wordings depending on whether a reward is still
 * on offer. The rate button closes the popup and passes the diamonds on to the client manager;
 * nothing is granted here.
 */
#include "screens/map/prompts/layer_rate.h"

#include "player/services.h"
#include "res/meta.h"
#include "screens/map/reward_line.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace engine::act;
using namespace ui;

constexpr engine::Size kPanelSize{540, 470};
constexpr engine::Vec2 kStarsPlace{0, 112};
constexpr int kStars = 5;
constexpr engine::Vec2 kGirlPlace{-160, -88};
constexpr engine::Vec2 kFirstLinePlace{82, 22};
constexpr engine::Vec2 kSecondLinePlace{82, -48};
constexpr engine::Size kLineRoom{300, 66};
constexpr engine::Vec2 kRatePlace{82, -142};

void addStars(engine::Node& panel) {
    engine::Node& row = addGroup(panel, kStarsPlace);
    for (int star = 0; star < kStars; ++star) addPicture(row, {}, res::STARYELLOW, 78);
    arrangeRow(row, 6);
    // Each star pops up 0.08 seconds after the one before it, at 0.3, 0.38, 0.46, 0.54 and 0.62.
    // They are shrunk to nothing only after the row has been arranged.
    float wait = 0.3F;
    for (engine::Node* star : row.children()) {
        star->setScale(0);
        star->run(actionModel::getBumpAction({}, wait));
        wait += 0.08F;
    }
}

}  // namespace

LayerRate::LayerRate(int reward, bool hasReward) {
    Panel& panel = addPanel(kPanelSize, text(res::text::rate_us));
    addStars(panel);
    addPicture(panel, kGirlPlace, res::GUIDEGIRL, 220);
    if (hasReward) {
        addText(panel, kFirstLinePlace, text(res::text::rate_star), kBody.within(kLineRoom));
        addRewardLine(panel, kSecondLinePlace, {core::ToolType::diamond, reward}, kHeading);
    } else {
        addText(panel, kFirstLinePlace, text(res::text::rate_noreward_1), kHeading.fitting(kLineRoom.width));
        addText(panel, kSecondLinePlace, text(res::text::rate_noreward_2), kBody.sized(24).within(kLineRoom));
    }
    // Without a reward the amount passed on is 0, whatever `reward` holds, in keeping with the
    // text shown.
    addButton(panel, kRatePlace, {.text = text(res::text::rate)}, [this, diamonds = hasReward ? reward : 0] {
        // Depends on the closing, so a tap that `closeLayer` turns down does not ask for a rating.
        if (closeLayer()) services().player.clientManager.rateGame(diamonds);
    });
}

}  // namespace screens
