/*
 * Lays two help pages side by side in one group behind a clipping window and slides that group to
 * turn them. The constructor fills the pages from kRules and adds the two arrows and the label.
 * turnTo() updates the label and moves the group; pages count from 1 there, but from 0 in the
 * table.
 */
#include "screens/events/fish/layer_dun_des.h"

#include <fmt/core.h>
#include <array>

#include "engine/scene/clip.h"
#include "res/board.h"
#include "res/fish.h"
#include "res/level.h"
#include "screens/events/common/rules.h"
#include "ui/kit.h"

namespace screens {
namespace {

using namespace ui;
using namespace engine::act;

constexpr engine::Size kPanelSize{560, 720};
constexpr engine::Size kWindowSize{498, 456};
constexpr float kWindowY = 36;
// Equal to the window's width, so that a page at rest fills the window and its neighbour lies
// wholly outside.
constexpr float kPagesApart = 498;
constexpr engine::Size kRowSize{478, 144};
constexpr float kRowGap = 12;
constexpr float kTurnSeconds = 0.5F;
constexpr float kTurnerY = -270;
constexpr float kTurnersApart = 240;
constexpr int kPages = 2;

struct Rule {
    std::string_view picture;
    std::string_view words;
};

constexpr std::array<std::array<Rule, 3>, kPages> kRules{{
    {{{res::DUNGENEND, res::text::dun_descrip1},
      {res::DUNGEONBOTTLE, res::text::dun_descrip2},
      {res::FISH, res::text::dun_descrip3}}},
    {{{res::FISH1, res::text::dun_descrip4},
      {res::DUNBOX2, res::text::dun_descrip5},
      {res::DUNGEONSQ, res::text::dun_descrip6}}},
}};

void fillPage(engine::Node& page, const std::array<Rule, 3>& rules) {
    // The step is 144 + 12 = 156, so the three rows sit at y = 156, 0 and -156. Together they take
    // 3 * 144 + 2 * 12 = 456, the exact height of the window.
    float y = kRowSize.height + kRowGap;
    for (const Rule& rule : rules) {
        fillRuleRow(addCard(page, {0, y}, kRowSize), rule.picture, text(rule.words));
        y -= kRowSize.height + kRowGap;
    }
}

}  // namespace

LayerDunDes::LayerDunDes() {
    Panel& panel = addPanel(kPanelSize, text(res::text::help));
    auto& window = panel.add<engine::RectClip>(kWindowSize);
    window.setAnchor(engine::anchor::kCenter);
    placeAt(window, {0, kWindowY});
    _pages = &addGroup(window, {});
    for (int page = 0; page < kPages; ++page) {
        fillPage(addGroup(*_pages, {kPagesApart * static_cast<float>(page), 0}),
                 kRules.at(static_cast<std::size_t>(page)));
    }

    addIconButton(
        panel, {-kTurnersApart / 2, kTurnerY}, res::DUNGEONSARROW_LEFT, [this] { turnTo(1); }, 60);
    addIconButton(
        panel, {kTurnersApart / 2, kTurnerY}, res::DUNGEONSARROW, [this] { turnTo(2); }, 60);
    _pageLabel = &addText(panel, {0, kTurnerY}, "", kHeading.sized(30));
    // _page already starts at 1, so this call only writes "1/2" and starts no slide; the label
    // must exist by now.
    turnTo(1);
}

void LayerDunDes::turnTo(int page) {
    _pageLabel->setText(fmt::format("{}/{}", page, kPages));
    if (page == _page) return;
    _page = page;
    // The group's x is half the window's width for page 1 and one page further left for page 2:
    // 249, then 249 - 498 = -249.
    const engine::Vec2 shown{_pages->parent()->width() / 2 - kPagesApart * static_cast<float>(page - 1),
                             _pages->position().y};
    // Without this, a quick turn back would leave two slides pulling the group at once.
    _pages->stopAllActions();
    _pages->run(moveTo(kTurnSeconds, shown));
}

}  // namespace screens
