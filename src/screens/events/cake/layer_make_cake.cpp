/*
 * Shows the cake just made with its rewards, reading both from the shared record while it is
 * built; nothing is paid here. Closing it posts the news on which `LayerCakeTime` moves the record
 * to the next cake, so the record must still hold the finished one when this popup is made.
 */
#include "screens/events/cake/layer_make_cake.h"

#include "res/cake.h"
#include "res/ui.h"
#include "screens/events/cake/cake_look.h"
#include "ui/kit.h"
#include "ui/motion/action_model.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Vec2 kHeadingPlace{0, 330};
constexpr engine::Vec2 kCakePlace{0, 150};
constexpr engine::Vec2 kTrayPlace{0, 40};
constexpr float kGlowSide = 440;
constexpr float kCakeSide = 260;
constexpr engine::Vec2 kRewardsPlace{0, -100};
constexpr float kRewardSide = 104;
constexpr float kRewardGap = 16;
constexpr engine::Vec2 kOkPlace{0, -250};
constexpr float kPopGap = 0.05F;
constexpr float kFirstPop = 0.1F;

}  // namespace

LayerMakeCake::LayerMakeCake() {
    const player::CakeInfo& record = cakeRecord();
    addText(*this, kHeadingPlace, text(res::text::cake_made), kOutlined.sized(40).fitting(520));
    addGlow(*this, kCakePlace, kGlowSide);
    addPicture(*this, kTrayPlace, res::CAKE_TRAY, 300);
    addPicture(*this, kCakePlace, getCake(record.getCakeType(), true), kCakeSide);

    auto& row = addGroup(*this, kRewardsPlace);
    for (const player::Reward& reward : record.getCurrentCakeConfig().rewards) addReward(row, {}, reward, kRewardSide);
    arrangeRow(row, kRewardGap);
    float wait = kFirstPop;
    // The row is laid out first, with the bubbles at full size. Only then are they scaled to 0, to
    // pop up one by one after 0.1, 0.15, 0.2 seconds and so on.
    for (engine::Node* bubble : row.children()) {
        bubble->setScale(0);
        bubble->run(actionModel::getBumpAction({}, wait));
        wait += kPopGap;
    }
    addButton(*this, kOkPlace, {.text = text(res::text::ok)}, [this] { closeLayer(); });
}

void LayerMakeCake::CloseFunc() {
    PopLayer::CloseFunc();
    postCakeNews(CakeNews::makeNewCake);
}

}  // namespace screens
