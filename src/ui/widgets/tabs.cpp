/*
 * Shows a row of equally wide tabs, one of them chosen, and builds the whole row again at each
 * change so that pictures and text looks follow the choice. A tap goes through `choose`, which
 * adds the click and the callback; `select` alone is silent.
 */
#include "ui/widgets/tabs.h"

#include "ui/controls/simple_button.h"
#include "ui/kit.h"

namespace ui {
namespace {

constexpr float kGap = 6;
constexpr float kTextMargins = 28;
constexpr TextLook kChosenLook = kOutlined.sized(26).outlined(engine::Color::hex(0x0a5a5c));
constexpr TextLook kOtherLook = kHeading.sized(24).colored(ink::kBrown);

}  // namespace

Tabs::Tabs(float width, std::vector<std::string> titles, std::function<void(int)> onChange)
    : _titles(std::move(titles)), _onChange(std::move(onChange)) {
    setContentSize({width, kHeight});
    setAnchor(engine::anchor::kCenter);
    select(0);
}

void Tabs::select(int index) {
    _selected = index;
    removeAllChildren();
    // The tabs and the gaps between them fill the width exactly: three tabs in 600 get 606 / 3 - 6
    // = 196 each, and 3 * 196 + 2 * 6 is 600.
    const engine::Size size{(width() + kGap) / static_cast<float>(_titles.size()) - kGap, kHeight};
    for (int i = 0; const std::string& title : _titles) {
        const bool isChosen = i == index;
        auto& tab = add<SimpleButton>(std::make_unique<engine::NineSlice>(isChosen ? res::TAB_ON : res::TAB_OFF, size));
        addText(placeAt(tab, {}), {0, -2}, title,
                (isChosen ? kChosenLook : kOtherLook).fitting(size.width - kTextMargins));
        tab.setTouchEndCallBack([this, i] { choose(i); });
        ++i;
    }
    arrangeRow(*this, kGap);
}

void Tabs::choose(int index) {
    if (index == _selected) return;
    services().audioManager.playAudioByKey(core::AudioType::CLICK);
    select(index);
    // Comes last, so the callback finds the new tab already on show.
    if (_onChange) _onChange(index);
}

}  // namespace ui
