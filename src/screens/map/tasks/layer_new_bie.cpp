/*
 * Lists tasks or events, one kind at a time, with a closing row at the end. initData empties both
 * vectors and fills the chosen one, and the list asks for its count and rows through callbacks
 * that read them. Any change to the vectors must therefore be followed by a reload of the list, as
 * initData and removeEvent do.
 */
#include "screens/map/tasks/layer_new_bie.h"

#include "engine/events/events.h"
#include "player/services.h"
#include "res/meta.h"
#include "screens/map/tasks/task_rows.h"
#include "ui/kit.h"
#include "ui/kit/list.h"
#include "ui/widgets/tabs.h"

namespace screens {
namespace {

using namespace ui;

constexpr engine::Size kPanelSize{570, 740};
constexpr engine::Vec2 kPanelPlace{0, -24};
/// She looks over the panel's top edge.
constexpr engine::Vec2 kGirlPlace{-212, 424};
constexpr float kListWidth = 496;
constexpr float kListMargin = 12;
constexpr float kRowHeight = 120;

}  // namespace

LayerNewBie::LayerNewBie() {
    const bool hasTasks = !services().player.userData.tasks.isNewBieTaskFinished();
    const bool hasEvents = services().player.isTotalEventShow();
    Panel& panel = placeAt(addPanel(kPanelSize, text(res::text::newbie_task)), kPanelPlace);
    addPicture(panel, kGirlPlace, res::GUIDEGIRL, 170).setZOrder(-1);

    // `top` is the upper edge of what is still free: the tabs take their height from it, and the
    // list gets the rest down to `bottom`.
    float top = panel.top() - kListMargin;
    if (hasTasks && hasEvents) {
        // The titles have to stand in the order of Tab, because the tapped index is turned
        // straight into one: 1 means events.
        const std::vector titles{text(res::text::common), text(res::text::event)};
        auto& tabs = panel.add<Tabs>(kListWidth - 40, titles, [this](int index) { setChoosed(Tab{index}); });
        placeAt(tabs, {0, top - Tabs::kHeight / 2});
        top -= Tabs::kHeight;
    }
    const float bottom = panel.bottom() + kListMargin;
    const ListRows rows{
        .height = kRowHeight,
        .count = [this] { return static_cast<int>(_tasks.size() + _events.size()) + 1; },
        .fill = [this](engine::Node& card, int index) { fillRow(card, static_cast<std::size_t>(index)); }};
    _list = &addList(panel, {0, (top + bottom) / 2}, {kListWidth, top - bottom}, rows);
    // Needs `_list`, which it reloads and scrolls. Events come first only when there are no tasks
    // left.
    setChoosed(hasEvents && !hasTasks ? Tab::events : Tab::tasks);
    // Calls initData and not setChoosed, so the chosen tab stays and the list is not sent back to
    // its top.
    keep(engine::events().on(player::EVENT_RELOAD_LAYER, [this] { initData(); }));
}

void LayerNewBie::setChoosed(Tab tab) {
    _chosen = tab;
    initData();
    _list->setOffset(0);
}

void LayerNewBie::initData() {
    _tasks.clear();
    _events.clear();
    if (_chosen == Tab::tasks) {
        _tasks = services().player.userData.tasks.getValidConfig();
    } else {
        _events = player::listEvents(services().player);
    }
    _list->reload();
}

void LayerNewBie::fillRow(engine::Node& card, std::size_t index) {
    // One of the vectors is empty, so the index needs no shift. With two events, index 1 fails the
    // first test and finds the second event, and index 2 falls through to the closing row.
    if (index < _tasks.size()) {
        fillTaskRow(card, _tasks[index], _lifetime.guard([this] { initData(); }));
    } else if (index < _events.size()) {
        // The entry is copied into the callback, since `_events` may have been refilled by the
        // time it runs.
        fillEventRow(card, _events[index], _lifetime.guard([this, entry = _events[index]] { removeEvent(entry); }));
    } else {
        fillClosingRow(card);
    }
}

// By its id and not by its place, since the list may have been read afresh while the reward flew.
void LayerNewBie::removeEvent(const player::EventEntry& entry) {
    std::erase_if(_events, [&](const auto& other) { return other.type == entry.type && other.id() == entry.id(); });
    _list->reload();
}

void LayerNewBie::CloseFunc() {
    PopLayer::CloseFunc();
    services().player.facebookManager.refreshMap();
}

void LayerNewBie::onExit() {
    services().customManager.updateMainFrameIcon();
    PopLayer::onExit();
}

}  // namespace screens
