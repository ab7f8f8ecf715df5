/*
 * The visibility of the tick is the box's only state. A tap flips it before calling back, so the
 * callback gets the new value and finds the same in `isChecked`.
 */
#include "ui/widgets/check_box.h"

#include "ui/kit.h"

namespace ui {

CheckBox::CheckBox(bool checked, std::function<void(bool)> onChange)
    : SimpleButton(std::make_unique<engine::Sprite>(res::CHECK_BOX), true),
      _tick(&addPicture(*this, {4, 4}, res::TICK)) {
    setChecked(checked);
    setTouchEndCallBack([this, onChange = std::move(onChange)] {
        services().audioManager.playAudioByKey(core::AudioType::CLICK);
        setChecked(!isChecked());
        if (onChange) onChange(isChecked());
    });
}

}  // namespace ui
