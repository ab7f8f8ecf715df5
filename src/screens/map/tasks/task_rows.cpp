/*
 * Fills empty cards with an icon and words on the left and, on the right, whatever the entry's
 * state calls for: a bar, a claim button, or a button to download or invite. Tasks and events
 * share addClaim, which is given the way to pay as a function and passes `onFinish` on to the
 * bonus layer. Apart from the live time and the tick after a claim, a row shows the state it was
 * filled with, so progress appears when the list fills it again.
 */
#include "screens/map/tasks/task_rows.h"

#include <algorithm>
#include <array>

#include "engine/graphics/pictures.h"
#include "engine/scene/clip.h"
#include "frame/resource/outside_pictures.h"
#include "player/services.h"
#include "res/meta.h"
#include "res/social.h"
#include "screens/map/reward_line.h"
#include "ui/kit.h"
#include "ui/widgets/progress_bar.h"

namespace screens {
namespace {

using namespace ui;
using EventType = player::EventEntry::Type;

constexpr engine::Vec2 kIconPlace{-188, 2};
constexpr float kFrameSide = 84;
constexpr float kIconSide = 56;
constexpr engine::Vec2 kDescriptionPlace{-138, 20};
constexpr engine::Size kDescriptionRoom{222, 56};
constexpr engine::Vec2 kRewardPlace{-138, -28};
/// Of the button or the bar, which stand higher above a remaining time.
constexpr engine::Vec2 kActionPlace{160, 2};
constexpr engine::Vec2 kTimedActionPlace{160, 16};
constexpr engine::Vec2 kTimePlace{160, -30};
constexpr engine::Size kButtonSize{134, 56};
constexpr engine::Size kBarSize{132, 32};

/// In the order of TaskKind.
constexpr std::array<std::string_view, player::kTaskKinds> kTaskTexts{
    res::text::taskInfo_1, res::text::taskInfo_2,  res::text::taskInfo_3, res::text::taskInfo_4,
    res::text::taskInfo_5, res::text::taskInfo_6,  res::text::taskInfo_7, res::text::taskInfo_8,
    res::text::taskInfo_9, res::text::taskInfo_10, res::text::taskInfo_11};

void addWords(engine::Node& card, const std::string& description, player::Goods reward) {
    addText(card, kDescriptionPlace, description, kBody.sized(22).left().within(kDescriptionRoom));
    addRewardLine(card, kRewardPlace, reward, kHeading.sized(20).left());
}

void addIcon(engine::Node& card, std::string_view picture) {
    addPicture(addPicture(card, kIconPlace, res::BLUEBACK, kFrameSide), {0, 1}, picture, kIconSide);
}

/// The icon of another game, cut to the frame's shape.
void addOfferIcon(engine::Node& card, const std::string& path) {
    constexpr engine::Size kPhotoSize{72, 72};
    auto stencil = std::make_unique<engine::Sprite>(res::AVATOR_1);
    stencil->setContentSize(kPhotoSize);
    auto& clip = placeAt(card.add<engine::StencilClip>(std::move(stencil)), kIconPlace);
    // The cut goes by the stencil's alpha, with one half as the limit.
    clip.setAlphaThreshold(0.5F);
    // A picture without a texture is left out, and the row is still built with an empty frame.
    if (const engine::SpriteFrame photo = engine::pictures().outside(path, frame::kOfferIconSlot); photo.texture) {
        clip.add<engine::Sprite>(photo).setContentSize(kPhotoSize);
    }
    // Added last so that it lies over the photo's edge: 84 against 72 leaves 6 on each side.
    addPicture(card, kIconPlace, res::AVATOR_FRAME_LEADERBOARD, kFrameSide);
}

void addProgress(engine::Node& card, engine::Vec2 at, int count, int target) {
    placeAt(card.add<ProgressBar>(kBarSize, res::BAR_GREEN), at).setProgress(count, target);
}

NodeButton& addAction(engine::Node& parent, engine::Vec2 at, std::string_view key, ButtonColor color, Callback onTap) {
    return addButton(parent, at, {.text = text(key), .color = color, .size = kButtonSize}, std::move(onTap));
}

/// A tap puts a tick in place of all in `slot`, and has the reward fly from the card.
/// `pay` says whether it paid: a reward that the bag has no room for leaves the row as it was.
void addClaim(engine::Node& slot, engine::Vec2 at, player::Goods reward, std::function<bool()> pay, Callback onFinish) {
    // The callback runs long after this call, so it owns `reward`, `pay` and `onFinish`. `slot`
    // can be a reference because the button lives inside it.
    addAction(slot, at, res::text::Claim, ButtonColor::green,
              [&slot, reward, pay = std::move(pay), onFinish = std::move(onFinish)] {
                  if (!pay()) return;
                  slot.removeAllChildren();
                  // Uses kActionPlace and not `at`: the remaining time has just been removed with
                  // the button, so the tick of a timed row need not stand 14 higher.
                  addPicture(slot, kActionPlace, res::TICK, 60);
                  services().audioManager.playAudioByKey(core::AudioType::claim);
                  // The slot lies at the card's origin, so the reward starts from there and not
                  // from the button. `onFinish` is handed over and not called here.
                  services().customManager.addLayerCommonBonus({slot.worldPosition(), {reward}}, onFinish);
              });
}

void addRemainingTime(engine::Node& slot, const std::string& eventId) {
    // Called again and again by the live text, so it keeps its own copy of the id and looks up the
    // time on each call.
    const auto words = [eventId] {
        using namespace core;
        const auto remaining = services().player.userData.serverEvents.getEventRemainTime(eventId);
        // An event without a time, or one that is already over, counts as 0 and shows zeros
        // instead of negative numbers.
        const Seconds left = std::max<Seconds>(remaining.value_or(0), 0);
        // Each unit takes what the larger one leaves: 93784 s is 1 day with 7384 s left, then 2
        // hours with 184 s left, then 3 minutes. The last 4 s are dropped.
        return text(res::text::days_hours_minutes, left / kDay, left % kDay / kHour, left % kHour / kMinute);
    };
    addPicture(slot, kTimePlace + engine::Vec2{-58, 0}, res::HOURGLASS);
    addLiveText(slot, kTimePlace + engine::Vec2{-44, 0}, words, kBody.sized(18).left().fitting(112));
}

std::string getEventDiscrip(const player::EventEntry& entry) {
    switch (entry.type) {
        case EventType::buyDiamonds: return text(res::text::event_tip1, entry.target);
        case EventType::energy: return text(res::text::event_tip2);
        case EventType::offer:
            // An entry of this type must hold a GameOffer, or std::get throws.
            return text(res::text::event_tip3) + "\n" + std::get<player::GameOffer>(entry.source).name;
        // Leaves the switch for the return below it, which has the invitation's text.
        case EventType::invite: break;
    }
    return text(res::text::event_tip4);
}

}  // namespace

void fillTaskRow(engine::Node& card, const player::TaskData& task, Callback onFinish) {
    addIcon(card, res::TASK_CUP);
    // Task kinds count from 1, so kind 1 reads index 0. A kind of 0 would wrap round to a huge
    // index, at which `at` throws.
    const std::string_view description = kTaskTexts.at(static_cast<std::size_t>(task.kind) - 1);
    addWords(card, text(description, task.targetCount), task.targetReward);
    if (!task.isClaimable()) return addProgress(card, kActionPlace, task.count, task.targetCount);

    // Keeps only the kind, as `task` is a reference that may not last until the tap.
    const auto pay = [kind = task.kind] {
        player::UserData& userData = services().player.userData;
        return userData.tasks.claim(kind, userData.toolModel);
    };
    addClaim(addGroup(card, {}), kActionPlace, task.targetReward, pay, std::move(onFinish));
}

void fillEventRow(engine::Node& card, const player::EventEntry& entry, Callback onFinish) {
    // Null for anything but a game offer, so the pointer also serves as the test for one below.
    const auto* offer = std::get_if<player::GameOffer>(&entry.source);
    const bool isInvite = entry.type == EventType::invite;
    offer ? addOfferIcon(card, offer->path) : addIcon(card, isInvite ? res::BEFRIEND : pictureOf(entry.reward.type));
    addWords(card, getEventDiscrip(entry), entry.reward);

    engine::Node& slot = addGroup(card, {});
    // That leaves the diamond purchase and the energy event, whose button or bar moves up to make
    // room for the time.
    const bool isTimed = !offer && !isInvite;
    if (isTimed) addRemainingTime(slot, entry.id());
    const engine::Vec2 at = isTimed ? kTimedActionPlace : kActionPlace;
    // Asked first, so an offer or invitation that can be claimed shows Claim and not its own
    // button.
    if (entry.isClaimable()) {
        addClaim(
            slot, at, entry.reward, [entry] { return player::claimEvent(services().player, entry); },
            std::move(onFinish));
    } else if (offer) {
        // Here `onFinish` runs as soon as the download has been started, with no reward flying.
        // Game and callback are copied because the entry may be gone by then.
        addAction(slot, at, res::text::Download, ButtonColor::blue, [game = *offer, onFinish] {
            services().player.offerList.downloadGame(game);
            onFinish();
        });
    } else if (isInvite) {
        // `onFinish` is not called, so the row stays in the list after an invitation.
        addAction(slot, at, res::text::Invite, ButtonColor::blue,
                  [] { services().player.facebookManager.inviteFriends(); });
    } else {
        addProgress(slot, at, entry.count, entry.target);
    }
}

void fillClosingRow(engine::Node& card) {
    addPicture(card, {0, 1}, res::TASK_END);
    addText(card, {0, 18}, text(res::text::task_more), kHeading.sized(24).fitting(250));
}

}  // namespace screens
