/*
 * Shows one gift and pays it from the accept button. The constructor turns the optional row into a
 * purpose, which then picks the message, the button's label, whether a close button exists and
 * what accept() does. accept() closes the popup and runs the matching claim on the shared CopyInfo
 * record; after an accepted preview, CloseFunc() goes on to the start popup of the current step.
 */
#include "screens/events/copy/layer_gift.h"

#include "player/events/copy_info.h"
#include "player/services.h"
#include "res/copy.h"
#include "res/events.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using player::CopyInfo;

constexpr engine::Size kPanelSize{540, 690};
constexpr engine::Size kRewardsSize{456, 136};
constexpr engine::Vec2 kChestPlace{0, 166};

CopyInfo& record() {
    return services().player.userData.getCopyInfo();
}

}  // namespace

LayerGift::LayerGift(std::optional<int> row) {
    if (row) _purpose = *row == CopyInfo::kCompletionRow ? Purpose::preview : Purpose::rank;
    const bool isPreview = _purpose == Purpose::preview;

    Panel& panel = addPanel(kPanelSize, text(res::text::REWARD), {.closeButton = isPreview});
    addGlow(panel, kChestPlace, 290);
    addPicture(panel, kChestPlace, res::GIFTBACKPACK);
    addText(panel, {0, 4}, message(), kBody.sized(24).within({kRewardsSize.width, 76}));
    addRewardRow(addInset(panel, {0, -116}, kRewardsSize), {0, 4},
                 CopyInfo::getGiftConfig(row.value_or(CopyInfo::kCompletionRow)), kRewardsSize.width - 30, 100);
    addButton(panel, {0, -252}, {.text = text(isPreview ? res::text::go_on : res::text::Claim), .size = kLargeButton},
              [this] { accept(); });
}

std::string LayerGift::message() const {
    if (_purpose == Purpose::rank) return text(res::text::GiftCongrat, record().getLastRank());
    return text(_purpose == Purpose::preview ? res::text::copy_gift_preview : res::text::copy_gift_won);
}

void LayerGift::accept() {
    // The claims depend on this result: when closeLayer() returns false, nothing is paid.
    if (!closeLayer()) return;
    _isAccepted = true;
    if (_purpose == Purpose::completion) record().claimCompleteLevel();
    if (_purpose == Purpose::rank) record().claimRankBonus();
}

bool LayerGift::onKeyBackClicked() {
    return _purpose != Purpose::preview || PopLayer::onKeyBackClicked();
}

void LayerGift::CloseFunc() {
    PopLayer::CloseFunc();
    // Leaving a preview by its close button or the back key keeps _isAccepted false, so no start
    // popup follows.
    if (_purpose == Purpose::preview && _isAccepted && !record().isComplete()) {
        services().customManager.addCopyStart(record().getCurLevel());
    }
}

}  // namespace screens
