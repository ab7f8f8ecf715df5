/*
 * Builds the help popup: a scrolling table of gifts by rank above a box of rules. The table asks
 * for each cell's length and contents separately, and both take the caption's height from
 * captionHeightOf, so a cell has exactly the room its caption needs. Rows count from 1, the
 * table's cells and `kCorners` from 0.
 */
#include "screens/events/copy/layer_copy_help.h"

#include <array>

#include "engine/widgets/table_view.h"
#include "player/events/copy_info.h"
#include "res/copy.h"
#include "screens/events/common/rules.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using player::CopyInfo;

constexpr engine::Size kPanelSize{560, 890};
constexpr engine::Size kGiftsSize{490, 400};
constexpr engine::Size kCardSize{466, 112};
constexpr float kCardGap = 8;
constexpr float kCaptionHeight = 46;
constexpr float kListMargin = 5;

// Empty `ranks` mark the row that shows a crown instead of a range of ranks.
struct Corner {
    std::string_view picture;
    std::string_view ranks;
};

/// By row of the gift table.
constexpr std::array<Corner, CopyInfo::kGiftRows> kCorners{{
    {res::ANGLE0, ""},
    {res::ANGLE1, "1"},
    {res::ANGLE2, "2"},
    {res::ANGLE3, "3"},
    {res::ANGLE4, "4-10"},
    {res::ANGLE4, "11-50"},
    {res::ANGLE4, "51-100"},
    {res::ANGLE4, "101-1000"},
    {res::ANGLE4, "1000+"},
}};

/// The completion gift and the first rank each have a caption above them.
std::string_view captionOf(int row) {
    if (row == CopyInfo::kCompletionRow) return res::text::Completion_bonus;
    return row == CopyInfo::kCompletionRow + 1 ? res::text::Rank_bonus : std::string_view{};
}

// A row without a caption gives 0, which makes its cell 120 long; one with a caption is 166.
float captionHeightOf(int row) {
    return captionOf(row).empty() ? 0 : kCaptionHeight;
}

void addCorner(engine::Node& card, const Corner& corner) {
    auto& badge = addPicture(card, {}, corner.picture);
    // Half the difference of the sizes brings the badge's edges to the card's top left corner. A
    // badge of 80 by 80 on the card of 466 by 112 goes to {-193, 16}.
    placeAt(badge, {(badge.width() - card.width()) / 2, (card.height() - badge.height()) / 2});
    if (corner.ranks.empty()) {
        addPicture(badge, {-17, 17}, res::COPYCROWN, 40);
    } else {
        // A single digit can be large; a range such as "101-1000" starts smaller and is fitted to
        // 76. The text is turned to run along the corner.
        const float size = corner.ranks.size() == 1 ? 32 : 20;
        addText(badge, {-14, 14}, corner.ranks, kOutlined.sized(size).fitting(76)).setRotation(-45);
    }
}

void fillGiftRow(engine::Node& cell, int row) {
    if (const std::string_view caption = captionOf(row); !caption.empty()) {
        addText(cell, {0, kCardSize.height / 2 + 2}, text(caption), kHeading.sized(25).fitting(kCardSize.width));
    }
    // Under a caption the card sinks by 23, half the caption's height, which frees the top of the
    // cell. Its upper edge is then at 33, and the caption sits above it at 58.
    auto& card = addCard(cell, {0, -captionHeightOf(row) / 2}, kCardSize);
    addRewardRow(card, {20, 6}, CopyInfo::getGiftConfig(row), 350, 82);
    addCorner(card, kCorners.at(static_cast<std::size_t>(row - 1)));
}

void addGiftTable(engine::Node& inset) {
    // The index is raised by 1 in both callbacks; were only one to do so, captions would get their
    // extra room in the wrong cell.
    const engine::TableSource rows{
        .count = [] { return CopyInfo::kGiftRows; },
        .cellLength = [](int index) { return kCardSize.height + kCardGap + captionHeightOf(index + 1); },
        .fillCell = [](engine::Node& cell, int index) { fillGiftRow(cell, index + 1); },
    };
    // The view is shorter than the inset by 5 at each end, so that rows are cut off before they
    // reach its edge.
    const engine::Size view{inset.width(), inset.height() - 2 * kListMargin};
    auto& table = inset.add<engine::TableView>(view, engine::Axis::vertical, rows);
    table.setPosition(0, kListMargin);
    table.reload();
}

}  // namespace

LayerCopyHelp::LayerCopyHelp() {
    Panel& panel = addPanel(kPanelSize, text(res::text::help), {.closeButton = false});
    addGiftTable(addInset(panel, {0, 179}, kGiftsSize));
    // Tall enough for all four rules in either language, so that none is cut off where the box would scroll.
    addRulesBox(panel, {0, -175}, {kGiftsSize.width, 286}, text(res::text::Rank_rule));
    addButton(panel, {0, -368}, {.text = text(res::text::ok)}, [this] { closeLayer(); });
}

}  // namespace screens
