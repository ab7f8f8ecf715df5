/*
 * Builds a box whose picture and progress bar run for the same kSeconds, after which it completes
 * itself. Leaving earlier, by the panel's close button or the back key, goes through StandInBox
 * and counts as not completed.
 */
#include "desktop/ads/ad_box.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "res/store.h"
#include "res/ui.h"
#include "ui/kit.h"
#include "ui/widgets/progress_bar.h"

namespace desktop {

using namespace ui;
using namespace engine::act;

AdBox::AdBox(std::string_view titleKey, std::string_view helpKey, OnLeave onLeave) : StandInBox(std::move(onLeave)) {
    Panel& panel = addPanel({560, 560}, text(titleKey));

    auto& screen = addPicture(panel, {0, 72}, res::STANDIN_SCREEN);
    auto& tractor = addPicture(screen, {160, -44}, res::STANDIN_TRACTOR);
    // Carries the tractor from x = 160 to x = -160 in 5 hops, arriving as the bar fills.
    tractor.run(jumpBy(kSeconds, {-320, 0}, 5, 14));

    auto& bar = placeAt(panel.add<ProgressBar>(engine::Size{460, 30}, res::BAR_PURPLE), {0, -94});
    addText(panel, {0, -176}, text(helpKey), kBody.sized(24).within({470, 100}));
    // complete() takes the box off the stage, so it must be the last step of the sequence.
    run(sequence(tween(kSeconds, [&bar](float played) { bar.setFraction(played); }), call([this] { complete(); })));
}

}  // namespace desktop
