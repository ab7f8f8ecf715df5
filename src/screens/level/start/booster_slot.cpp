/*
 * Builds a booster's slot and animates it: the bubble bounces in, a tick marks the choice, and a
 * shake answers a refused tap. The constructor settles once whether the slot is open, and _picture
 * points at the booster or at the padlock accordingly, so wobble serves both. The slot decides
 * nothing about a choice; its owner handles the tap and calls setChosen or wobble.
 */
#include "screens/level/start/booster_slot.h"

#include "player/services.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr engine::Size kSize{136, 156};
constexpr engine::Vec2 kBubblePlace{0, 20};
constexpr float kBubbleSide = 112;
constexpr float kBoosterSide = 76;
constexpr float kLockSide = 58;
constexpr engine::Vec2 kPlatePlace{0, -54};
constexpr engine::Size kPlateSize{130, 38};
constexpr engine::Vec2 kTickPlace{38, -4};
constexpr engine::Vec2 kLimitPlace{-34, 60};
constexpr float kEntranceDelay = 0.25F;

}  // namespace

std::string_view boosterPicture(core::ToolType booster) {
    return booster == core::ToolType::moveadd5 ? res::MOVEADD3 : pictureOf(booster);
}

BoosterSlot::BoosterSlot(const player::StartSlot& slot, bool isOpen, std::string_view lockText, Skin skin)
    : _slot(slot) {
    setContentSize(kSize);
    setClickedShader(std::nullopt);
    setFuncScaleEnabled(false);

    auto& bubble =
        addPicture(*this, kBubblePlace, skin == Skin::hard ? res::BLUEBACK_DIFFI : res::BLUEBACK, kBubbleSide);
    // What is added to the bubble grows with it, while the price or lock text belongs to the slot
    // and does not wait for the entrance.
    bubble.setScale(0);
    bubble.run(sequence(delay(kEntranceDelay),
                        actionModel::getScaleSteps({{0.15F, 1.2F}, {0.15F, 0.9F}, {0.15F, 1.1F}, {0.1F, 1}})));
    if (isOpen) {
        _picture = &addPicture(bubble, {0, 1}, boosterPicture(slot.booster), kBoosterSide);
        addPrice(*this, kPlatePlace, {core::ToolType::coin, slot.cost}, kPlateSize);
        // The count is read once, when the slot is made, and only a number above zero gets a
        // badge.
        if (const int limited = services().player.userData.boosters.getLimitToolNum(slot.booster); limited > 0) {
            addIconCount(*this, kLimitPlace, res::LIMIT, std::to_string(limited), kOutlined.sized(22));
        }
    } else {
        _picture = &addPicture(bubble, {0, 2}, res::LOCK, kLockSide);
        addText(addPill(*this, kPlatePlace, res::PLATE_LIGHT, kPlateSize), {}, lockText, kBody.sized(21).fitting(110));
    }
    _tick = &addPicture(*this, kTickPlace, res::TICK_RED, 56);
    _tick->setScale(0);
}

void BoosterSlot::setChosen(bool chosen) {
    // Setting the same state again does nothing, so the owner can refresh all its slots after a
    // tap without restarting their ticks.
    if (std::exchange(_isChosen, chosen) == chosen) return;
    // Otherwise a quick second tap would leave the bump and the shrink both working on the scale.
    _tick->stopAllActions();
    _tick->run(chosen ? actionModel::getBumpAction() : actionModel::closeScaleAction());
}

void BoosterSlot::wobble() {
    _picture->stopAllActions();
    // A wobble cut short leaves the picture tilted, so it is set upright first. The turns add up
    // to 30 - 50 + 30 - 10 = 0 and end upright again.
    _picture->setRotation(0);
    _picture->run(sequence(rotateBy(0.1F, 30), rotateBy(0.2F, -50), rotateBy(0.1F, 30), rotateBy(0.05F, -10)));
}

}  // namespace screens
