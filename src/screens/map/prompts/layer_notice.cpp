/*
 * Lays out a single panel without a corner close button, leaving the button at its foot as the way
 * to close it.
 */
#include "screens/map/prompts/layer_notice.h"

#include "res/meta.h"
#include "ui/kit.h"

namespace screens {

LayerNotice::LayerNotice() {
    using namespace ui;
    Panel& panel = addPanel({520, 500}, text(res::text::notice_title), {.closeButton = false});
    addGlow(panel, {0, 80}, 260);
    addPicture(panel, {0, 80}, res::NOTICE);
    addText(panel, {0, -60}, text(res::text::notice_word), kBody.within({420, 76}));
    addButton(panel, {0, panel.bottom() + 60}, {.text = text(res::text::Claim)}, [this] { closeLayer(); });
}

}  // namespace screens
